/*
 * Turns JSON text into a complete set of camera views or into nothing. Parse walks a table that
 * pairs record names with struct members, and ReadCameraData does the same for the numbers inside
 * each record. The first missing or mistyped entry stops the work and leaves its reason in the
 * error string.
 */
#include "gameplay/PlayerCameraSetting.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace Mirova
{

namespace
{

// Reads one record; every member must be there and be a number.
bool ReadCameraData(const nlohmann::json& json, const char* record, CameraData& out, std::string& error)
{
    // Pointers to members let one loop fill the struct, so a new CameraData field needs an entry
    // here to be read.
    const std::array<std::pair<const char*, float CameraData::*>, 6> members{{
        {"RelativePosition_x", &CameraData::RelativePosition_x},
        {"RelativePosition_y", &CameraData::RelativePosition_y},
        {"RelativePosition_z", &CameraData::RelativePosition_z},
        {"EularAngle_x", &CameraData::EularAngle_x},
        {"EularAngle_y", &CameraData::EularAngle_y},
        {"EularAngle_z", &CameraData::EularAngle_z},
    }};
    auto it = json.find(record);
    if (it == json.end() || !it->is_object())
    {
        error = std::string("record '") + record + "' is missing or not an object";
        return false;
    }
    for (const auto& [name, member] : members)
    {
        auto value = it->find(name);
        if (value == it->end() || !value->is_number())
        {
            error = std::string("record '") + record + "': '" + name + "' is missing or not a number";
            return false;
        }
        // Members are written as they are read, so a later failure leaves the record half filled;
        // Parse then drops the whole setting.
        out.*member = value->get<float>();
    }
    return true;
}

}  // namespace

std::optional<PlayerCameraSetting> PlayerCameraSetting::Parse(std::string_view text, std::string& error)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported like any other non-object.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    PlayerCameraSetting setting;
    const std::array<std::pair<const char*, CameraData PlayerCameraSetting::*>, 7> records{{
        {"FrontCamera", &PlayerCameraSetting::FrontCamera},
        {"BackCamera", &PlayerCameraSetting::BackCamera},
        {"TestCamera1", &PlayerCameraSetting::TestCamera1},
        {"SideCamera", &PlayerCameraSetting::SideCamera},
        {"TestCamera2Front", &PlayerCameraSetting::TestCamera2Front},
        {"SideCameraClosed", &PlayerCameraSetting::SideCameraClosed},
        {"CaptureCamera", &PlayerCameraSetting::CaptureCamera},
    }};
    for (const auto& [name, record] : records)
        if (!ReadCameraData(json, name, setting.*record, error))
            return std::nullopt;
    return setting;
}

}  // namespace Mirova
