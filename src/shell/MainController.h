// MainController: the static hub of per-frame work that belongs to no procedure, and the scene
// the last completed scene change entered. GameEntry forwards its engine callbacks here.
#pragma once

#include "shell/Enums.h"

namespace Mirova
{

class MainController
{
public:
    // 0 until the first scene change completes; then the scene that change entered.
    inline static SceneType CurSceneType = static_cast<SceneType>(0);

    // Once, when GameEntry starts: the web image manager (8 downloads per frame), the A/B
    // test groups and the analytics set-up, in that order.
    static void Init();
    // At the end of every frame.
    static void OnEndOfFrame();
    // When the app is paused (true) or resumed (false); a pause saves the cached image list.
    static void OnApplicationPause(bool pauseStatus);
};

}  // namespace Mirova
