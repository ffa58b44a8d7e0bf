// ShopCell: one tile of the shop grid: the entry's picture, the lock overlay while it is not on
// sale to the player, and the frame while it is the tile looked at. A tap reports the tile to the
// shop (onSelected), switches every tile off (disableAllToggle) and then this one on. The tile's
// Button calls OnClick. Depends on ShopItemData, the sprite atlases and the asset loader.
//
// Template fields: icon, selected (the frame), lockGo (the lock overlay).
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class ShopItemData;

class ShopCell final : public Engine::Component
{
    MIROVA_COMPONENT(ShopCell)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    const std::shared_ptr<ShopItemData>& data() const { return m_Data; }
    // Keeps the entry, points it at the row to show (CheckShopIndex) and refreshes the tile.
    void SetData(std::shared_ptr<ShopItemData> entry);
    // Lock, picture and frame as the entry stands now.
    void RefreshUI();

    bool toggle() const { return m_Toggle; }
    void SetToggle(bool on);
    bool lockedShow() const { return m_LockedShow; }
    void SetLockedShow(bool locked);

    void OnClick();

    std::function<void(ShopCell&, bool fromClick)> onSelected;
    std::function<void()> disableAllToggle;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> selected;
    Engine::Ref<Engine::SceneObject> lockGo;

protected:
    void Awake() override;

private:
    void ShowIcon();

    std::shared_ptr<ShopItemData> m_Data;
    bool m_Toggle = false;
    bool m_LockedShow = false;
};

}  // namespace Mirova
