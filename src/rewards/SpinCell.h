// SpinCell: one segment of the theme spin: a theme at rate 1 (normal) or 2 (double). The name
// moves left to make room for the double flag, shown at rate 2.
//
// Template fields: "m_prizeName" (text), "doubleFlag" (object).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "state/ThemeData.h"

namespace Engine
{
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class SpinCell final : public Engine::Component
{
    MIROVA_COMPONENT(SpinCell)

public:
    static constexpr float DoubleNameX = -13;  // the name's x beside the double flag

    void VisitFields(Engine::FieldVisitor& v) override;

    void SetData(const ThemeData& data);
    int Id() const { return spinCellData.uniId; }

    Engine::Ref<Engine::Text> m_prizeName;
    Engine::Ref<Engine::SceneObject> doubleFlag;
    ThemeData spinCellData;
};

}  // namespace Mirova
