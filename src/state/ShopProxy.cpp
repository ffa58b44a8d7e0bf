// ShopProxy: ad counts per shop item and the dressing room's furniture lists.
#include "state/ShopProxy.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/rows/DRShop.h"
#include "platform/engine/Log.h"
#include "state/ItemProxy.h"
#include "state/ModelNumbers.h"
#include "state/StateLookups.h"

namespace Mirova
{

namespace
{
// Keeps two kinds of shop state: ad counts in the stored model, and in-memory lists of pointers to
// dressing-room rows. OnRegister fills the lists, so they are empty before it runs, and the
// pointers need the loaded tables to stay alive. The owned and locked split is not saved here: it
// is worked out from what ItemProxy holds, and UnlockDressingObject changes both sides together.
constexpr std::string_view kWho = "ShopProxy";
}

ShopProxy::ShopProxy(Engine::SettingsStore* settings)
    : ModelProxy<ShopModel>(std::string(kProxyName), SaveNewModel::Yes, settings)
{
}

void ShopProxy::OnRegister()
{
    m_DressingTable = StateLookups::Table<DRDressingRoomObjects>(kWho);
    m_DressClothesTable = StateLookups::Table<DRDressRoomClothes>(kWho);
    // Emptied first so that registering again rebuilds the lists instead of adding every row a
    // second time.
    m_DressClothesList.clear();
    m_UnlockDrsObjectList.clear();
    m_LockDrsObjectList.clear();
    if (m_DressClothesTable != nullptr)
        m_DressClothesList = m_DressClothesTable->GetAllDataRows();
    // The wardrobe list is already filled, so a missing furniture table leaves only the two
    // furniture lists empty.
    if (m_DressingTable == nullptr)
        return;
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    for (const DRDressingRoomObjects& row : *m_DressingTable)
    {
        // Without an item proxy nothing counts as owned, and every row goes to the locked list.
        if (items && items->HasItem(row.Id()))
            m_UnlockDrsObjectList.push_back(&row);
        else
            m_LockDrsObjectList.push_back(&row);
    }
}

ShopInfo* ShopProxy::FindInfo(int itemId)
{
    for (ShopInfo& info : Data().items)
        if (info.itemId == itemId)
            return &info;
    return nullptr;
}

const ShopInfo* ShopProxy::GetItemById(int itemId) const
{
    for (const ShopInfo& info : Data().items)
        if (info.itemId == itemId)
            return &info;
    return nullptr;
}

int ShopProxy::GetItemAdCnt(int itemId) const
{
    const ShopInfo* info = GetItemById(itemId);
    return info ? info->adCnt : 0;
}

void ShopProxy::LookAdForItem(int itemId)
{
    // Only shop items are sold for ads: a record for any other id would be kept for ever.
    const auto* shop = StateLookups::Table<DRShop>(kWho);
    if (shop == nullptr || shop->GetDataRow(itemId) == nullptr)
    {
        Engine::Log::Error(fmt::format("ShopProxy: LookAdForItem({0}): {1}; the ad is not counted", itemId,
                                       shop == nullptr ? std::string("the shop table is not loaded")
                                                       : fmt::format("there is no shop item {0}", itemId)));
        return;
    }
    if (ShopInfo* info = FindInfo(itemId))
        info->adCnt = ModelNumbers::AddWithin(info->adCnt, 1);
    else
        Data().items.push_back(ShopInfo{itemId, 1});
    Save();
}

void ShopProxy::UnlockDressingObject(int id)
{
    if (auto items = StateLookups::Proxy<ItemProxy>(kWho))
        items->AddItem(id, 1, true);
    auto locked = std::find_if(m_LockDrsObjectList.begin(), m_LockDrsObjectList.end(),
                               [id](const DRDressingRoomObjects* row) { return row->Id() == id; });
    // A row that is already owned, or an id with no furniture row, ends here, so a repeated call
    // cannot list the same row twice.
    if (locked == m_LockDrsObjectList.end())
        return;
    // The pointer has to be copied before the erase, which invalidates the iterator.
    m_UnlockDrsObjectList.push_back(*locked);
    m_LockDrsObjectList.erase(locked);
}

}  // namespace Mirova
