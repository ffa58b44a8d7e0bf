// SpinCellTest: one segment of the reward spin: a row of the reward table shown as its prize
// icon (NewReward atlas) and its count, or the gift's name for the gift row.
//
// Template fields: "m_icon" (image), "m_prizeName" (text).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Image;
class Text;
}  // namespace Engine

namespace Mirova
{

class DRRewardRnd;

class SpinCellTest final : public Engine::Component
{
    MIROVA_COMPONENT(SpinCellTest)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Shows the row: its ImageName from the NewReward atlas (logged when absent), and `prizeText`.
    void SetData(const DRRewardRnd& row, const std::string& prizeText);
    // The row's ItemId; 0 before SetData.
    int Id() const;

    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Text> m_prizeName;
    const DRRewardRnd* spinCellData = nullptr;
};

}  // namespace Mirova
