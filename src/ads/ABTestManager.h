// ABTestManager: the A/B test groups the game asks about. The tests asked of the publisher SDK
// are in `abMap`; the groups read by code that exists so far are taken from the SDK once, at
// InitAB, into the variables below (without an SDK they keep their built-in groups, which is
// also what tests set). The fixed switches answer what the game is built with; they are
// variables only so that tests can take the other branch.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Mirova
{

class ABTestManager
{
public:
    // One test asked of the publisher's A/B service.
    struct ABData
    {
        int div_bit = 0;         // its bit in abInitState
        std::string diversion;   // the test name, passed when triggering
        std::string paramname1;  // the parameter read for the group
    };

    // Run once at start-up: fills abMap, starts a run with no test triggered and, when the
    // publisher SDK is there, reads the groups below through it.
    static void InitAB();
    // The group of a test of abMap: the test is triggered on its first read in the run, then its
    // parameter is asked of the service (default "0") and read as a decimal integer (0 when it
    // is not one, logged). 0 for a test not in abMap.
    static int GetValue(std::string_view diversion);

    // Group 1 of "DIV_DIVERSION_ENTRANCE": the cross-promotion entrance may show. Asked on each read.
    static bool HasDiversionEntrance() { return GetValue("DIV_DIVERSION_ENTRANCE") == 1; }
    // Group 1 of "DIV_AD_OPTIMIZE": the ad fallbacks are on. Asked on each read.
    static bool HasAdOptimize() { return GetValue("DIV_AD_OPTIMIZE") == 1; }

    inline static std::map<std::string, ABData, std::less<>> abMap;
    inline static int abInitState = 0;

    // How often closing the dressing room shows an interstitial: 1, 2 or 3 (every 1st, 2nd or
    // 3rd closing); any other value never. Default group 0.
    inline static int CurDressupBackType = 0;
    // OlympicType: 0 no contest entry (the default group), 1 first entry without an ad, 2 entry.
    enum OlympicType : int
    {
        HasNotEntry = 0,
        HasEntryFirstNoAd = 1,
        HasEntry = 2,
    };
    inline static int CurOlympicType = HasNotEntry;
    // The main form's dressing-room entrance from level 2 (group value 1). Default group: off.
    inline static bool HasDressingRoom = false;
    // BeginSpeedType: 0 the level starts at speed 1 (the default group), 1 ×1.5, 2 ×2, 3 a swing.
    inline static int CurSpeedType = 0;

    // Fixed switches.
    // InterstitialInterval: where the interstitial after a won level comes. Default 0 and
    // Experience1 1: on the success dialog's plain claim (kinds ValTypeFinshLevel1 and 2);
    // Experience2 2 (this build): when the leaderboard closes instead.
    enum class InterstitialInterval
    {
        Default = 0,
        Experience1 = 1,
        Experience2 = 2,
    };
    inline static InterstitialInterval Interval = InterstitialInterval::Experience2;
    inline static bool HasPlayerAtt = true;          // the attribute panel on the start screen
    inline static bool IsRadicalRewardedAds = true;  // the self-promotion reward panel
    inline static bool HasLucky = false;             // the lucky spin before a level
    inline static bool HasSuperStar = false;         // the super-star button
};

}  // namespace Mirova
