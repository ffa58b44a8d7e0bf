// RandomReward: the reward pools and the weighted draw.
#include "rewards/RandomReward.h"

#include "data/rows/DRRewardRnd.h"
#include "platform/engine/Random.h"
#include "state/StateLookups.h"

namespace Mirova::RandomReward
{

// Loads the rows of one reward pool and draws from them by weight. Draw does the roll and returns
// an index, which DrawRow and DrawAndRemove turn into a row, the latter also shrinking the
// caller's list.
std::vector<const DRRewardRnd*> RowsOfType(int type)
{
    const auto* table = StateLookups::Table<DRRewardRnd>("RandomReward");
    if (!table)
        return {};
    return table->GetDataRows([type](const DRRewardRnd& row) { return row.Type == type; });
}

int Draw(const std::vector<const DRRewardRnd*>& rows, const CUtility::Math::RandomRange& range)
{
    if (rows.empty())
        return -1;
    int sum = 0;
    for (const DRRewardRnd* row : rows)
        sum += row->Chance;
    const int r = range(0, sum + 1);
    int running = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
        // For Chances 10 and 30, r runs from 0 to 40: 9 picks the first row, 10 to 39 the second,
        // and 40 falls out of the loop to the first.
        running += rows[i]->Chance;
        if (r < running)
            return i;
    }
    return 0;
}

const DRRewardRnd* DrawRow(const std::vector<const DRRewardRnd*>& rows, Engine::Random& random)
{
    const int index = Draw(rows, [&random](int a, int b) { return random.Range(a, b); });
    return index < 0 ? nullptr : rows[index];
}

const DRRewardRnd* DrawAndRemove(std::vector<const DRRewardRnd*>& rows,
                                 const CUtility::Math::RandomRange& range)
{
    const int index = Draw(rows, range);
    if (index < 0)
        return nullptr;
    // The pointer is copied first, since erasing shifts the later rows down into this index.
    const DRRewardRnd* row = rows[index];
    rows.erase(rows.begin() + index);
    return row;
}

}  // namespace Mirova::RandomReward
