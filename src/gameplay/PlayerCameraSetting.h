// PlayerCameraSetting: the camera views of a level, as offsets from the player's model and
// rotations, read from the data asset "Assets/PlayerCameraSetting".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Mirova
{

struct CameraData
{
    float RelativePosition_x = 0;
    float RelativePosition_y = 0;
    float RelativePosition_z = 0;
    float EularAngle_x = 0;
    float EularAngle_y = 0;
    float EularAngle_z = 0;
};

struct PlayerCameraSetting
{
    CameraData FrontCamera;       // the waiting view
    CameraData BackCamera;        // walking view when the side camera is off (never)
    CameraData TestCamera1;
    CameraData SideCamera;        // the walking view
    CameraData TestCamera2Front;
    CameraData SideCameraClosed;  // the close-up after a choice
    CameraData CaptureCamera;     // the level-end view

    // Parses the asset's JSON text (one object per record, members named as above); none
    // (with the reason in `error`) when it does not read.
    static std::optional<PlayerCameraSetting> Parse(std::string_view text, std::string& error);
};

}  // namespace Mirova
