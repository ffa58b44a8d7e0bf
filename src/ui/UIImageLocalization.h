// UIImageLocalization: a picture per language. When it wakes, it looks for the picture
// "LocalizationImage/{language name}/{localizationKey}" (a .png of the resource tree, outside
// the atlases) and, when there is one, shows it on the element's Image; any failure leaves the
// image as it is. Depends on the engine's Image and the resource and localization services.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Mirova
{

class UIImageLocalization final : public Engine::Component
{
    MIROVA_COMPONENT(UIImageLocalization)

public:
    std::string localizationKey;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace Mirova
