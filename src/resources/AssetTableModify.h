// AssetTableModify: one change recorded by the asset tooling (a file added, moved or removed
// between two table builds). Plain data; the game never reads it at run time.
#pragma once

#include <string>

namespace Mirova
{

struct AssetTableModify
{
    int ModifyType = 0;  // the tooling's change kind
    std::string PathA;   // the path before the change
    std::string PathB;   // the path after it (empty when the file went away)
};

}  // namespace Mirova
