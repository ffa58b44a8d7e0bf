// MainFormView: what the level controller asks of the catwalk scene's main form. The main form
// implements it; while no main form is open the controller skips these calls (the level still
// runs, which is how the headless bot and the tests play it).
#pragma once

#include <vector>

namespace Engine
{
class Transform;
}

namespace Mirova
{

class DRBodyParts;

class MainFormView
{
public:
    virtual ~MainFormView() = default;

    // The choice buttons of a station, one per piece, in the order given.
    virtual void ShowButtonsWith(const std::vector<const DRBodyParts*>& bodyParts) = 0;
    // The first-time guide pointing at the correct piece. The level stays paused until
    // CloseGuide, which the player's first tap on a choice runs: it resumes the level and
    // stores "KEY_HAS_SHOWN_GUIDE". CloseGuide does nothing while no guide shows.
    virtual void ShowGuide() = 0;
    virtual void CloseGuide() = 0;
    virtual void HideStarButton() = 0;
    // `score` icons fly from the tapped button to the player's score bar.
    virtual void ShowAddScoreText(int score) = 0;
    virtual void SetPlayerPoints(int point, float delay) = 0;
    virtual void SetEnemyPoints(int point) = 0;
    // The share of the way to the next station still ahead (1 → 0).
    virtual void SetUpProcess(float percentage) = 0;
    virtual void HideSelectView() = 0;
    virtual void LevelEnd(bool isWin) = 0;
    // The attack list after a win; it ends in PlayerManager::SelectGameProp.
    virtual void ShowKickList() = 0;
    virtual void ShowSkipBtn(bool show) = 0;
    virtual void BackToBeforeStart() = 0;
    // Starts the level as the start tap would (contest stages start at once).
    virtual void BeginGame(bool isDoubleHeart) = 0;
};

}  // namespace Mirova
