// ScratchCardUI (form 10104): a scratch-off card of nine clothing icons under an erasable cover.
// Each opening deals a new card (three copies of one winning icon, at most two of any other)
// and draws a reward from the reward rows of type 4. A rewarded ad unlocks scratching; once
// fillCondition of the cover is erased the cover goes, the three winning cells light up one
// after the other and the reward dialog puts the reward in. Closing restores the cover. Its user
// data is not read. Depends on GuiForm, the erasable cover, the ad manager, the reward table,
// the sprite atlases and the message manager.
//
// Template fields: maskImage (the cover, carrying the ScratchCover), layout, cell, btnUnlock,
// unlockGo, previewText, previewImg, rewardText, rewardImg, scratchGuideHand, scratchGuidePosition,
// fillCondition. Buttons: "OnUnlock", "Close".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/GuiForm.h"
#include "util/CUtilityMath.h"
#include "util/SlotList.h"

namespace Engine
{
class Image;
class Text;
class ScratchCover;
}  // namespace Engine

namespace Mirova
{

class DRRewardRnd;
class ScratchCell;
class ScratchGuideHand;

class ScratchCardUI final : public GuiForm
{
    MIROVA_COMPONENT(ScratchCardUI)

public:
    static constexpr int CellCount = 9;
    static constexpr int WinningCopies = 3;
    static constexpr int RewardType = 4;
    // The erased share past which the guide hand goes.
    static constexpr float HideGuideFraction = 0.05f;
    static constexpr float HighlightFadeSeconds = 0.1f;
    static constexpr float HighlightGapSeconds = 0.3f;
    static constexpr float RewardDelaySeconds = 0.5f;
    // Sprite names in the Scratch atlas.
    static const std::vector<std::string>& Items();

    struct Card
    {
        std::string winning;
        std::vector<std::string> iconNames;  // grid order
    };
    // Deals a card from `items` (at least four names): the winning name three times, six more
    // from the others with none taken a third time, shuffled. Empty when there are too few names.
    static Card DealCard(const std::vector<std::string>& items,
                         const CUtility::Math::RandomRange& range = CUtility::Math::DefaultRandomRange());

    ScratchCardUI();

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnUnlock();
    // What the cover reports as it is rubbed.
    void OnScratchProgress(float fraction);

    const Card& CurrentCard() const { return m_Card; }
    const DRRewardRnd* Reward() const { return reward; }
    bool DrawFinish() const { return drawFinish; }
    bool CanOperation() const { return canOperation; }
    float FillCondition() const { return fillCondition; }
    Engine::ScratchCover* Cover() const { return scratchCard.Get(); }
    ScratchCell* Cell(int index) const { return slotList.GetSlot(index); }

private:
    Engine::Routine RevealRoutine();

    Engine::Ref<Engine::Image> maskImage;
    Engine::Ref<Engine::SceneObject> layout;
    Engine::Ref<ScratchCell> cell;
    Engine::Ref<Engine::SceneObject> btnUnlock;
    Engine::Ref<Engine::SceneObject> unlockGo;
    Engine::Ref<Engine::Text> previewText;
    Engine::Ref<Engine::Image> previewImg;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::Image> rewardImg;
    Engine::Ref<ScratchGuideHand> scratchGuideHand;
    Engine::Ref<Engine::SceneObject> scratchGuidePosition;
    float fillCondition = 0.8f;
    Engine::Ref<Engine::ScratchCover> scratchCard;
    SlotList<ScratchCell> slotList;
    std::vector<const DRRewardRnd*> rewardList;
    const DRRewardRnd* reward = nullptr;
    Card m_Card;
    bool drawFinish = false;
    bool canOperation = false;
};

}  // namespace Mirova
