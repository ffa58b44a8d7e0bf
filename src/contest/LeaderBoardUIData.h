// LeaderBoardUIData: the input of the leaderboard form after a won level — the title progress
// before the rank update, the level's points and the rank and total score from the user proxy.
// A plain record, handed to the form by value.
#pragma once

namespace Mirova
{

struct LeaderBoardUIData
{
    float lastProgress = 0;  // title progress before the update
    int currentScore = 0;    // the points of the level just won
    int curRank = 0;         // the rank before the update (lastRank)
    int upRank = 0;          // places gained: lastRank - currentRank
    int lastTotalScore = 0;
    int curTotalScore = 0;

    // Reads the rank record of the user proxy (zeros without one) and logs the rank and the
    // places gained.
    static LeaderBoardUIData Create(float lastProgress, int currentScore);
};

}  // namespace Mirova
