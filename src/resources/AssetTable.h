// AssetTable: the front that turns an asset id into its AssetInfo by asking the registered
// providers. Depends on IAssetTableProvider and the plain Singleton.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "resources/AssetInfo.h"
#include "resources/IAssetTableProvider.h"
#include "util/Singleton.h"

namespace Mirova
{

// Providers are not owned: a provider must be unregistered before it is destroyed.
// Main thread only. Tests reset it with AssetTable::DestroyInstance().
class AssetTable : public Singleton<AssetTable>
{
public:
    static constexpr std::string_view RESOURCE_PATH = "Assets/GameMain/";
    static constexpr std::string_view RESOURCE_BASE = "Resources";
    static constexpr std::string_view RESOURCE_ASSETS_PATH = "Assets/GameMain/Resources/";

    // Each throws AssetTableError (message text + provider's ToString()) when the provider is
    // already in that list, and std::invalid_argument for a null provider.
    void RegisterProvider(IAssetTableProvider* provider);
    void RegisterReadonlyProvider(IAssetTableProvider* provider);
    // Removes from the writable list, else from the read-only list; throws AssetTableError
    // when the provider is in neither.
    void UnregisterProvider(IAssetTableProvider* provider);
    // Looks at the writable list only.
    bool IsRegisterProvider(const IAssetTableProvider* provider) const;
    bool IsRegisterReadonlyProvider(const IAssetTableProvider* provider) const;
    bool HasAnyProvider() const { return !mProviders.empty() || !mReadonlyProviders.empty(); }

    // Writable providers last-registered first, then read-only ones likewise; the first answer
    // wins. None when no provider knows the id (or none is registered yet).
    std::optional<AssetInfo> AssetInfoByAssetID(int assetId) const;
    // Reloads every provider in the lookup order.
    void Reload();

private:
    friend class Singleton<AssetTable>;
    AssetTable() = default;

    std::vector<IAssetTableProvider*> mProviders;
    std::vector<IAssetTableProvider*> mReadonlyProviders;
    bool mIsRebuilding = false;  // kept for the asset tooling; nothing at run time reads it
};

}  // namespace Mirova
