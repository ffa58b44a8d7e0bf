// UserRankData: the player's leaderboard position and title progress (part of UserModel).
#pragma once

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct UserRankData
{
    int currentRank = 15000;
    int currentTitleIndex = 0;
    int totalTitleProgress = 2;
    int currentTitleProgress = 0;
    int totalScore = 0;
    int lastTotalScore = 0;
    int lastRank = 0;

    // currentTitleProgress / totalTitleProgress; 0 when no progress is needed (totalTitleProgress <= 0).
    float GetProgress() const
    {
        return totalTitleProgress > 0
                   ? static_cast<float>(currentTitleProgress) / static_cast<float>(totalTitleProgress)
                   : 0.0f;
    }
};
MIROVA_STORED_MODEL(UserRankData, currentRank, currentTitleIndex, totalTitleProgress, currentTitleProgress,
                    totalScore, lastTotalScore, lastRank)

}  // namespace Mirova
