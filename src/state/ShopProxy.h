// ShopProxy: ads watched per shop item, and the dressing room's furniture (owned and not yet
// owned) and wardrobe lists. Stored under "ShopProxy" (ShopModel); reads the two dressing-room
// tables and the item proxy when it registers.
#pragma once

#include <string_view>
#include <vector>

#include "data/rows/DRDressRoomClothes.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "platform/framework/DataTable.h"
#include "state/ModelProxy.h"
#include "state/ShopModel.h"

namespace Mirova
{

class ShopProxy final : public ModelProxy<ShopModel>
{
public:
    static constexpr std::string_view kProxyName = "ShopProxy";

    // Reads the stored model; a new one is saved at once.
    explicit ShopProxy(Engine::SettingsStore* settings = nullptr);

    // Splits the furniture rows (table order) into owned and not owned; lists the wardrobe.
    void OnRegister() override;

    // The ad record of the item, or null (valid until the next record is added).
    const ShopInfo* GetItemById(int itemId) const;
    // Ads watched for the item; 0 without a record.
    int GetItemAdCnt(int itemId) const;
    // One more ad watched for the shop item (a new record starts at 1); saves. An id without a
    // DRShop row is refused (logged) and nothing is stored.
    void LookAdForItem(int itemId);
    // Grants item `id` (count 1, saved) and moves its furniture row, if still locked, to the end
    // of the owned list.
    void UnlockDressingObject(int id);

    const Framework::DataTable<DRDressingRoomObjects>* dressingTable() const { return m_DressingTable; }
    const Framework::DataTable<DRDressRoomClothes>* dressClothesTable() const { return m_DressClothesTable; }
    const std::vector<const DRDressRoomClothes*>& dressClothesList() const { return m_DressClothesList; }
    const std::vector<const DRDressingRoomObjects*>& unlockDrsObjectList() const
    {
        return m_UnlockDrsObjectList;
    }
    const std::vector<const DRDressingRoomObjects*>& lockDrsObjectList() const { return m_LockDrsObjectList; }

private:
    ShopInfo* FindInfo(int itemId);

    const Framework::DataTable<DRDressingRoomObjects>* m_DressingTable = nullptr;
    const Framework::DataTable<DRDressRoomClothes>* m_DressClothesTable = nullptr;
    std::vector<const DRDressRoomClothes*> m_DressClothesList;
    std::vector<const DRDressingRoomObjects*> m_UnlockDrsObjectList;
    std::vector<const DRDressingRoomObjects*> m_LockDrsObjectList;
};

}  // namespace Mirova
