// UserProxy: the player's progress — level, coins and cash, the selected skin/body/hair/eyes/
// eyebrows and finishing move, the step-by-step clothes unlock, leaderboard rank and title, the
// clothes already worn, the display name — and the shop catalogue grouped for the shop screens.
// Stored under "UserProxy" (UserModel); the worn list under "KEY_HAS_USED_CLOTHES". Registered
// after ItemProxy, whose items it reads when it registers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/rows/DRBody.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRFakeUserName.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRTitle.h"
#include "platform/framework/DataTable.h"
#include "shell/Enums.h"
#include "state/ModelProxy.h"
#include "state/PlayerInfo.h"
#include "state/UsedClothesData.h"
#include "state/UserModel.h"

namespace Mirova
{

class ShopItemData;

class UserProxy final : public ModelProxy<UserModel>
{
public:
    static constexpr std::string_view kProxyName = "UserProxy";

    // Reads the stored model; without one (or with a damaged one) a new player: Level 1, Coin =
    // configuration "Default.Coin", IsNewUser, saved at once.
    explicit UserProxy(Engine::SettingsStore* settings = nullptr);

    // Builds the shop catalogue, reads (or, the first time, makes) the worn list and the five
    // starting selections, looks up the selected body row and the title, name and body lists,
    // and grants every silent unlock up to the current level.
    void OnRegister() override;

    // Progress ---------------------------------------------------------------------------
    int Level() const { return Data().Level; }
    int Coin() const { return Data().Coin; }
    double Cash() const { return Data().Cash; }
    const UserRankData& Rank() const { return Data().Rank; }
    bool IsNewUser() const { return m_IsNewUser; }

    // Coins stay within 0 .. INT_MAX; fires CurrencyChange with {before, after}; saves.
    void AddCoin(int coin);
    // Cash stays within 0 .. the largest float; fires CurrencyChange with ItemPropId::Cash; saves.
    void AddCash(double cash);
    // True for count <= 0; coins and cash compare the balance; other currencies false.
    bool HasEnoughtCurrency(int currencyId, double count) const;

    // Level += n, silent unlock of the new level, fires LevelChange (3), saves. The level stays
    // within 1 .. INT_MAX (a sum outside is logged and kept at the nearer end).
    void AddLevel(int level);
    // Level = level (kept within 1 .. INT_MAX as above), silent unlock of the new level, saves;
    // no event.
    void SetLevel(int level);

    // Selected items (each setter saves) --------------------------------------------------
    int SelectingSkin() const { return Data().SelectingSkin; }
    int SelectingBody() const { return Data().SelectingBody; }
    int SelectingAni() const { return Data().SelectingAni; }
    int SelectingEyebrow() const { return Data().SelectingEyebrow; }
    int SelectingHair() const { return Data().SelectingHair; }
    int SelectingEye() const { return Data().SelectingEye; }
    void SetSelectingSkin(int itemId);
    void SetSelectingBody(int itemId);
    void SetSelectingAni(int propId);
    void SetSelectingEyebrow(int itemId);
    void SetSelectingHair(int itemId);
    void SetSelectingEye(int itemId);
    // D3ClothesAssetId of the shop row of the selected hair; 0 (logged) without one.
    int HairBodyId() const;

    // Clothes worn in a level (written to the store; durable at its next save) ------------
    void UsedClothes(int item);
    bool HasUsedClothes(int item) const;
    const std::vector<int>& hasUsedClothes() const { return m_UsedClothes.usedList; }

    // Step-by-step unlock ----------------------------------------------------------------
    // The first unlock-sequence item not owned becomes the one being unlocked (steps reset,
    // saved): true and its id. Everything owned: false, itemId -1, nothing changes.
    bool HasUnlockClothes(int& itemId);
    void ResetUnlockClothes();
    void SetUnlockTime();

    // Rank and title ---------------------------------------------------------------------
    // After a won level: title progress, score, the rank gain (never below rank 4), saves.
    void RefreshRankAndTitle(int score);
    // The dictionary text of the current, next and previous title ("" without titles).
    std::string GetTitle() const;
    std::string GetNextTitle() const;
    std::string GetLastTitle() const;
    // `count` generated rivals ranked startRank, startRank + 1, ...; a name is not drawn again
    // within the five draws before it (fewer when the name table is that small).
    std::vector<PlayerInfo> GetFakeUserNameList(int count, int startRank) const;

    // Display name: setting "UserNameKey" ("Me" when absent); setting it saves the store.
    static std::string UserName();
    static void SetUserName(std::string_view name);

    // Shop catalogue ---------------------------------------------------------------------
    using ShopEntries = std::vector<std::shared_ptr<ShopItemData>>;
    const ShopEntries& ShopList() const { return m_ShopList; }
    const std::map<ItemType, ShopEntries>& ShopListMap() const { return m_ShopListMap; }
    const std::unordered_map<int, int>& itemThemeMapping() const { return m_ItemThemeMapping; }
    // The entries of that kind in catalogue order (empty for none).
    const ShopEntries& GetShopItemDataByType(ItemType itemType) const;
    // The first entry of that theme, or null.
    std::shared_ptr<ShopItemData> GetShopItemByTheme(int theme) const;

    // Tables and lists read at registration -------------------------------------------------
    const Framework::DataTable<DRShop>* ShopDataTable() const { return m_ShopDataTable; }
    const Framework::DataTable<DRBodyParts>* BodyPartsTable() const { return m_BodyPartsTable; }
    const Framework::DataTable<DRTheme>* AllThemes() const { return m_AllThemes; }
    const std::vector<const DRTitle*>& TitleList() const { return m_TitleList; }
    const std::vector<const DRFakeUserName*>& UserNameList() const { return m_UserNameList; }
    const std::vector<const DRBody*>& BodyList() const { return m_BodyList; }
    // The body-part row of the body selected when the proxy registered, or null.
    const DRBodyParts* SelectingBodyData() const { return m_SelectingBodyData; }

private:
    void StoreSelection(int UserModel::*selection, int id);
    // `level` within 1 .. INT_MAX; a level outside is logged, naming the operation.
    int LevelWithin(long long level, std::string_view operation) const;
    void BuildShopCatalogue();
    void ReadUsedClothes();
    void InitSelectingClothes();
    void WriteUsedClothes();
    void KeepDamagedValue(const std::string& key);
    void HandleUpgradeUser();
    void UnlockClothesSilently();
    std::string TitleAt(long long index) const;

    bool m_IsNewUser = false;
    UsedClothesData m_UsedClothes;
    const Framework::DataTable<DRShop>* m_ShopDataTable = nullptr;
    const Framework::DataTable<DRBodyParts>* m_BodyPartsTable = nullptr;
    const Framework::DataTable<DRTheme>* m_AllThemes = nullptr;
    ShopEntries m_ShopList;
    std::map<ItemType, ShopEntries> m_ShopListMap;
    std::unordered_map<int, int> m_ItemThemeMapping;
    std::vector<const DRTitle*> m_TitleList;
    std::vector<const DRFakeUserName*> m_UserNameList;
    std::vector<const DRBody*> m_BodyList;
    const DRBodyParts* m_SelectingBodyData = nullptr;
};

}  // namespace Mirova
