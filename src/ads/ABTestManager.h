// ABTestManager: the A/B test groups the game asks about. The tests asked of the publisher SDK
// are in `abMap`, and every read of their groups asks the service again (nothing is kept in the
// game; a test is triggered once per run, on its first read). The fixed switches answer what
// the game is built with; they are variables only so that tests can take the other branch.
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

    // Run once at start-up, before any group is read: fills abMap and starts a run with no test
    // triggered. Asks the service nothing.
    static void InitAB();
    // The group of a test of abMap: the test is triggered on its first read in the run, then its
    // parameter is asked of the service (default "0") and read as a decimal integer (0 when it
    // is not one, logged). 0 for a test not in abMap.
    static int GetValue(std::string_view diversion);

    inline static std::map<std::string, ABData, std::less<>> abMap;
    inline static int abInitState = 0;

    // The groups asked of the service, on each read.
    // Group 1 of "DIV_DIVERSION_ENTRANCE": the cross-promotion entrance may show.
    static bool HasDiversionEntrance() { return GetValue("DIV_DIVERSION_ENTRANCE") == 1; }
    // Group 1 of "DIV_AD_OPTIMIZE": the ad fallbacks are on.
    static bool HasAdOptimize() { return GetValue("DIV_AD_OPTIMIZE") == 1; }
    // "DIV_OLYMPIC_TYPE", an OlympicType: 0 no contest entry, 1 first entry without an ad, 2 entry.
    enum OlympicType : int
    {
        HasNotEntry = 0,
        HasEntryFirstNoAd = 1,
        HasEntry = 2,
    };
    static int CurOlympicType() { return GetValue("DIV_OLYMPIC_TYPE"); }
    // Group 1 of "DIV_DRESSING_ROOM": the main form's dressing-room entrance from level 2.
    static bool HasDressingRoom() { return GetValue("DIV_DRESSING_ROOM") == 1; }
    // "DIV_SPEEDER", a BeginSpeedType (shell/Enums.h): 0 the level starts at speed 1, 1 ×1.5,
    // 2 ×2, 3 a swing.
    static int CurSpeedType() { return GetValue("DIV_SPEEDER"); }
    // "DIV_DRESSROOM_BACK", a DressuproomBackInner: how often closing the dressing room shows an
    // interstitial, 1, 2 or 3 (every 1st, 2nd or 3rd closing); any other value never.
    enum class DressuproomBackInner : int
    {
        Default = 0,
        N = 1,
        N2 = 2,
        N3 = 3,
    };
    static int CurDressupBackType() { return GetValue("DIV_DRESSROOM_BACK"); }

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
    // ShortenIntersitiType: the station of the mid-level interstitial. Default (this build): the
    // fourth from level 3 (the third in a level of fewer than 4); Experiment1 never; Experiment2
    // the third, and none in a level of fewer than 4.
    enum class ShortenIntersitiType
    {
        Default = 0,
        Experiment1 = 1,
        Experiment2 = 2,
    };
    inline static ShortenIntersitiType ShortenInter = ShortenIntersitiType::Default;
    // CLOTHES_ROAD_TYPE: non-zero (SeqTwo, this build) lays the theme's own runway segment;
    // SeqOneNoRoad the shared one.
    enum class CLOTHES_ROAD_TYPE
    {
        SeqOneNoRoad = 0,
        SeqOne = 1,
        SeqTwo = 2,
    };
    inline static CLOTHES_ROAD_TYPE GetClotherRoadType = CLOTHES_ROAD_TYPE::SeqTwo;
    inline static bool GetIsSideCamera = true;       // the side walking view (else the back one)
    inline static bool HasSettlementProp = true;     // a won level ends in the main form's attack list
    inline static bool HasPlayerAtt = true;          // the attribute panel on the start screen
    inline static bool IsRadicalRewardedAds = true;  // the self-promotion reward panel
    inline static bool HasLucky = false;             // the lucky spin before a level
    inline static bool HasShop3D = false;            // off: both models start in the theme's clothes
    inline static bool HasSuperStar = false;         // the super-star button
};

}  // namespace Mirova
