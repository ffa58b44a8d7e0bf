// ShopUI: categories, tiles, and buying, unlocking and wearing the tile looked at.
#include "shop/ShopUI.h"

#include <any>
#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRShop.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "shell/ProcedureBase.h"
#include "shop/ShopCell.h"
#include "shop/ShopItemData.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/ShopProxy.h"
#include "state/ThemeProxy.h"
#include "state/UserProxy.h"
#include "ui/PageView.h"
#include "ui/SpriteAtlasManager.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{
// The first three are localization keys, not texts: BtnStyle looks up the first two, and
// UnLockType passes the third the level to show.
constexpr const char* kSelectKey = "56";
constexpr const char* kSelectedKey = "57";
constexpr const char* kLevelKey = "13";
constexpr const char* kSelectSprite = "btn1_56";
constexpr const char* kSelectedSprite = "btn2_56";
// The two layouts come out almost equally wide: three columns of 94 with two gaps of 12 make 306,
// four skin columns of 68 with three gaps make 308. Change a size and its column count together.
constexpr Engine::Vector2 kCellSize{94, 94};
constexpr Engine::Vector2 kSkinCellSize{68, 68};
constexpr Engine::Vector2 kSpacing{12, 12};
constexpr int kColumns = 3;
constexpr int kSkinColumns = 4;

int PlayerLevel()
{
    // Level 1 stands in when there is no user proxy, so the analytics calls still get a number.
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

void SetShown(Engine::SceneObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetText(Engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

std::string Localized(const char* key)
{
    const auto* localization = UIExtension::FindService(GameEntry::Localization);
    // Without the localization service the key itself is shown.
    return localization ? localization->GetString(key) : std::string(key);
}

std::string_view AdPlacement(ItemType type)
{
    switch (type)
    {
        case ItemType::Skin:
            return AdsTuKey::walk_shop_character_unlock_R;
        case ItemType::Body:
            return AdsTuKey::walk_shop_skin_unlock_R;
        default:
            return AdsTuKey::walk_shop_outfit_unlock_R;
    }
}
}  // namespace

ShopUI::ShopUI()
{
    RegisterClick("OnClickClose", [this] { OnClickClose(); });
    RegisterClick("OnClickBuy", [this] { OnClickBuy(); });
    RegisterClick("OnClickAD", [this] { OnClickAD(); });
    RegisterClick("OnClickSelect", [this] { OnClickSelect(); });
}

void ShopUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("shopCell", shopCell);
    v.Field("shopCellForSkin", shopCellForSkin);
    v.Field("m_grid", m_grid);
    v.Field("btnToggle", btnToggle);
    v.Field("pageView", pageView);
    v.Field("colliderMask", colliderMask);
    v.Field("btnAd", btnAd);
    v.Field("btnBuy", btnBuy);
    v.Field("btnSelect", btnSelect);
    v.Field("btnLocked", btnLocked);
    v.Field("selectedImg", selectedImg);
    v.Field("selectedText", selectedText);
    v.Field("unlockLevel", unlockLevel);
    v.Field("adText", adText);
    v.Field("coinText", coinText);
}

// Ties the order of btnToggle in the template to the item kinds, so moving a toggle there means
// changing this switch. An index outside 0 to 4 gives clothes, and so does the -1 that OnClose
// leaves in m_selectType.
ItemType ShopUI::ToggleToItem(int index)
{
    switch (index)
    {
        case 0:
            return ItemType::Hair;
        case 1:
            return ItemType::Eyebrow;
        case 2:
            return ItemType::Body;
        case 3:
            return ItemType::Skin;
        case 4:
            return ItemType::Eye;
        default:
            return ItemType::Clothes;
    }
}

void ShopUI::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    Engine::SceneObject* grid = m_grid.Get() ? &m_grid.Get()->GetSceneObject() : nullptr;
    if (!grid)
        Engine::Log::Error("ShopUI: the template has no grid (m_grid); the shop shows no tiles.");
    // Both lists put their tiles under the same grid and differ in the tile template, which is why
    // SwitchToggle empties both before it fills one.
    m_pageSlotList.Init(shopCell.Get(), grid, false);
    m_pageSlotListForSkin.Init(shopCellForSkin.Get(), grid, false);
    if (PageView* pages = pageView.Get())
        pages->OnPageChanged = [this](int page) { m_pageIndex = page; };
    for (std::size_t i = 0; i < btnToggle.size(); ++i)
        if (Engine::Toggle* toggle = btnToggle[i].Get())
        {
            // Each listener needs its own copy of the index, as the loop variable is gone by the
            // time a toggle changes.
            const int index = static_cast<int>(i);
            toggle->onValueChanged.AddListener(
                Engine::Delegate<void(bool)>([this, index](bool on) { SetEveryToggle(on, index); }));
        }
}

void ShopUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    CPAdManager::hideBannerAD();
    // The marks are cleared by hand because SetEveryToggle(true, 0) lights the first one and
    // leaves the others as they were at the last closing.
    for (std::size_t i = 0; i < btnToggle.size(); ++i)
        SetCheckMarkAlpha(static_cast<int>(i), 0);
    SetShown(colliderMask.Get(), false);
    m_pageIndex = 0;
    // The first category is built by a direct call, and its toggle is then switched on without
    // notifying. A notifying change would come back through the listener and build and log the
    // category a second time.
    SetEveryToggle(true, 0);
    if (!btnToggle.empty())
        if (Engine::Toggle* first = btnToggle.front().Get())
            first->SetIsOnWithoutNotify(true);
    AddEventListener(Constant::Event::ShopUIRefresh, EventDelegate::Bind(this, &ShopUI::OnShopUIRefresh));
}

void ShopUI::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Brings back the banner that OnOpen hid, except when the game is shutting down.
    if (!isShutdown)
        CPAdManager::showBannerAD(AdsTuKey::walk_level_banner_M);
    m_selectType = -1;
    // With no tile looked at, LookedAt returns null, so an ad reward that arrives after closing
    // grants nothing.
    m_SelectedShopCell.Reset(nullptr);
}

void ShopUI::OnShopUIRefresh(const EventArgs& args)
{
    // The argument says whether the rebuild should look at the worn tile again. The pointer form
    // of any_cast yields null for another type, which leads to the warning instead of an
    // exception.
    const bool* jumpStart = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
    if (!jumpStart)
    {
        Engine::Log::Warning("ShopUI: ShopUIRefresh without a bool as its first argument; nothing rebuilt.");
        return;
    }
    SwitchToggle(*jumpStart);
}

void ShopUI::SetCheckMarkAlpha(int index, float alpha)
{
    if (index < 0 || index >= static_cast<int>(btnToggle.size()))
        return;
    Engine::Toggle* toggle = btnToggle[static_cast<std::size_t>(index)].Get();
    Engine::Graphic* mark = toggle ? toggle->GetGraphic() : nullptr;
    if (!mark)
        return;
    // The alpha goes to the graphics gathered under the mark's object, so a mark made of several
    // pictures shows and hides as one.
    std::vector<Engine::Graphic*> graphics;
    mark->GetSceneObject().GetComponentsInChildren<Engine::Graphic>(graphics, true);
    for (Engine::Graphic* graphic : graphics)
        graphic->SetAlpha(alpha);
}

void ShopUI::SetEveryToggle(bool on, int index)
{
    // A toggle going off only loses its mark; the rebuild belongs to the one going on, so a change
    // of category fills the grid once.
    if (!on)
    {
        SetCheckMarkAlpha(index, 0);
        return;
    }
    // Has to be set before SwitchToggle, which reads it to choose the kind of item to load.
    m_selectType = index;
    m_pageIndex = 0;
    SwitchToggle(true);
    SetCheckMarkAlpha(index, 1);
    TLog::shop_part_click(PlayerLevel(), static_cast<int>(ToggleToItem(index)));
}

SlotList<ShopCell>& ShopUI::ActiveSlotList()
{
    return UsesSkinCells() ? m_pageSlotListForSkin : m_pageSlotList;
}

const SlotList<ShopCell>& ShopUI::ActiveSlots() const
{
    return UsesSkinCells() ? m_pageSlotListForSkin : m_pageSlotList;
}

