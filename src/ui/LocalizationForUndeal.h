// LocalizationForUndeal: when it starts, sets `text` (the element's own Text when unset) to the
// localized string of `localizationKey`. Depends on the engine's Text and the localization service.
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

class LocalizationForUndeal final : public Engine::Component
{
    MIROVA_COMPONENT(LocalizationForUndeal)

public:
    std::string localizationKey;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Text> text;
};

}  // namespace Mirova
