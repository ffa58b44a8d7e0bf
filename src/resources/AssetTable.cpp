// AssetTable: provider lists and the lookup order over them.
#include "resources/AssetTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "resources/AssetTableError.h"

namespace Mirova
{

namespace
{

using ProviderList = std::vector<IAssetTableProvider*>;

// Compares addresses, so two distinct providers with the same content count as different.
bool Contains(const ProviderList& list, const IAssetTableProvider* provider)
{
    return std::find(list.begin(), list.end(), provider) != list.end();
}

// The null test comes first because the duplicate message calls ToString() on the provider. Both
// throws happen before the append, so a failed call leaves the list unchanged.
void AddOnce(ProviderList& list, IAssetTableProvider* provider, const char* duplicateMessage)
{
    if (provider == nullptr)
        throw std::invalid_argument("AssetTable: a null AssetTableProvider cannot be registered");
    if (Contains(list, provider))
        throw AssetTableError(duplicateMessage + provider->ToString());
    list.push_back(provider);
}

// Erasing keeps the order of the rest, on which lookup precedence depends: [A, B, C] without B is
// [A, C], and C is still asked first.
bool Remove(ProviderList& list, const IAssetTableProvider* provider)
{
    const auto it = std::find(list.begin(), list.end(), provider);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

}  // namespace

void AssetTable::RegisterProvider(IAssetTableProvider* provider)
{
    AddOnce(mProviders, provider, "重複註冊 AssetTableProvider : ");
}

// Checks the read-only list only, so a provider already in the writable list is accepted here.
void AssetTable::RegisterReadonlyProvider(IAssetTableProvider* provider)
{
    AddOnce(mReadonlyProviders, provider, "重複註冊唯讀的 AssetTableProvider : ");
}

void AssetTable::UnregisterProvider(IAssetTableProvider* provider)
{
    // Stops at the first success: a provider in both lists needs two calls to be fully removed.
    if (Remove(mProviders, provider) || Remove(mReadonlyProviders, provider))
        return;
    // Null is never in a list, so it ends up here and must not be dereferenced.
    const std::string name = provider == nullptr ? std::string("null") : provider->ToString();
    throw AssetTableError("取消註冊 AssetTableProvider : " + name + " 但這個提供者尚未註冊");
}

bool AssetTable::IsRegisterProvider(const IAssetTableProvider* provider) const
{
    return Contains(mProviders, provider);
}

bool AssetTable::IsRegisterReadonlyProvider(const IAssetTableProvider* provider) const
{
    return Contains(mReadonlyProviders, provider);
}

std::optional<AssetInfo> AssetTable::AssetInfoByAssetID(int assetId) const
{
    // Pointers avoid copying the lists. With writable [A, B] and read-only [C, D] the order is B,
    // A, D, C.
    for (const ProviderList* list : {&mProviders, &mReadonlyProviders})
    {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
        {
            if (auto info = (*it)->AssetInfoByAssetID(assetId))
                return info;
        }
    }
    return std::nullopt;
}

void AssetTable::Reload()
{
    // Copies, so a provider that unregisters itself while reloading cannot break the walk.
    const ProviderList writable = mProviders;
    // A provider unregistered during the walk is still called from the copy, so it must not be
    // destroyed until Reload returns.
    const ProviderList readonly = mReadonlyProviders;
    for (const ProviderList* list : {&writable, &readonly})
    {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            (*it)->Reload();
    }
}

}  // namespace Mirova
