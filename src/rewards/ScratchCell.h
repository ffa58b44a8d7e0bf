// ScratchCell: one of the scratch card's nine places: the icon it shows, the highlight that
// lights when the card is revealed, and whether it holds the winning icon. Depends on Component
// and Image.
//
// Template fields: icon, selected.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Image;
}  // namespace Engine

namespace Mirova
{

class ScratchCell final : public Engine::Component
{
    MIROVA_COMPONENT(ScratchCell)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Image* Icon() const { return icon.Get(); }
    Engine::Image* Highlight() const { return selected.Get(); }

    // This cell shows the winning icon.
    bool Selected = false;

private:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> selected;
};

}  // namespace Mirova
