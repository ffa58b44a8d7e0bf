// JSON forms of BuildInfo and VersionInfo: members by their own names.
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "shell/BuildInfo.h"
#include "shell/VersionInfo.h"

namespace Mirova
{
namespace
{
// Reads one optional member. An absent key leaves the target as it was on entry, so the defaults
// of a freshly built record survive and older assets without a newer key still load.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& member)
{
    // Only absence is tolerated: a key that is present with the value null still reaches get_to,
    // which throws for a string or an int member.
    if (json.contains(name))
        json.at(name).get_to(member);
}
}  // namespace

// Found by nlohmann through argument-dependent lookup when json.get<BuildInfo>() runs, so it must
// stay in the namespace of BuildInfo. Members are filled one after another; if one throws, those
// above it are already overwritten in the caller's object.
void from_json(const nlohmann::json& json, BuildInfo& info)
{
    // Needed because contains() answers false on an array, a number or a string: without this
    // check such input would pass as a record with every member absent.
    if (!json.is_object())
        throw std::invalid_argument("build info must be a JSON object");
    Read(json, "GameVersion", info.GameVersion);
    // nlohmann converts JSON numbers to int without complaint, so 12.7 is read as 12 and only a
    // non-numeric value such as "12" throws.
    Read(json, "InternalGameVersion", info.InternalGameVersion);
    Read(json, "CheckVersionUrl", info.CheckVersionUrl);
    Read(json, "StandaloneAppUrl", info.StandaloneAppUrl);
    Read(json, "IosAppUrl", info.IosAppUrl);
    Read(json, "AndroidAppUrl", info.AndroidAppUrl);
    Read(json, "RemoteConfigUrl", info.RemoteConfigUrl);
    Read(json, "PrivacyPolicyUrl", info.PrivacyPolicyUrl);
    Read(json, "UserAgreementUrl", info.UserAgreementUrl);
    Read(json, "FeedbackUrl", info.FeedbackUrl);
    Read(json, "RedeemUrl", info.RedeemUrl);
    Read(json, "ServiceHost", info.ServiceHost);
    // The array replaces the whole list rather than adding to it, and one element that is not a
    // string makes the read throw.
    Read(json, "TrustedHosts", info.TrustedHosts);
}

void to_json(nlohmann::json& json, const BuildInfo& info)
{
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, and
    // the assignment drops whatever json held. Keys must match those in from_json letter for
    // letter: a misspelt one would be taken as absent on reading, with no error.
    json = {{"GameVersion", info.GameVersion},
            {"InternalGameVersion", info.InternalGameVersion},
            {"CheckVersionUrl", info.CheckVersionUrl},
            {"StandaloneAppUrl", info.StandaloneAppUrl},
            {"IosAppUrl", info.IosAppUrl},
            {"AndroidAppUrl", info.AndroidAppUrl},
            {"RemoteConfigUrl", info.RemoteConfigUrl},
            {"PrivacyPolicyUrl", info.PrivacyPolicyUrl},
            {"UserAgreementUrl", info.UserAgreementUrl},
            {"FeedbackUrl", info.FeedbackUrl},
            {"RedeemUrl", info.RedeemUrl},
            {"ServiceHost", info.ServiceHost},
            {"TrustedHosts", info.TrustedHosts}};
}

void from_json(const nlohmann::json& json, VersionInfo& info)
{
    // Same guard as for BuildInfo: a non-object would otherwise leave info unchanged and look like
    // a successful read.
    if (!json.is_object())
        throw std::invalid_argument("version info must be a JSON object");
    Read(json, "ForceGameUpdate", info.ForceGameUpdate);
    Read(json, "LatestGameVersion", info.LatestGameVersion);
    Read(json, "InternalGameVersion", info.InternalGameVersion);
    Read(json, "InternalResourceVersion", info.InternalResourceVersion);
    Read(json, "GameUpdateUrl", info.GameUpdateUrl);
    Read(json, "VersionListLength", info.VersionListLength);
    Read(json, "VersionListHashCode", info.VersionListHashCode);
    Read(json, "VersionListZipLength", info.VersionListZipLength);
    Read(json, "VersionListZipHashCode", info.VersionListZipHashCode);
}

void to_json(nlohmann::json& json, const VersionInfo& info)
{
    // Every member is written, even one at its default, so reading the result back overwrites all
    // nine members that from_json knows.
    json = {{"ForceGameUpdate", info.ForceGameUpdate},
            {"LatestGameVersion", info.LatestGameVersion},
            {"InternalGameVersion", info.InternalGameVersion},
            {"InternalResourceVersion", info.InternalResourceVersion},
            {"GameUpdateUrl", info.GameUpdateUrl},
            {"VersionListLength", info.VersionListLength},
            {"VersionListHashCode", info.VersionListHashCode},
            {"VersionListZipLength", info.VersionListZipLength},
            {"VersionListZipHashCode", info.VersionListZipHashCode}};
}

}  // namespace Mirova
