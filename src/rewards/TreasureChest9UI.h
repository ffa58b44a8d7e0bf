// TreasureChest9UI (form TreasureUI, 10013): nine closed chests after a level. The player opens
// luckyTime chests for free and may watch a rewarded ad for luckyTime more picks, adTime - 1
// times; prizes come from the reward pool 1 without repeats and are put in the moment a chest
// opens. One prize (ItemId 9999) is the best reward: an unowned outfit sold for one ad, or coins
// when none is left. Opened without user data. Depends on GuiForm, the chest widget, the reward
// draw, the item and shop tables, the item proxy, the ad manager and the analytics events.
//
// Template fields: closeButton, adButton, bestReward, chestRoot, luckyTime, adTime.
// Buttons: "OnAdButtonClick"; the close button uses "Close".
#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class Chest9UI;
class DRItem;
class DRRewardRnd;

class TreasureChest9UI final : public GuiForm
{
    MIROVA_COMPONENT(TreasureChest9UI)

public:
    static constexpr int RewardType = 1;
    static constexpr int BestRewardItemId = 9999;

    TreasureChest9UI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    // An unowned outfit of the shop sold for at most one ad, drawn uniformly; item 1 (coins)
    // when there is none.
    static const DRItem* GetBestReward();

    void OnChest9UIClick(Chest9UI* chest);
    void OnAdButtonClick();

    int RemainLuckyTime() const { return remainLuckyTime; }
    int LookCount() const { return lookCount; }
    const DRItem* BestReward() const { return drBestReward; }
    const std::vector<Chest9UI*>& Chests() const { return chestUIs; }

private:
    Engine::Ref<Engine::SceneObject> closeButton;
    Engine::Ref<Engine::SceneObject> adButton;
    Engine::Ref<Engine::Image> bestReward;
    Engine::Ref<Engine::SceneObject> chestRoot;
    int luckyTime = 3;
    int adTime = 3;

    int lookCount = 0;
    int remainLuckyTime = 0;
    std::vector<Chest9UI*> chestUIs;
    std::vector<const DRRewardRnd*> rewards;
    const DRItem* drBestReward = nullptr;
};

}  // namespace Mirova
