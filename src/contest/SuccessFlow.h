// SuccessFlow: where the level-success flow goes on once the leaderboard has closed after a won
// level, with the level's points. Depends on the level controller.
#pragma once

namespace Mirova
{

// Switches to the next level (PlayerManager::SwitchLevel(true, -1)); without a level controller
// it logs and does nothing.
void ContinueAfterLeaderBoard(float coin);

}  // namespace Mirova
