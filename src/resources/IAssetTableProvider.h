// IAssetTableProvider: a source of asset-table rows that AssetTable consults by asset id.
// Depends on AssetInfo only.
#pragma once

#include <optional>
#include <string>

#include "resources/AssetInfo.h"

namespace Mirova
{

class IAssetTableProvider
{
public:
    virtual ~IAssetTableProvider() = default;

    // None for an id the provider does not know (not an error).
    virtual std::optional<AssetInfo> AssetInfoByAssetID(int assetId) = 0;
    virtual int CountOfAssetInfo() const = 0;
    virtual void Reload() = 0;
    // How the provider names itself in registration errors.
    virtual std::string ToString() const { return "IAssetTableProvider"; }
};

}  // namespace Mirova
