// ItemProxy: what the player owns — one record per item id with its count, in the order first
// acquired. Every clothes piece, skin, body, hair, eyes, eyebrows and the currencies are items.
// Stored under "ItemProxy1" as {"items":[{"itemId":..,"count":..}]}. Reads the item table.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "state/ItemModel.h"
#include "state/ModelProxy.h"

namespace Mirova
{

class ItemProxy final : public ModelProxy<ItemModel>
{
public:
    static constexpr std::string_view kProxyName = "ItemProxy1";

    // Reads the stored model (or starts an empty one) and grants every item with a default
    // count the player does not own yet; then saves.
    explicit ItemProxy(Engine::SettingsStore* settings = nullptr);

    void OnRegister() override;

    bool HasItem(int itemId) const;         // a record with count > 0
    const Item* GetItem(int itemId) const;  // the record or null
    int ItemCount(int itemId) const;        // 0 without a record

    // False (nothing changes, nothing saved) when the item table has no such row. Currency items
    // also credit the user's balance (coin item 1, cash item 3).
    bool AddItem(int itemId, int count = 1, bool save = true);
    // AddItem(id, 1, false) for each id in order, then one save.
    void AddItems(std::span<const int> itemIds);
    // False without a table row or a record; the count may go below 0.
    bool UseItem(int itemId, int cnt = 1);

private:
    void GrantDefaultItems();
    Item* FindItem(int itemId);
    // Coin and cash items also move the user's balance (through the registered user proxy).
    void CreditCurrency(int itemId, int count);
};

}  // namespace Mirova