// Rebuilds the grid for m_selectType: fetches the entries, clears what the last category left,
// fits the grid to the tile size and gives each entry a tile. With jumpStart the tiles that come
// up switched on are also looked at, which brings up their action buttons; without it nothing is
// looked at and the buttons stay hidden.
void ShopUI::SwitchToggle(bool jumpStart)
{
    const UserProxy* user = ProxyManager::UserProxy();
    if (!user)
        Engine::Log::Error("ShopUI: no user proxy; the category is empty.");
    m_AllOfTypeShop = user ? user->GetShopItemDataByType(ToggleToItem(m_selectType))
                           : std::vector<std::shared_ptr<ShopItemData>>();
    // Both lists are emptied, since the last category may have used the other kind of tile and
    // would leave its tiles in the shared grid.
    m_pageSlotList.SetCount(0);
    m_pageSlotListForSkin.SetCount(0);
    // Dropped before the slots are filled again; otherwise LookedAt could answer with a tile of
    // the previous category and a buy would go to the wrong item.
    m_SelectedShopCell.Reset(nullptr);
    HideActionButtons();
    if (Engine::GridLayoutGroup* grid = m_grid.Get())
    {
        grid->SetCellSize(UsesSkinCells() ? kSkinCellSize : kCellSize);
        grid->SetSpacing(kSpacing);
        grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount,
                            UsesSkinCells() ? kSkinColumns : kColumns);
    }
    SlotList<ShopCell>& slots = ActiveSlotList();
    slots.SetCount(static_cast<int>(m_AllOfTypeShop.size()));
    for (std::size_t i = 0; i < m_AllOfTypeShop.size(); ++i)
    {
        ShopCell* tile = slots.GetSlot(static_cast<int>(i));
        if (!tile)
            continue;
        const auto& entry = m_AllOfTypeShop[i];
        // An entry without rows still gets a tile, named by its position: a first row with Id 305
        // gives "item305", an empty third entry "entry2".
        const DRShop* row = entry && !entry->shopItems.empty() ? entry->shopItems.front() : nullptr;
        // Named by item, so that the console and tests can tap one by its path.
        tile->GetSceneObject().SetName(row ? fmt::format("item{0}", row->Id()) : fmt::format("entry{0}", i));
        // The handlers are assigned, not added, so a slot filled again still reports a tap once.
        tile->onSelected = [this](ShopCell& cell, bool fromClick) { SelectedCell(cell, fromClick); };
        tile->disableAllToggle = [this] { DisableAllToggle(); };
        tile->SetData(entry);
        // The toggle state is valid only after SetData, which sets it from the entry's Selected.
        if (jumpStart && tile->toggle())
            SelectedCell(*tile, false);
    }
}

void ShopUI::DisableAllToggle()
{
    // Counts on slot i holding entry i, as SwitchToggle laid them out.
    SlotList<ShopCell>& slots = ActiveSlotList();
    for (int i = 0; i < static_cast<int>(m_AllOfTypeShop.size()); ++i)
        if (ShopCell* tile = slots.GetSlot(i))
            tile->SetToggle(false);
}

// Buying, ads, wearing and logging all find their entry here, so they act on the tile looked at
// when they run. Null means no tile is looked at, or that the tile holds no entry.
const ShopItemData* ShopUI::LookedAt() const
{
    const ShopCell* cell = m_SelectedShopCell.Get();
    return cell ? cell->data().get() : nullptr;
}

void ShopUI::HideActionButtons()
{
    SetShown(btnAd.Get(), false);
    SetShown(btnBuy.Get(), false);
    SetShown(btnSelect.Get(), false);
    SetShown(btnLocked.Get(), false);
}

void ShopUI::SelectedCell(ShopCell& cell, bool /*fromClick*/)
{
    // Stored before anything else, because UnLockType and CheckSelectedForLR take their entry from
    // LookedAt and not from the argument.
    m_SelectedShopCell.Reset(&cell);
    HideActionButtons();
    const ShopItemData* entry = cell.data().get();
    if (!entry)
        return;
    switch (entry->shopItemType)
    {
        case ItemType::Body:
            // A body not yet owned shows its price; an owned one falls through to the select
            // button that skins and eyebrows get without an ownership test.
            if (!entry->IsUnlock())
            {
                UnLockType(entry->CostType());
                break;
            }
            [[fallthrough]];
        case ItemType::Skin:
        case ItemType::Eyebrow:
            SetShown(btnSelect.Get(), true);
            BtnStyle(entry->Selected());
            break;
        case ItemType::Hair:
        case ItemType::Eye:
            // A level-priced entry the player does not own shows only its lock.
            if (entry->IsUnLockShow())
            {
                UnLockType(entry->CostType());
                // Must follow UnLockType: for an owned entry it hides the price button just shown
                // and puts the select button in its place.
                CheckSelectedForLR();
            }
            break;
        default:
            break;
    }
}

