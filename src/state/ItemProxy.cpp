// ItemProxy: owned items and their counts; currencies are credited to the user's balance.
#include "state/ItemProxy.h"

#include <fmt/format.h>

#include "data/rows/DRItem.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/Enums.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "state/StateLookups.h"
#include "state/UserProxy.h"

namespace Mirova
{

namespace
{

// Keeps owned items as id and count records in the stored model, while the item table decides
// which ids may be added or used. Construction and registration both top up the default items
// through AddItem, which changes the record, passes coin and cash on to the user proxy and saves
// when asked. Lookups scan one vector from the front, so a pointer from GetItem or FindItem holds
// only until AddItem appends a record.
const Framework::DataTable<DRItem>* ItemTables()
{
    return GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DRItem>() : nullptr;
}

const DRItem* ItemRow(int itemId)
{
    const Framework::DataTable<DRItem>* table = ItemTables();
    return table ? table->GetDataRow(itemId) : nullptr;
}

}  // namespace

// The base is told not to save a new model because this constructor ends with its own Save, which
// also covers a run that granted nothing.
ItemProxy::ItemProxy(Engine::SettingsStore* settings)
    : ModelProxy<ItemModel>(std::string(kProxyName), SaveNewModel::No, settings)
{
    GrantDefaultItems();
    Save();
}

void ItemProxy::OnRegister()
{
    GrantDefaultItems();
}

void ItemProxy::GrantDefaultItems()
{
    const Framework::DataTable<DRItem>* table = ItemTables();
    if (table == nullptr)
    {
        Engine::Log::Error("ItemProxy: the item table is not loaded; no default items are granted");
        return;
    }
    // Owning means a count above 0, so a record used down to 0 is topped up again: with
    // DefaultCount 2 it goes from 0 to 2.
    for (const DRItem& row : *table)
        if (row.DefaultCount > 0 && !HasItem(row.Id()))
            AddItem(row.Id(), row.DefaultCount, true);
}

bool ItemProxy::HasItem(int itemId) const
{
    const Item* item = GetItem(itemId);
    return item != nullptr && item->count > 0;
}

const Item* ItemProxy::GetItem(int itemId) const
{
    for (const Item& item : Data().items)
        if (item.itemId == itemId)
            return &item;
    return nullptr;
}

int ItemProxy::ItemCount(int itemId) const
{
    const Item* item = GetItem(itemId);
    return item ? item->count : 0;
}

Item* ItemProxy::FindItem(int itemId)
{
    for (Item& item : Data().items)
        if (item.itemId == itemId)
            return &item;
    return nullptr;
}

bool ItemProxy::AddItem(int itemId, int count, bool save)
{
    // Looked up before anything changes, so a refused id leaves no record behind. A table that is
    // not loaded refuses every id in the same way.
    const DRItem* row = ItemRow(itemId);
    if (row == nullptr)
    {
        Engine::Log::Warning(fmt::format("ItemProxy: item {} is not in the item table; not added", itemId));
        return false;
    }
    if (Item* item = FindItem(itemId))
        item->count += count;
    else
        Data().items.push_back(Item{itemId, count});
    if (row->Type == static_cast<int>(ItemType::Currency))
        CreditCurrency(itemId, count);
    if (save)
        Save();
    return true;
}

// An id without a table row is logged and skipped; the ids after it are still added.
void ItemProxy::AddItems(std::span<const int> itemIds)
{
    for (int id : itemIds)
        AddItem(id, 1, false);
    Save();
}

bool ItemProxy::UseItem(int itemId, int cnt)
{
    if (ItemRow(itemId) == nullptr)
        return false;
    Item* item = FindItem(itemId);
    if (item == nullptr)
        return false;
    // The count is not compared with cnt first: using 5 of 2 leaves -3, after which HasItem is
    // false and ItemCount gives -3. The record itself stays in the list.
    item->count -= cnt;
    Save();
    return true;
}

void ItemProxy::CreditCurrency(int itemId, int count)
{
    // Any other currency item stays a plain record with no balance behind it.
    if (itemId != ItemPropId::Coin && itemId != ItemPropId::Cash)
        return;
    std::shared_ptr<UserProxy> user = StateLookups::Proxy<UserProxy>("ItemProxy");
    if (!user)
    {
        Engine::Log::Error(
            fmt::format("ItemProxy: currency item {} (count {}) is recorded but not credited to "
                        "the balance: the user proxy is not registered",
                        itemId, count));
        return;
    }
    if (itemId == ItemPropId::Coin)
        user->AddCoin(count);
    else
        user->AddCash(count);
}

}  // namespace Mirova
