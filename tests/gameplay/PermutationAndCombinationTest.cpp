// The generic selection helpers the rival's plan and the choices draw from: combinations and
// permutations in their fixed order, and the consuming random draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "gameplay/PermutationAndCombination.h"
#include "gameplay/RandomSequence.h"
#include "platform/engine/Random.h"

namespace
{

using Mirova::PermutationAndCombination;
using List = std::vector<std::vector<int>>;

TEST(PermutationAndCombinationTest, CombinationsComeWithTheHighestLastPositionFirst)
{
    const std::vector<int> positions{0, 1, 2, 3};
    EXPECT_EQ(PermutationAndCombination<int>::GetCombination(positions, 2),
              (List{{2, 3}, {1, 3}, {0, 3}, {1, 2}, {0, 2}, {0, 1}}));
    EXPECT_EQ(PermutationAndCombination<int>::GetCombination(positions, 3),
              (List{{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}));
    // Elements come out as the array holds them, in ascending position order.
    const std::vector<char> letters{'a', 'b', 'c'};
    EXPECT_EQ(PermutationAndCombination<char>::GetCombination(letters, 2),
              (std::vector<std::vector<char>>{{'b', 'c'}, {'a', 'c'}, {'a', 'b'}}));
}

TEST(PermutationAndCombinationTest, PermutationsOrderEachCombinationBySwapping)
{
    const std::vector<int> positions{0, 1, 2};
    EXPECT_EQ(PermutationAndCombination<int>::GetPermutation(positions, 2),
              (List{{1, 2}, {2, 1}, {0, 2}, {2, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(PermutationAndCombination<int>::GetPermutation(positions),
              (List{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}));
    // The slice form orders only the slice and keeps the rest in place.
    const std::vector<int> four{7, 8, 9, 6};
    EXPECT_EQ(PermutationAndCombination<int>::GetPermutation(four, 1, 2), (List{{7, 8, 9, 6}, {7, 9, 8, 6}}));
    // 4 choose 3, ordered: 4 * 3 * 2 selections, none twice.
    auto all = PermutationAndCombination<int>::GetPermutation(std::vector<int>{0, 1, 2, 3}, 3);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 24u);
    std::sort(all->begin(), all->end());
    EXPECT_EQ(std::adjacent_find(all->begin(), all->end()), all->end());
}

TEST(PermutationAndCombinationTest, RequestsThatCannotBeMetAnswerNothing)
{
    const std::vector<int> three{0, 1, 2};
    EXPECT_FALSE(PermutationAndCombination<int>::GetCombination(three, 4));
    EXPECT_FALSE(PermutationAndCombination<int>::GetPermutation(three, 4));
    EXPECT_FALSE(PermutationAndCombination<int>::GetCombination(three, -1));
    EXPECT_FALSE(PermutationAndCombination<int>::GetPermutation(three, -1, 1));
    EXPECT_FALSE(PermutationAndCombination<int>::GetPermutation(three, 0, 3));
    // Choosing none is one empty choice.
    EXPECT_EQ(PermutationAndCombination<int>::GetPermutation(three, 0), (List{{}}));
}

TEST(RandomSequenceTest, EachDrawTakesARandomSlotAndFillsItWithTheLastInPlay)
{
    Engine::Random random;
    std::vector<int> array{10, 20, 30, 40};
    // Draw 1: j = 1 of [0, 4) takes 20 and 40 moves into slot 1; draw 2: j = 2 of [0, 3) takes 30.
    random.ScriptInts({1, 2});
    EXPECT_EQ(Mirova::GetRandomSequence(std::span<int>(array), 2, random), (std::vector<int>{20, 30}));
    EXPECT_EQ(array, (std::vector<int>{10, 40, 30, 40}));
    EXPECT_EQ(random.ScriptedLeft(), 0u);

    // Asking for more than there are draws them all; j = 0 each time walks the array backwards.
    std::vector<int> list{1, 2, 3};
    random.ScriptInts({0, 0, 0});
    EXPECT_EQ(Mirova::GetRandomSequenceList(list, 5, random), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(list, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(random.ScriptedLeft(), 0u);

    std::vector<int> none;
    EXPECT_TRUE(Mirova::GetRandomSequenceList(none, 3, random).empty());
}

}  // namespace
