// VersionInfo: the answer of a version check (the latest version, whether an update is forced,
// where the update and the resource version list are). A JSON record; nothing in the game flow
// asks for a version check yet.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Mirova
{

struct VersionInfo
{
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string GameUpdateUrl;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;
};

// Absent members keep their defaults; JSON that is no object (std::invalid_argument) or a member
// of the wrong type (nlohmann::json::exception) throws.
void from_json(const nlohmann::json& json, VersionInfo& info);
void to_json(nlohmann::json& json, const VersionInfo& info);

}  // namespace Mirova
