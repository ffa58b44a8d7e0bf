// ShopItemData: one shop entry — the shop rows of one theme (themed clothes) or a single row —
// with the row being looked at and what the shop screens show for it. Ownership, ad progress
// and the worn choice are read from the proxies each time.
#pragma once

#include <string>
#include <vector>

#include "shell/Enums.h"

namespace Mirova
{

class DRShop;
class DRTheme;

class ShopItemData
{
public:
    ShopItemData() = default;
    ShopItemData(int theme, ItemType shopItemType);

    int theme = -1;  // -1: none
    ItemType shopItemType = ItemType::Clothes;
    std::vector<const DRShop*> shopItems;  // rows of the loaded shop table

    int shopIndex() const { return m_ShopIndex; }
    // Kept within 0 .. count - 1 (0 for an empty entry).
    void SetShopIndex(int index);

    // The theme row of the selected row's BelongTheme, clothes only; looked up once, then kept.
    const DRTheme* dRTheme() const;

    // The row looked at; null for an empty entry.
    const DRShop* SelectShop() const;
    // The selected row's cost type (ClothesCostType) and value; 0 for an empty entry.
    int CostType() const;
    int CostValue() const;
    // The player owns the selected row's item.
    bool HasItem() const;
    // Clothes: every row owned; other kinds: the first row owned. False for an empty entry.
    bool IsUnlock() const;
    // True for coin and ad prices; otherwise whether any row is owned.
    bool IsUnLockShow() const;
    // The item table's IconName of the first row ("" for an empty entry).
    std::string IconName() const;
    // Clothes: the theme's ShopIconAssetId; others: the first row's item AssetId; 0 when unknown.
    int TextureAssetId() const;
    // The user's selection for the kind is the first row (skin, body, eyebrow, hair, eyes); a
    // clothes entry counts as worn only when its first row is item 102, the outfit the shop
    // treats as worn by default; other kinds false.
    bool Selected() const;
    // Clothes: the row of the theme's chosen outfit (0 when none matches); others: 0.
    void CheckShopIndex();

private:
    int m_ShopIndex = 0;
    mutable const DRTheme* m_DRTheme = nullptr;
    mutable bool m_DRThemeLooked = false;
};

}  // namespace Mirova
