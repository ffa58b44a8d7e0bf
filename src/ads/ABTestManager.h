// ABTestManager: the A/B test groups the game asks about. Only the values read by code that
// exists so far are here, at their default groups; the group set-up from the publisher bridge and
// the command line arrives with the remote-configuration work. The fixed switches answer what the
// game is built with; they are variables only so that tests can take the other branch.
#pragma once

namespace Mirova
{

// How interstitials are paced after a won level (the interval test).
enum class InterstitialInterval
{
    Default = 0,
    Experience1 = 1,
    Experience2 = 2,
};

class ABTestManager
{
public:
    // Run once at start-up. Nothing to set up yet: every test keeps its default group.
    static void InitAB();

    // How often closing the dressing room shows an interstitial: 1, 2 or 3 (every 1st, 2nd or
    // 3rd closing); any other value never. Default group 0.
    inline static int CurDressupBackType = 0;
    // OlympicType: 0 no contest entry (the default group), 1 first entry without an ad, 2 entry.
    inline static int CurOlympicType = 0;
    // The main form's dressing-room entrance from level 2 (group value 1). Default group: off.
    inline static bool HasDressingRoom = false;
    // BeginSpeedType: 0 the level starts at speed 1 (the default group), 1 ×1.5, 2 ×2, 3 a swing.
    inline static int CurSpeedType = 0;

    // Fixed switches.
    inline static bool HasPlayerAtt = true;          // the attribute panel on the start screen
    inline static bool IsRadicalRewardedAds = true;  // the self-promotion reward panel
    inline static bool HasLucky = false;             // the lucky spin before a level
    inline static bool HasSuperStar = false;         // the super-star button
    // Experience2: the interstitial after a win comes when the leaderboard closes.
    inline static InterstitialInterval Interval = InterstitialInterval::Experience2;
};

}  // namespace Mirova
