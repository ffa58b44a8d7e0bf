/*
 * Moves play on through the level controller when the leaderboard is done; the points passed in
 * play no part.
 */
#include "contest/SuccessFlow.h"

#include "gameplay/PlayerManager.h"
#include "platform/engine/Log.h"

namespace Mirova
{

void ContinueAfterLeaderBoard(float /*coin*/)
{
    if (PlayerManager* level = PlayerManager::Instance())
        level->SwitchLevel(true, -1);
    else
        Engine::Log::Warning("LeaderBoardUI: no level controller; the next level is not built");
}

}  // namespace Mirova
