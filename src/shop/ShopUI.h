// ShopUI (form ShopUI, 10008): the shop. One category of body-part entries at a time (hair,
// eyebrows, body, skin, eyes, by the category toggles of the template; further toggles show the
// outfits), a grid of tiles, and under it the one action the tile looked at offers: buy with
// coins, watch rewarded ads (progress counted per item), the level that unlocks it, or select
// (wear) it. Selecting stores the choice in the user proxy and dresses the catwalk model at once.
// Closing switches the game to the catwalk scene. Opened with no user data; while open it listens
// to ShopUIRefresh (208, a bool: jumpStart). Depends on GuiForm, ShopCell, ShopItemData, the
// user, item, shop and theme proxies, the ad manager, the analytics events and the level
// controller.
//
// Template fields: shopCell, shopCellForSkin (tile templates, kept outside the grid), m_grid,
// btnToggle (the category toggles, in order), pageView, colliderMask, btnAd, btnBuy, btnSelect,
// btnLocked, selectedImg, selectedText, unlockLevel, adText, coinText.
// Buttons: "OnClickClose", "OnClickBuy", "OnClickAD", "OnClickSelect".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "shell/Enums.h"
#include "shell/EventEntity.h"
#include "ui/GuiForm.h"
#include "util/SlotList.h"

namespace Engine
{
class GridLayoutGroup;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Mirova
{

class PageView;
class ShopCell;
class ShopItemData;

class ShopUI final : public GuiForm
{
    MIROVA_COMPONENT(ShopUI)

public:
    static constexpr const char* NotEnoughCoins = "Not Enough Coins!";
    static constexpr int SkinToggle = 3;
    static constexpr int EyeToggle = 4;

    ShopUI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // 0 hair, 1 eyebrows, 2 body, 3 skin, 4 eyes; any other index the outfits.
    static ItemType ToggleToItem(int index);

    void SetEveryToggle(bool on, int index);
    // Rebuilds the grid for the active category; with jumpStart the worn entry's tile becomes
    // the one looked at.
    void SwitchToggle(bool jumpStart = true);
    void SelectedCell(ShopCell& cell, bool fromClick = false);
    void DisableAllToggle();
    void UnLockType(int costType);
    void CheckSelectedForLR();
    void BtnStyle(bool selected);

    void OnClickBuy();
    void OnClickAD();
    void OnClickSelect();
    void OnClickClose();

    int selectType() const { return m_selectType; }
    int pageIndex() const { return m_pageIndex; }
    ShopCell* selectedShopCell() const { return m_SelectedShopCell.Get(); }
    const std::vector<std::shared_ptr<ShopItemData>>& allOfTypeShop() const { return m_AllOfTypeShop; }
    // The slot list of the active category's tiles.
    const SlotList<ShopCell>& ActiveSlots() const;

private:
    bool UsesSkinCells() const { return m_selectType == SkinToggle || m_selectType == EyeToggle; }
    SlotList<ShopCell>& ActiveSlotList();
    // The entry of the tile looked at, or null.
    const ShopItemData* LookedAt() const;
    void HideActionButtons();
    void SetCheckMarkAlpha(int index, float alpha);
    void OnShopUIRefresh(const EventArgs& args);
    void OnAdReward();
    void OpenToast(const std::string& message);
    // Gives the entry looked at and wears it.
    void Grant();
    void LogChoose() const;

    Engine::Ref<ShopCell> shopCell;
    Engine::Ref<ShopCell> shopCellForSkin;
    Engine::Ref<Engine::GridLayoutGroup> m_grid;
    std::vector<Engine::Ref<Engine::Toggle>> btnToggle;
    Engine::Ref<PageView> pageView;
    Engine::Ref<Engine::SceneObject> colliderMask;
    Engine::Ref<Engine::SceneObject> btnAd;
    Engine::Ref<Engine::SceneObject> btnBuy;
    Engine::Ref<Engine::SceneObject> btnSelect;
    Engine::Ref<Engine::SceneObject> btnLocked;
    Engine::Ref<Engine::Image> selectedImg;
    Engine::Ref<Engine::Text> selectedText;
    Engine::Ref<Engine::Text> unlockLevel;
    Engine::Ref<Engine::Text> adText;
    Engine::Ref<Engine::Text> coinText;

    SlotList<ShopCell> m_pageSlotList;
    SlotList<ShopCell> m_pageSlotListForSkin;
    int m_selectType = -1;
    int m_pageIndex = 0;
    Engine::Ref<ShopCell> m_SelectedShopCell;
    std::vector<std::shared_ptr<ShopItemData>> m_AllOfTypeShop;
};

}  // namespace Mirova
