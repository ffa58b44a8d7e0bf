// The autoplay bot: plays levels from the start screen on the fake clock, standing in
// for the player (and, while those screens are not built, for the main form, the attack list and
// the result dialogs by calling the operations they would call), and reports each level as one
// JSON line.
//
// Per level it starts the walk (StartGame(1)), taps at every station as its strategy says
// (PlayerChangeClothes), waits for the level end, after a win sends an owned attack prop
// (SelectGameProp), waits for the end show's timer (SkipToNextLevel), then taps the result
// dialogs through the console: after a win the success dialog's claim (--claim plain|ad; an
// unlocked outfit's path builds the next level without it), after a loss the fail dialog's retry
// (or its skip by ad with --skip-fails, once the skip is offered).
//
// One line per level (keys in this order; printed without spaces):
//   {"level": 1, "theme": "Beach Day", "themeId": 1, "stations": ["Clothes", "Pants", ...],
//    "picks": [{"type": "Clothes", "piece": 101, "correct": true, "points": 10}, ...],
//    "rivalPicks": [{"type": "Clothes", "piece": 403, "correct": false, "points": 6}, ...],
//    "bonus": 1, "score": 78, "rivalScore": 25, "playerReferees": [9, 9, 9],
//    "rivalReferees": [4, 2, 3], "win": true, "reward": 624, "multiplier": 1, "paid": 624,
//    "coins": 924, "rank": 14915, "title": "Newcomer"}
// and at the end:
//   {"levels": 30, "wins": 30, "losses": 0, "gameSeconds": 1889.133, "cpuSeconds": 29.886,
//    "strategy": "smart"}
// "picks" has one entry per station in runway order ("piece" null when the bot did not tap),
// "rivalPicks" the rival's piece of each station (null when it picked none there), each scored once;
// "points" is what the pick scores by the level's theme table; "bonus" is the score the level
// starts with (the Score attribute). So score = bonus + the picks' points + the player's
// referee points, and rivalScore = the rival picks' points + the rival's referee points.
// "multiplier" is the rate the success dialog applied (1 for a plain claim, a loss, or an ad that
// did not reward) and "paid" the coins the result screens added: coins = the coins before + paid.
// Everything but cpuSeconds depends only on the seed, the data folder and the content.
#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "app/Options.h"

namespace Engine
{
class FakeClock;
class Random;
class World;
}  // namespace Engine

namespace Mirova
{
class DRBodyParts;
class DRTheme;
}  // namespace Mirova

namespace MirovaApp
{

// What a front end's frame step tells the bot after its frame.
enum class AutoplayStep
{
    Continue,
    WindowClosed,  // the player closed the window: the bot stops and says so on stderr
    Enough,        // the caller has what it ran the bot for (a benchmark's frames): it stops quietly
};

// Runs one bot frame in place of the plain tick: it must tick the world by `frameSeconds` (the
// window also pumps its events, paints, presents and waits for the frame's time).
using AutoplayFrameStep = std::function<AutoplayStep(double frameSeconds)>;

// Loads the start scene, presses PLAY on a first run, plays options.autoplay levels with
// options.strategy and writes the lines to `out`. Each frame advances `clock` by 1/45 s and
// ticks `world` by as much (or hands the tick to `step` when given). Answers the exit code: 0
// when every level was played or `step` stopped the bot; 128 + the signal when SIGINT or
// SIGTERM stopped it (see StopSignals.h; a line on stderr says so); 1 when the game stalled on
// the way (a line on stderr says where). The summary follows the levels played, except when the
// start scene did not load: then nothing was played and only the stderr line is written.
int RunAutoplay(Engine::World& world, Engine::FakeClock& clock, const Options& options, std::ostream& out,
                AutoplayFrameStep step = {});

// What a settled pick scores by the theme's CorrectThemeSequence / CorrectThemeScore: the
// player's Hair piece 5 and Eyebrow piece 10 whatever their theme; the rival's Eyebrow 10 and
// its Hair by theme; a piece of no theme (-1) or of a theme missing from the list 0.
int PickPoints(const Mirova::DRTheme& theme, const Mirova::DRBodyParts& piece, bool player);

// The piece the strategy taps among `offered`, or null for none: smart the piece of the level's
// theme, else the best-scoring one (the first of equals); random any, uniformly (drawn from
// `random`); idle none.
const Mirova::DRBodyParts* ChoosePiece(AutoplayStrategy strategy,
                                       const std::vector<const Mirova::DRBodyParts*>& offered,
                                       const Mirova::DRTheme& theme, Engine::Random& random);

}  // namespace MirovaApp
