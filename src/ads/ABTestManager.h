// ABTestManager: the A/B test groups the game asks about. Only the values read by code that
// exists so far are here, at their default groups; the group set-up from the publisher bridge and
// the command line arrives with the remote-configuration work.
#pragma once

namespace Mirova
{

class ABTestManager
{
public:
    // Run once at start-up. Nothing to set up yet: every test keeps its default group.
    static void InitAB();

    // How often closing the dressing room shows an interstitial: 1, 2 or 3 (every 1st, 2nd or
    // 3rd closing); any other value never. Default group 0.
    inline static int CurDressupBackType = 0;
};

}  // namespace Mirova
