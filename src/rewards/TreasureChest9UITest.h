// TreasureChest9UITest (form TreasureChestUITest, 10101): the nine chests of the self-promotion
// rewards. Showings alternate three and two free picks (the count of showings is kept in the
// settings, so the alternation goes on across restarts); once they are used each further chest
// costs one rewarded ad, or one ad buys luckyTime new free picks. Prizes come from the reward pool
// 2 without repeats and are put in the moment a chest opens. Opened without user data. Depends on
// GuiForm, the chest widget, the reward draw, the settings, the item proxy, the ad manager and the
// analytics events.
//
// Template fields: adButton, noThanksButton, titleImageThree, titleImageTwo, chestRoot, luckyTime.
// Buttons: "OnAdButtonClick"; the no-thanks button uses "Close".
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Mirova
{

class Chest9UI;
class DRRewardRnd;

class TreasureChest9UITest final : public GuiForm
{
    MIROVA_COMPONENT(TreasureChest9UITest)

public:
    static constexpr std::string_view kTREASURE_SHOWN_TIMES = "kTREASURE_SHOWN_TIMES";
    static constexpr int RewardType = 2;

    TreasureChest9UITest();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    void OnChest9UIClick(Chest9UI* chest);
    void OnAdButtonClick();

    int RemainLuckyTime() const { return remainLuckyTime; }
    int FlopCount() const { return flopCount; }
    const std::vector<Chest9UI*>& Chests() const { return chestUIs; }

private:
    void Flop(Chest9UI* chest);
    void ShowAdIcons(bool show);

    Engine::Ref<Engine::SceneObject> adButton;
    Engine::Ref<Engine::SceneObject> noThanksButton;
    Engine::Ref<Engine::SceneObject> titleImageThree;
    Engine::Ref<Engine::SceneObject> titleImageTwo;
    Engine::Ref<Engine::SceneObject> chestRoot;
    int luckyTime = 3;

    int remainLuckyTime = 0;
    int flopCount = 0;
    std::vector<Chest9UI*> chestUIs;
    std::vector<const DRRewardRnd*> rewards;
};

}  // namespace Mirova
