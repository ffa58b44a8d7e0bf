// SpinCellTest: a reward segment's icon and text.
#include "rewards/SpinCellTest.h"

#include <fmt/format.h>

#include "data/rows/DRRewardRnd.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/GameConstants.h"
#include "ui/SpriteAtlasManager.h"

namespace Mirova
{

void SpinCellTest::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_icon", m_icon);
    v.Field("m_prizeName", m_prizeName);
}

void SpinCellTest::SetData(const DRRewardRnd& row, const std::string& prizeText)
{
    // Only the address is kept, so the row must outlive the cell's use of Id().
    spinCellData = &row;
    // A missing sprite is logged and does not stop the rest: the prize text below is still set.
    if (Engine::Image* icon = m_icon.Get())
        if (!SpriteAtlasManager::Instance().SetSprite(*icon, AtlasID::NewReward, row.ImageName))
            Engine::Log::Warning(
                fmt::format("SpinCellTest: the NewReward atlas has no sprite '{0}' (reward {1}).",
                            row.ImageName, row.Id()));
    if (Engine::Text* name = m_prizeName.Get())
        name->SetText(prizeText);
}

int SpinCellTest::Id() const
{
    // Read through the kept row on each call, so an ItemId of 0 in the table looks the same as a
    // cell without data.
    return spinCellData ? spinCellData->ItemId : 0;
}

}  // namespace Mirova
