// ThemeImage: an image whose sprite follows the scene theme (ThemeWidget): `themes[index]` of
// `atlas` when the index is in range, else `defaultSprite` (none: a plain rectangle in the
// image's colour). Depends on ThemeWidget and the engine's Image.
#pragma once

#include <string>
#include <vector>

#include "ui/ThemeWidget.h"

namespace Mirova
{

class ThemeImage final : public ThemeWidget
{
    MIROVA_COMPONENT(ThemeImage)

public:
    std::string atlas;  // the atlas's asset id as text, for every sprite below
    std::vector<std::string> themes;
    std::string defaultSprite;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Apply() override;
};

}  // namespace Mirova
