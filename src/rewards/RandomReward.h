// RandomReward: the reward mini-games' draw from the reward table: the rows of one pool, and the
// weighted draw by Chance. Depends on the reward rows, the state lookups and the list helpers.
#pragma once

#include <vector>

#include "util/CUtilityMath.h"

namespace Mirova
{

class DRRewardRnd;

}  // namespace Mirova

namespace Engine
{
class Random;
}

namespace Mirova
{

namespace RandomReward
{

// Every reward row of that Type, in table order (empty without the table).
std::vector<const DRRewardRnd*> RowsOfType(int type);

// The weighted draw: r uniform in [0, S] for S the sum of Chance; the first row whose running sum
// exceeds r, else (r = S) the first row. So the first row wins with weight Chance + 1 of S + 1.
// The index of the row drawn; -1 for no rows.
int Draw(const std::vector<const DRRewardRnd*>& rows,
         const CUtility::Math::RandomRange& range = CUtility::Math::DefaultRandomRange());

// Draws a row and takes it out of the pool, so a showing never gives a prize twice; none once the
// pool is empty.
const DRRewardRnd* DrawAndRemove(
    std::vector<const DRRewardRnd*>& rows,
    const CUtility::Math::RandomRange& range = CUtility::Math::DefaultRandomRange());

// Draw on the world's random source; the row drawn, null for no rows.
const DRRewardRnd* DrawRow(const std::vector<const DRRewardRnd*>& rows, Engine::Random& random);

}  // namespace RandomReward
}  // namespace Mirova