// Shows the one control that fits the price and fills in its text. It hides nothing itself, so a
// caller changing tiles has to call HideActionButtons first.
void ShopUI::UnLockType(int costType)
{
    const ShopItemData* entry = LookedAt();
    if (!entry)
        return;
    switch (static_cast<ClothesCostType>(costType))
    {
        case ClothesCostType::Coin:
            SetShown(btnBuy.Get(), true);
            SetText(coinText.Get(), std::to_string(entry->CostValue()));
            break;
        case ClothesCostType::Level:
        {
            SetShown(btnLocked.Get(), true);
            const auto* localization = UIExtension::FindService(GameEntry::Localization);
            // Without localization the bare level number is shown.
            SetText(unlockLevel.Get(), localization ? localization->GetString(kLevelKey, entry->CostValue())
                                                    : std::to_string(entry->CostValue()));
            break;
        }
        case ClothesCostType::Ad:
        {
            SetShown(btnAd.Get(), true);
            const ShopProxy* shop = ProxyManager::ShopProxy();
            const DRShop* row = entry->SelectShop();
            // Ads watched so far out of those needed: one of three reads "1/3". Without a shop
            // proxy the count shows as 0.
            const int watched = shop && row ? shop->GetItemAdCnt(row->Id()) : 0;
            SetText(adText.Get(), fmt::format("{0}/{1}", watched, entry->CostValue()));
            break;
        }
        default:
            break;
    }
}

void ShopUI::CheckSelectedForLR()
{
    const ShopItemData* entry = LookedAt();
    // An entry not owned is left alone, so the price button already on show stays.
    if (!entry || !entry->HasItem())
        return;
    HideActionButtons();
    SetShown(btnSelect.Get(), true);
    if (entry->shopItemType == ItemType::Clothes)
    {
        // Clothes ask the theme proxy, because ShopItemData::Selected only knows the default
        // outfit for them; the outfit chosen for this theme would otherwise not show as selected.
        const ThemeProxy* themes = ProxyManager::ThemeProxy();
        const DRShop* row = entry->SelectShop();
        BtnStyle(themes && row && themes->IsSelectingClothes(row->Id(), entry->theme));
    }
    else
        BtnStyle(entry->Selected());
}

void ShopUI::BtnStyle(bool selected)
{
    SetText(selectedText.Get(), Localized(selected ? kSelectedKey : kSelectKey));
    if (Engine::Image* image = selectedImg.Get())
        SpriteAtlasManager::Instance().SetSprite(*image, AtlasID::Main,
                                                 selected ? kSelectedSprite : kSelectSprite);
}

void ShopUI::OnClickBuy()
{
    const ShopItemData* entry = LookedAt();
    const DRShop* row = entry ? entry->SelectShop() : nullptr;
    UserProxy* user = ProxyManager::UserProxy();
    ItemProxy* items = ProxyManager::ItemProxy();
    if (!row || !user || !items)
    {
        Engine::Log::Warning("ShopUI: buy without a tile looked at or without the proxies; nothing bought.");
        return;
    }
    const int cost = row->CostValue;
    // The exact price is enough: at a cost of 200, 200 coins buy and leave 0, while 199 bring up
    // the toast and change nothing.
    if (user->Coin() < cost)
    {
        OpenToast(NotEnoughCoins);
        return;
    }
    user->AddCoin(-cost);
    items->AddItem(row->Id(), 1, true);
    // The order matters: the item is added first, then worn, and only then are the buttons redone,
    // so that CheckSelectedForLR finds it both owned and selected.
    OnClickSelect();
    CheckSelectedForLR();
    LogChoose();
}

void ShopUI::OpenToast(const std::string& message)
{
    if (!GameEntry::UI)
    {
        Engine::Log::Warning("ShopUI: no UI service for the toast '" + message + "'.");
        return;
    }
    UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::GlobalToast, std::any(message), false);
}

void ShopUI::OnClickAD()
{
    const ShopItemData* entry = LookedAt();
    if (!entry || !entry->SelectShop())
        return;
    // The callback may run after the form is gone, so it holds a Ref and asks it for the form when
    // the reward comes.
    Engine::Ref<ShopUI> self(this);
    CPAdManager::ShowRewardedAD(AdPlacement(entry->shopItemType), {}, {}, {},
                                [self](const std::string&, const AdReward&)
                                {
                                    if (ShopUI* shop = self.Get())
                                        shop->OnAdReward();
                                });
}

