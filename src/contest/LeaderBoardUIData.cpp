/*
 * Builds the leaderboard form's input by copying the user proxy's rank record beside the two
 * values the caller passes in.
 */
#include "contest/LeaderBoardUIData.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

LeaderBoardUIData LeaderBoardUIData::Create(float lastProgress, int currentScore)
{
    LeaderBoardUIData data;
    data.lastProgress = lastProgress;
    data.currentScore = currentScore;
    if (const UserProxy* user = ProxyManager::UserProxy())
    {
        const UserRankData& rank = user->Rank();
        data.curRank = rank.lastRank;
        // A smaller rank is better, so a climb is positive: from lastRank 50 to currentRank 42
        // gives 8, a fall gives a negative number.
        data.upRank = rank.lastRank - rank.currentRank;
        data.lastTotalScore = rank.lastTotalScore;
        data.curTotalScore = rank.totalScore;
    }
    else
        Engine::Log::Warning("LeaderBoardUIData: no user proxy; the leaderboard shows no rank change");
    Engine::Log::Info(fmt::format("当前排行={}", data.curRank));
    Engine::Log::Info(fmt::format("排行升级数量={}", data.upRank));
    return data;
}

}  // namespace Mirova
