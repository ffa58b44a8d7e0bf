// TitleText: the player's title on the main form's start screen, one text (`mainText`).
// Depends on the UI widgets.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Text;
}

namespace Mirova
{

class TitleText final : public Engine::Component
{
    MIROVA_COMPONENT(TitleText)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Shows the element with `title` in mainText.
    void Show(std::string title);

    Engine::Ref<Engine::Text> mainText;
};

}  // namespace Mirova
