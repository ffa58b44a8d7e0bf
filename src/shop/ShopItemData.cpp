// ShopItemData: what the shop shows for one entry, read from the tables and the proxies.
#include "shop/ShopItemData.h"

#include <algorithm>
#include <optional>

#include "data/rows/DRItem.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRTheme.h"
#include "state/ItemProxy.h"
#include "state/StateLookups.h"
#include "state/ThemeProxy.h"
#include "state/UserProxy.h"

namespace Mirova
{

namespace
{

constexpr std::string_view kWho = "ShopItemData";
constexpr int kDefaultOutfitItem = 102;

const DRItem* ItemRow(int itemId)
{
    const auto* items = StateLookups::Table<DRItem>(kWho);
    return items ? items->GetDataRow(itemId) : nullptr;
}

// A missing proxy or row counts as not owned, so callers need no null checks of their own.
bool Owns(const ItemProxy* items, const DRShop* row)
{
    return items != nullptr && row != nullptr && items->HasItem(row->Id());
}

}  // namespace

ShopItemData::ShopItemData(int theme_, ItemType shopItemType_) : theme(theme_), shopItemType(shopItemType_) {}

void ShopItemData::SetShopIndex(int index)
{
    // With three rows, 5 becomes 2 and -1 becomes 0. An empty entry gives last = -1, which
    // std::clamp must not get as an upper bound below the lower one.
    const int last = static_cast<int>(shopItems.size()) - 1;
    m_ShopIndex = last < 0 ? 0 : std::clamp(index, 0, last);
}

const DRTheme* ShopItemData::dRTheme() const
{
    // The lookup counts as done once the theme table was there, even if it held no such row; while
    // the table is missing, the next call tries again. Moving the index later does not renew the
    // kept row.
    if (!m_DRThemeLooked && shopItemType == ItemType::Clothes)
    {
        if (const DRShop* row = SelectShop())
        {
            const auto* themes = StateLookups::Table<DRTheme>(kWho);
            m_DRTheme = themes ? themes->GetDataRow(row->BelongTheme) : nullptr;
            m_DRThemeLooked = themes != nullptr;
        }
    }
    return m_DRTheme;
}

const DRShop* ShopItemData::SelectShop() const
{
    if (shopItems.empty())
        return nullptr;
    // Clamped again because shopItems is public and may have shrunk since the index was set.
    return shopItems[static_cast<std::size_t>(
        std::clamp(m_ShopIndex, 0, static_cast<int>(shopItems.size()) - 1))];
}

int ShopItemData::CostType() const
{
    const DRShop* row = SelectShop();
    return row ? row->CostType : 0;
}

int ShopItemData::CostValue() const
{
    const DRShop* row = SelectShop();
    return row ? row->CostValue : 0;
}

bool ShopItemData::HasItem() const
{
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    return Owns(items.get(), SelectShop());
}

bool ShopItemData::IsUnlock() const
{
    // Needed for clothes: std::all_of is true for an empty range, so an entry without rows would
    // count as owned.
    if (shopItems.empty())
        return false;
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    if (shopItemType == ItemType::Clothes)
        return std::all_of(shopItems.begin(), shopItems.end(),
                           [&items](const DRShop* row) { return Owns(items.get(), row); });
    return Owns(items.get(), shopItems.front());
}

bool ShopItemData::IsUnLockShow() const
{
    const int cost = CostType();
    // CostType also returns 0 for an empty entry, so the row is checked to keep that 0 from
    // passing for a real price kind.
    if (SelectShop() != nullptr &&
        (cost == static_cast<int>(ClothesCostType::Ad) || cost == static_cast<int>(ClothesCostType::Coin)))
        return true;
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    // One owned row is enough here, while IsUnlock wants every row of a clothes entry: with one of
    // three level-priced outfits owned, this is true and IsUnlock false.
    return std::any_of(shopItems.begin(), shopItems.end(),
                       [&items](const DRShop* row) { return Owns(items.get(), row); });
}

std::string ShopItemData::IconName() const
{
    if (shopItems.empty())
        return {};
    // A shop row's Id is also the key into the item table.
    const DRItem* item = ItemRow(shopItems.front()->Id());
    return item ? item->IconName : std::string();
}

int ShopItemData::TextureAssetId() const
{
    if (shopItemType == ItemType::Clothes)
    {
        const DRTheme* row = dRTheme();
        return row ? row->ShopIconAssetId : 0;
    }
    if (shopItems.empty())
        return 0;
    const DRItem* item = ItemRow(shopItems.front()->Id());
    return item ? item->AssetId : 0;
}

bool ShopItemData::Selected() const
{
    if (shopItems.empty())
        return false;
    const int first = shopItems.front()->Id();
    // Answered before the user proxy is asked, so clothes do not depend on it.
    if (shopItemType == ItemType::Clothes)
        return first == kDefaultOutfitItem;
    auto user = StateLookups::Proxy<UserProxy>(kWho);
    if (!user)
        return false;
    switch (shopItemType)
    {
        case ItemType::Skin:
            return user->SelectingSkin() == first;
        case ItemType::Body:
            return user->SelectingBody() == first;
        case ItemType::Eyebrow:
            return user->SelectingEyebrow() == first;
        case ItemType::Hair:
            return user->SelectingHair() == first;
        case ItemType::Eye:
            return user->SelectingEye() == first;
        default:
            return false;
    }
}

void ShopItemData::CheckShopIndex()
{
    if (shopItemType != ItemType::Clothes)
    {
        SetShopIndex(0);
        return;
    }
    int index = 0;
    // Without the proxy, a choice or a matching row, the index stays 0. With rows 201, 202 and 203
    // and 203 chosen, it becomes 2.
    if (auto themes = StateLookups::Proxy<ThemeProxy>(kWho))
        if (std::optional<ThemeSelectedClothes> selected = themes->GetSelected(theme))
        {
            auto found =
                std::find_if(shopItems.begin(), shopItems.end(),
                             [&selected](const DRShop* row) { return row->Id() == selected->clothId; });
            if (found != shopItems.end())
                index = static_cast<int>(found - shopItems.begin());
        }
    SetShopIndex(index);
}

}  // namespace Mirova
