// StationChoices: the table rules behind a station's choices, kept apart from the level
// controller so they read (and test) as plain functions of rows: which piece is a station's
// correct one, which pieces may be offered beside it, how a settled pick scores and which
// rival plan applies at a level. Random draws come from the Engine::Random given.
// Depends on the DRBodyParts, DRTheme and DRAIDecision rows.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <vector>

#include "shell/Enums.h"

namespace Engine
{
class Random;
}

namespace Mirova
{

class DRAIDecision;
class DRBodyParts;
class DRTheme;

// What a wrong candidate is tested against at one station.
struct ChoiceFilter
{
    int themeId = 0;  // the level's theme
    ClothesType type = ClothesType::Hair;
    bool hasPants = false;    // the level has a Pants station
    bool canWearHat = false;  // the correct piece's CanWearHat
    const std::set<int>* shouldNotExistIds = nullptr;
    std::span<const int> dontExistTheme;         // the theme's DontExistTheme
    std::function<bool(int itemId)> owns;        // the player owns the item (absent: owns nothing)
    std::function<bool(int themeId)> themeOpen;  // the theme is open in the contest (absent: closed)
};

// How one settled pick scores. `soundFrom`/`soundTo` is the range [from, to) of sound ids to
// draw one from; both 0 for no sound.
struct PieceScore
{
    bool scored = false;
    int points = 0;
    bool perfect = false;
    int soundFrom = 0;
    int soundTo = 0;
};

class StationChoices
{
public:
    using Rows = std::vector<const DRBodyParts*>;

    static constexpr int HairPoints = 5;
    static constexpr int EyebrowPoints = 10;
    // Sound ids by the points a pick adds.
    static constexpr int HighSoundFrom = 2010, HighSoundTo = 2015;  // 10 or more (and eyebrows)
    static constexpr int MidSoundFrom = 2020, MidSoundTo = 2023;    // 4 to 9 (and hair)
    static constexpr int LowSoundFrom = 2030, LowSoundTo = 2034;    // 3 or less

    // Rows of `type` and `themeId`, in table order, whose item the player owns and, once
    // `clothesItem` is not -1, that belong to it.
    static Rows CorrectCandidates(const Rows& rows, ClothesType type, int themeId,
                                  const std::function<bool(int)>& owns, int clothesItem);
    // The first row of `type` and `themeId`, or null.
    static const DRBodyParts* FirstOfTheme(const Rows& rows, ClothesType type, int themeId);

    // Rows that may be offered as wrong choices, in table order, the first of each ObjectName.
    static Rows WrongCandidates(const Rows& rows, const ChoiceFilter& filter);
    // The looser list the choices are filled from when the wrong candidates run short (no
    // ownership, contest, DontExistTheme or name test).
    static Rows FallbackCandidates(const Rows& rows, const ChoiceFilter& filter);
    // Appends `fallback` candidates (already in random order) to `choices` until the tally
    // (starting at the choice count, less the choices of the same ObjectName as a candidate,
    // plus one per candidate) exceeds 2; a candidate whose ObjectName is on offer is skipped.
    static void FillFromFallback(Rows& choices, const Rows& fallback);
    // The choices of a non-eyebrow station before their final shuffle: `correct` (when there is
    // one), up to two drawn wrong candidates of different themes, then the fallback fill.
    static Rows BuildChoices(const DRBodyParts* correct, const Rows& rows, const ChoiceFilter& filter,
                             Engine::Random& random);

    // The index of `themeId` in the theme's CorrectThemeSequence, -1 when it is not there or
    // has no score (a score list shorter than the sequence is logged).
    static int ThemeScoreIndex(const DRTheme& theme, int themeId);
    // The player's pick: hair +5 and eyebrows +10 (both perfect) whatever their theme; other
    // pieces by theme (none for theme -1 or a theme missing from the sequence).
    static PieceScore PlayerScore(const DRBodyParts& piece, const DRTheme& theme);
    // The rival's pick: eyebrows +10 (perfect); everything else, hair included, by theme; no sound.
    static PieceScore EnemyScore(const DRBodyParts& piece, const DRTheme& theme);

    // How many stations the rival gets right for a draw a in [1, 101): the smallest j in 1..3
    // whose first j chances add up to a or more; 1 when all three stay below a.
    static int CorrectStationCount(const DRAIDecision& row, int a);
    // The last row, in table order, whose MinLevel is at most `level`; null when none is.
    static const DRAIDecision* DecisionRow(const std::vector<const DRAIDecision*>& rows, int level);
    // The rival's correct stations: k = CorrectStationCount(row, a) for a drawn in [1, 101)
    // (capped at `stationCount`, logged), then one of the ordered k-selections of 0..N-1 drawn
    // uniformly, sorted ascending.
    static std::vector<int> DrawCorrectSteps(const DRAIDecision& row, int stationCount,
                                             Engine::Random& random);

    // The piece's id and its MutuallyExclusive ids up to the first -1.
    static void AddMutuallyExclusive(const DRBodyParts& piece, std::set<int>& ids);
    // True when the piece's id or one of its MutuallyExclusive ids (up to the first -1) is in `ids`.
    static bool IsExcluded(const DRBodyParts& piece, const std::set<int>& ids);
};

}  // namespace Mirova
