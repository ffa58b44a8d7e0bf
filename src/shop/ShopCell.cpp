// ShopCell: the tile's look and its tap.
#include "shop/ShopCell.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "shell/GameConstants.h"
#include "shop/ShopItemData.h"
#include "ui/SpriteAtlasManager.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{
void SetShown(Engine::SceneObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Eyebrows, hair and eyes show their atlas icon; the other kinds a picture of their own.
bool UsesAtlasIcon(ItemType type)
{
    return type == ItemType::Eyebrow || type == ItemType::Hair || type == ItemType::Eye;
}
}  // namespace

void ShopCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("icon", icon);
    v.Field("selected", selected);
    v.Field("lockGo", lockGo);
}

void ShopCell::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &ShopCell::OnClick));
    else
        Engine::Log::Warning("ShopCell '" + GetSceneObject().GetName() +
                             "': no Button on its object; taps do not reach it.");
}

void ShopCell::SetData(std::shared_ptr<ShopItemData> entry)
{
    m_Data = std::move(entry);
    if (m_Data)
        m_Data->CheckShopIndex();
    RefreshUI();
}

void ShopCell::RefreshUI()
{
    if (!m_Data)
        return;
    SetLockedShow(!m_Data->IsUnLockShow());
    ShowIcon();
    SetToggle(m_Data->Selected());
}

void ShopCell::ShowIcon()
{
    Engine::Image* image = icon.Get();
    if (!image)
        return;
    if (UsesAtlasIcon(m_Data->shopItemType))
    {
        if (!SpriteAtlasManager::Instance().SetSprite(*image, AtlasID::Clothes, m_Data->IconName()))
            image->ClearSprite();
        return;
    }
    const int assetId = m_Data->TextureAssetId();
    if (auto picture = assetId > 0 ? UIExtension::LoadAssetSync<Engine::PictureAsset>(assetId) : nullptr)
        image->SetSprite({}, picture->GetName());
    else
    {
        image->ClearSprite();
        Engine::Log::Warning(
            fmt::format("ShopCell: no picture for asset {0}; the tile shows none.", assetId));
    }
}

void ShopCell::SetToggle(bool on)
{
    m_Toggle = on;
    SetShown(selected.Get(), on);
}

void ShopCell::SetLockedShow(bool locked)
{
    m_LockedShow = locked;
    SetShown(lockGo.Get(), locked);
    if (Engine::Image* image = icon.Get())
        image->GetSceneObject().SetActive(!locked);
}

void ShopCell::OnClick()
{
    if (!m_Data)
        return;
    // Themed outfits that are not on sale to the player take no tap; other kinds are looked at
    // even while locked, so that the price or the level shows.
    if (m_Data->shopItemType == ItemType::Clothes && !m_Data->IsUnLockShow())
        return;
    if (onSelected)
        onSelected(*this, true);
    if (disableAllToggle)
        disableAllToggle();
    SetToggle(true);
}

}  // namespace Mirova
