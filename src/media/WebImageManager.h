// WebImageManager: download-and-cache service for pictures shown in UI images. Only its start-up
// and frame hooks exist yet; downloads arrive with the web-image work.
#pragma once

namespace Mirova
{

class WebImageManager
{
public:
    // Downloads handled per frame.
    inline static int ActionLimit = 3;

    static void Init(int actionLimit);
    // End of every frame: nothing is downloading yet.
    static void OnEndOfFrame();
    // When the app is paused: no cached image list to save yet.
    static void SaveCachedImages();
};

}  // namespace Mirova
