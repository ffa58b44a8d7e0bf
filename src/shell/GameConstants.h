// The small constant classes beside Constant: currency item ids, sprite-atlas ids, the theme
// channel name and fixed dictionary keys. Standard library only.
#pragma once

#include <string_view>

namespace Mirova
{

// Ids of the currency items.
struct ItemPropId
{
    static constexpr int Coin = 1;
    static constexpr int Diamond = 2;
    static constexpr int Cash = 3;
};

// Asset ids of the sprite atlases.
struct AtlasID
{
    static constexpr int Setting = 40001;
    static constexpr int Launch = 40002;
    static constexpr int Main = 40003;
    static constexpr int Clothes = 40005;
    static constexpr int Shop = 40006;
    static constexpr int Rank = 40007;
    static constexpr int NewReward = 40008;
    static constexpr int Scratch = 40009;
    static constexpr int Dressing = 40010;
    static constexpr int Body = 40011;     // the models' paper-doll sprites
    static constexpr int World = 40012;    // runway, stations, backdrops, signs, effects
    static constexpr int Country = 40013;  // the leaderboard's flags, one per country id in name order
};

// Theme channels that themed images and texts register with.
struct ThemeName
{
    static constexpr std::string_view Scene = "Scene";
};

// Dictionary keys used directly by code.
struct TextKey
{
    static constexpr std::string_view Text_Get = "24";
    static constexpr std::string_view Text_NoThanks = "144";
};

}  // namespace Mirova