void ShopUI::OnAdReward()
{
    // The form may have closed, or another tile been looked at, while the ad played: the reward
    // goes to the tile looked at now, as the player sees it.
    const ShopItemData* entry = LookedAt();
    const DRShop* row = entry ? entry->SelectShop() : nullptr;
    if (!row)
    {
        Engine::Log::Warning("ShopUI: an ad reward with no tile looked at; nothing granted.");
        return;
    }
    // A cost of 0 or 1 needs just this ad, so it is granted without touching the counter. At a
    // cost of 3, the first two ads bring the text to "1/3" and "2/3", and the third reaches 3 and
    // grants the item.
    if (entry->CostValue() < 2)
        Grant();
    else if (ShopProxy* shop = ProxyManager::ShopProxy())
    {
        // Counted before the comparison, so that the ad just watched is included.
        shop->LookAdForItem(row->Id());
        if (shop->GetItemAdCnt(row->Id()) < entry->CostValue())
            UnLockType(entry->CostType());
        else
            Grant();
    }
    else
        Engine::Log::Error("ShopUI: no shop proxy; the ad is not counted.");
    // Runs for each reward that finds a row, so an ad that only adds progress is logged as well as
    // one that grants the item.
    LogChoose();
    EventManager::Instance().NotifyEvent(Constant::Event::ItemCountChange);
}

// The ad's counterpart to the last steps of OnClickBuy: add, wear, redo the buttons, with no coins
// taken. Logging is left to OnAdReward, which does it on its other paths too.
void ShopUI::Grant()
{
    const ShopItemData* entry = LookedAt();
    const DRShop* row = entry ? entry->SelectShop() : nullptr;
    ItemProxy* items = ProxyManager::ItemProxy();
    if (!row || !items)
        return;
    items->AddItem(row->Id(), 1, true);
    OnClickSelect();
    CheckSelectedForLR();
}

void ShopUI::LogChoose() const
{
    const ShopItemData* entry = LookedAt();
    const DRShop* row = entry ? entry->SelectShop() : nullptr;
    // Also guards the use of entry below, as a row can only come from an entry.
    if (!row)
        return;
    TLog::character_choose(static_cast<int>(entry->shopItemType), PlayerLevel(), std::to_string(row->Id()),
                           entry->CostType());
}

void ShopUI::OnClickSelect()
{
    const ShopItemData* entry = LookedAt();
    if (!entry || entry->shopItems.empty())
        return;
    BtnStyle(true);
    UserProxy* user = ProxyManager::UserProxy();
    if (!user)
    {
        Engine::Log::Error("ShopUI: no user proxy; the choice is not stored.");
        return;
    }
    // Kinds other than clothes are worn by their first row, the same one Selected compares with;
    // clothes use the row looked at.
    const int first = entry->shopItems.front()->Id();
    switch (entry->shopItemType)
    {
        case ItemType::Skin:
            user->SetSelectingSkin(first);
            break;
        case ItemType::Body:
            user->SetSelectingBody(first);
            break;
        case ItemType::Eyebrow:
            user->SetSelectingEyebrow(first);
            break;
        case ItemType::Eye:
            user->SetSelectingEye(first);
            break;
        case ItemType::Hair:
            user->SetSelectingHair(first);
            break;
        case ItemType::Clothes:
            // Stored per theme, which is where CheckShopIndex later finds the row to show.
            if (ThemeProxy* themes = ProxyManager::ThemeProxy(); themes && entry->SelectShop())
                themes->SelectClothes(entry->SelectShop()->Id(), entry->theme);
            break;
        default:
            break;
    }
    // The model on the runway behind the shop wears the choice at once.
    if (const PlayerManager* level = PlayerManager::Instance())
        if (Player* player = level->currentPlayer())
            player->WearSelected();
}

void ShopUI::OnClickClose()
{
    Close(true);
    // Null when there is no procedure component, no current procedure, or one that is not a
    // ProcedureBase; in each case the form still closes but no scene is switched.
    auto* procedure = GameEntry::Procedure
                          ? dynamic_cast<ProcedureBase*>(GameEntry::Procedure->GetCurrentProcedure())
                          : nullptr;
    if (!procedure)
    {
        Engine::Log::Warning("ShopUI: no current procedure; the catwalk scene is not loaded again.");
        return;
    }
    procedure->SwitchScene(Constant::Config::SceneCatwalk, false);
}

}  // namespace Mirova
