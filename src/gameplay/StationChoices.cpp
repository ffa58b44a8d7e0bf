/*
 * Picks the pieces a station offers, scores the piece chosen and plans which stations the rival
 * gets right. BuildChoices starts from the correct piece, adds drawn rows from WrongCandidates
 * and, while fewer than three are on offer, lets FillFromFallback top them up from a looser list.
 * Both scoring functions look a piece's theme up through ThemeScoreIndex, and DrawCorrectSteps
 * turns a rival plan row into station indices. No state is kept between calls: callers pass in the
 * rows, the id set and the random source.
 */
#include "gameplay/StationChoices.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/rows/DRAIDecision.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "gameplay/PermutationAndCombination.h"
#include "gameplay/RandomSequence.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Mirova
{
namespace
{
bool Contains(std::span<const int> values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

ClothesType TypeOf(const DRBodyParts& row)
{
    return static_cast<ClothesType>(row.BodyPartType);
}

// The tests wrong candidates and fallback candidates share.
bool PassesCommonTests(const DRBodyParts& row, const ChoiceFilter& filter)
{
    // Pieces of the level's own theme would be right answers, so they cannot serve as wrong ones;
    // theme -1 is kept out too.
    if (row.Theme == filter.themeId || row.Theme == -1 || TypeOf(row) != filter.type)
        return false;
    // A NoPants piece would clash with the level's Pants station, so it is dropped, but just when
    // Clothes are being chosen.
    if (filter.hasPants && filter.type == ClothesType::Clothes && row.NoPants)
        return false;
    if (filter.canWearHat && !row.CanWearHat)
        return false;
    return !(filter.shouldNotExistIds && StationChoices::IsExcluded(row, *filter.shouldNotExistIds));
}

// The first theme of the sequence counts as perfect. A piece whose theme has no usable index comes
// back unscored with 0 points.
PieceScore ByTheme(const DRBodyParts& piece, const DRTheme& theme)
{
    PieceScore score;
    const int index = StationChoices::ThemeScoreIndex(theme, piece.Theme);
    if (index < 0)
        return score;
    score.scored = true;
    score.points = theme.CorrectThemeScore[static_cast<std::size_t>(index)];
    score.perfect = index == 0;
    return score;
}
}  // namespace

StationChoices::Rows StationChoices::CorrectCandidates(const Rows& rows, ClothesType type, int themeId,
                                                       const std::function<bool(int)>& owns, int clothesItem)
{
    Rows result;
    // Without an `owns` function no row passes, so the result is empty rather than unfiltered.
    for (const DRBodyParts* row : rows)
        if (TypeOf(*row) == type && row->Theme == themeId && owns && owns(row->BelongItem) &&
            (clothesItem == -1 || row->BelongItem == clothesItem))
            result.push_back(row);
    return result;
}

const DRBodyParts* StationChoices::FirstOfTheme(const Rows& rows, ClothesType type, int themeId)
{
    for (const DRBodyParts* row : rows)
        if (TypeOf(*row) == type && row->Theme == themeId)
            return row;
    return nullptr;
}

StationChoices::Rows StationChoices::WrongCandidates(const Rows& rows, const ChoiceFilter& filter)
{
    Rows result;
    // A name is recorded after the other tests have passed, so a rejected row does not block a
    // later row with the same name.
    std::set<std::string> names;
    for (const DRBodyParts* row : rows)
    {
        if (!PassesCommonTests(*row, filter))
            continue;
        if (!filter.owns || !filter.owns(row->BelongItem))
            continue;
        if (!filter.themeOpen || !filter.themeOpen(row->Theme))
            continue;
        if (Contains(filter.dontExistTheme, row->Theme))
            continue;
        // Two rows that look alike are never offered together: the first of a name wins.
        if (!names.insert(row->ObjectName).second)
            continue;
        result.push_back(row);
    }
    return result;
}

StationChoices::Rows StationChoices::FallbackCandidates(const Rows& rows, const ChoiceFilter& filter)
{
    Rows result;
    for (const DRBodyParts* row : rows)
        if (PassesCommonTests(*row, filter))
            result.push_back(row);
    return result;
}

// A candidate with a new name raises the tally by one, while one that matches a single choice
// takes one off and puts it back. From one choice X, the candidates X, A, B give tallies 1, 2, 3:
// X is skipped, A and B are added and the loop ends with three choices.
void StationChoices::FillFromFallback(Rows& choices, const Rows& fallback)
{
    int tally = static_cast<int>(choices.size());
    for (const DRBodyParts* candidate : fallback)
    {
        const auto sameName = std::count_if(choices.begin(), choices.end(),
                                            [candidate](const DRBodyParts* c)
                                            { return c->ObjectName == candidate->ObjectName; });
        tally -= static_cast<int>(sameName);
        if (sameName == 0)
            choices.push_back(candidate);
        ++tally;
        if (tally > 2)
            break;
    }
}

StationChoices::Rows StationChoices::BuildChoices(const DRBodyParts* correct, const Rows& rows,
                                                  const ChoiceFilter& filter, Engine::Random& random)
{
    Rows choices;
    if (correct)
        choices.push_back(correct);

    Rows wrong = WrongCandidates(rows, filter);
    // The draw overwrites slots of `wrong`, so that list must not be read as the candidate list
    // afterwards; the fallback is built afresh from `rows`.
    const Rows drawn = GetRandomSequenceList(wrong, 2, random);
    if (!drawn.empty())
        choices.push_back(drawn[0]);
    // A second piece of the same theme is dropped, which leaves a gap for the fallback to fill.
    if (drawn.size() > 1 && drawn[1]->Theme != drawn[0]->Theme)
        choices.push_back(drawn[1]);

    if (choices.size() < 3)
    {
        Rows fallback = FallbackCandidates(rows, filter);
        // Drawing as many elements as the list holds amounts to a full shuffle, so the fill does
        // not favour early table rows.
        const Rows shuffled = GetRandomSequenceList(fallback, static_cast<int>(fallback.size()), random);
        FillFromFallback(choices, shuffled);
    }
    return choices;
}

// The sequence and the score list are parallel, so an index is usable just when both have it. With
// themes {4, 7, 9} and scores {10, 6}, theme 7 gives 1, while theme 9 is logged and gives -1.
int StationChoices::ThemeScoreIndex(const DRTheme& theme, int themeId)
{
    const auto& sequence = theme.CorrectThemeSequence;
    const auto it = std::find(sequence.begin(), sequence.end(), themeId);
    if (it == sequence.end())
        return -1;
    const auto index = static_cast<std::size_t>(it - sequence.begin());
    if (index >= theme.CorrectThemeScore.size())
    {
        Engine::Log::Error(
            fmt::format("Theme {0}: CorrectThemeScore has {1} values for {2} themes in "
                        "CorrectThemeSequence; theme {3} scores nothing.",
                        theme.Id(), theme.CorrectThemeScore.size(), sequence.size(), themeId));
        return -1;
    }
    return static_cast<int>(index);
}

PieceScore StationChoices::PlayerScore(const DRBodyParts& piece, const DRTheme& theme)
{
    PieceScore score;
    // Hair and eyebrows return before any theme lookup, so even a theme of -1 scores for them.
    switch (TypeOf(piece))
    {
        case ClothesType::Hair:
            return PieceScore{true, HairPoints, true, MidSoundFrom, MidSoundTo};
        case ClothesType::Eyebrow:
            return PieceScore{true, EyebrowPoints, true, HighSoundFrom, HighSoundTo};
        default:
            break;
    }
    if (piece.Theme == -1)
        return score;
    score = ByTheme(piece, theme);
    if (!score.scored)
        return score;
    // The bands are tested from the top down: 10 points take the high range, 9 and 4 the mid
    // range, 3 the low one.
    if (score.points >= 10)
        score.soundFrom = HighSoundFrom, score.soundTo = HighSoundTo;
    else if (score.points >= 4)
        score.soundFrom = MidSoundFrom, score.soundTo = MidSoundTo;
    else
        score.soundFrom = LowSoundFrom, score.soundTo = LowSoundTo;
    return score;
}

PieceScore StationChoices::EnemyScore(const DRBodyParts& piece, const DRTheme& theme)
{
    if (TypeOf(piece) == ClothesType::Eyebrow)
        return PieceScore{true, EyebrowPoints, true, 0, 0};
    return ByTheme(piece, theme);
}

// The chances are cumulative steps. With 50, 30 and 20, a draw of 60 passes the first sum (50) and
// stops at the second (80), giving 2 stations.
int StationChoices::CorrectStationCount(const DRAIDecision& row, int a)
{
    const int chances[3] = {row.Correct1Chance, row.Correct2Chance, row.Correct3Chance};
    int sum = 0;
    for (int j = 0; j < 3; ++j)
    {
        sum += chances[j];
        if (sum >= a)
            return j + 1;
    }
    return 1;
}

const DRAIDecision* StationChoices::DecisionRow(const std::vector<const DRAIDecision*>& rows, int level)
{
    // The scan goes on after a match, so a later row replaces an earlier one and table order
    // decides, not the largest MinLevel. With MinLevel 1, 5, 10 and level 7 the second row is
    // returned.
    const DRAIDecision* found = nullptr;
    for (const DRAIDecision* row : rows)
        if (row->MinLevel <= level)
            found = row;
    return found;
}

std::vector<int> StationChoices::DrawCorrectSteps(const DRAIDecision& row, int stationCount,
                                                  Engine::Random& random)
{
    const int a = random.Range(1, 101);
    int k = CorrectStationCount(row, a);
    if (stationCount < k)
    {
        // Too few stations for the plan: the rival gets every station right instead.
        Engine::Log::Warning(
            fmt::format("DoDecision: the level has {0} stations for {1} correct ones; the "
                        "rival gets all {0} right.",
                        stationCount, k));
        k = std::max(stationCount, 0);
    }
    // A negative count is treated as zero here, since converting it to size_t would ask for a huge
    // vector.
    std::vector<int> stations(static_cast<std::size_t>(std::max(stationCount, 0)));
    for (std::size_t i = 0; i < stations.size(); ++i)
        stations[i] = static_cast<int>(i);
    const auto permutations = PermutationAndCombination<int>::GetPermutation(stations, k);
    if (!permutations || permutations->empty())
        return {};
    std::vector<int> steps =
        (*permutations)[static_cast<std::size_t>(random.Range(0, static_cast<int>(permutations->size())))];
    // The selections are ordered, so {2, 0} and {0, 2} are separate entries; sorting makes both
    // the same plan. Each set of k stations appears equally often, so the sets stay equally
    // likely.
    std::sort(steps.begin(), steps.end());
    return steps;
}

void StationChoices::AddMutuallyExclusive(const DRBodyParts& piece, std::set<int>& ids)
{
    ids.insert(piece.Id());
    for (int id : piece.MutuallyExclusive)
    {
        if (id == -1)
            break;
        ids.insert(id);
    }
}

// Checking the piece's own list as well makes a one-sided entry enough: if 12 lists 7 but 7 does
// not list 12, a set holding 7 still excludes 12.
bool StationChoices::IsExcluded(const DRBodyParts& piece, const std::set<int>& ids)
{
    if (ids.contains(piece.Id()))
        return true;
    for (int id : piece.MutuallyExclusive)
    {
        if (id == -1)
            break;
        if (ids.contains(id))
            return true;
    }
    return false;
}

}  // namespace Mirova
