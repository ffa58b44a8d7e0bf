// The records of two remote-configuration values: the diversion entrance (DiversionData, the
// shape of "kDiversion") and the rating prompt (ScoreConfigData, the shape of
// "kEvaluationShouldShow"). Each has an "ios" and an "android" entry; the game reads only the
// android one. Depends on nlohmann-json.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Mirova
{

struct DiversionShouldShowData
{
    bool should_show = false;
    std::string deeplink;   // the store or deep link to open
    std::string videolink;  // the promotional video's address
    std::string appname;
    std::string country;  // a country code such as "US", or "ALL"
    std::string pkgName;
    bool operator==(const DiversionShouldShowData&) const = default;
};

struct DiversionData
{
    DiversionShouldShowData ios;
    DiversionShouldShowData android;
    bool operator==(const DiversionData&) const = default;

    const std::string& Deeplink() const { return android.deeplink; }
    const std::string& Videolink() const { return android.videolink; }
    const std::string& AppName() const { return android.appname; }
    const std::string& country() const { return android.country; }
    const std::string& PkgName() const { return android.pkgName; }
    // The android entry's should_show, its country "ALL" or the device's, and then the player in
    // the diversion-entrance group. The group is asked (which triggers its test) only when the
    // first two hold.
    bool ShouldShow() const;

    // The built-in value of "kDiversion".
    static constexpr std::string_view kDefaultText =
        R"({"ios":{"should_show":false,"deeplink":"","videolink":"","appname":"","country":"US"},)"
        R"("android":{"should_show":false,"deeplink":"","videolink":"","appname":"","country":"US"}})";
    // A JSON object whose "ios" and "android" members, where present, are objects whose members,
    // where present, have the types above (absent ones keep their defaults). Anything else answers
    // none with the reason in `error`.
    static std::optional<DiversionData> Parse(std::string_view text, std::string& error);
    // Compact JSON with every member.
    std::string ToText() const;
};

struct ScoreShouldShowData
{
    int version = 0;
    bool should_show = false;
    bool operator==(const ScoreShouldShowData&) const = default;
};

struct ScoreConfigData
{
    ScoreShouldShowData ios;
    ScoreShouldShowData android;
    bool operator==(const ScoreConfigData&) const = default;

    // The built-in value of "kEvaluationShouldShow".
    static constexpr std::string_view kDefaultText =
        R"({"ios":{"version":0,"should_show":false},"android":{"version":0,"should_show":false}})";
    // Same rules as DiversionData::Parse.
    static std::optional<ScoreConfigData> Parse(std::string_view text, std::string& error);
};

}  // namespace Mirova
