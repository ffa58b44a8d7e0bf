// RadicalRewardedAdsUI: the main form's entry panel of the reward mini-games (self-promotion
// rewarded ads). Shown from level 2 while the radical-rewarded-ads switch is on; its entries open
// the lucky spin, the scratch card and the chest opening, each told it came from the main form.
// Depends on the A/B switches, the user proxy and the form helpers.
//
// Buttons (template "onClick" names on the main form): "OnClickLuckySpin", "OnClickScratchCard",
// "OnClickOpenChest".
#pragma once

#include "platform/engine/Component.h"

namespace Mirova
{

class RadicalRewardedAdsUI final : public Engine::Component
{
    MIROVA_COMPONENT(RadicalRewardedAdsUI)

public:
    static constexpr int SHOW_LEVEL = 2;

    // Activates the panel when IsRadicalRewardedAds is on and the level is SHOW_LEVEL or more,
    // else deactivates it.
    void Show();

    // Open LuckSpinUITest, ScratchCardUI or OpenChestUI with the user data true.
    static void OnClickLuckySpin();
    static void OnClickScratchCard();
    static void OnClickOpenChest();
};

}  // namespace Mirova
