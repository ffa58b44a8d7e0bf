// Fixture of the player-state proxy tests: the state fixture plus row builders for small
// tables, registration of the five player proxies in their fixed order (items first), a
// recorder of the currency and level events, and an optional dictionary service.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "data/rows/DRAttributes.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRDressRoomClothes.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "data/rows/DRFakeUserName.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "data/rows/DRTitle.h"
#include "data/rows/DRUnlockSequence.h"
#include "data/rows/DRUnlockSilently.h"
#include "platform/engine/Random.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "state/AttributeProxy.h"
#include "state/ItemProxy.h"
#include "state/ShopProxy.h"
#include "state/ThemeProxy.h"
#include "state/UserProxy.h"

namespace TestSupport
{

// Rows built in code.
inline Mirova::DRItem ItemRow(int id, Mirova::ItemType type, int defaultCount = 0, int assetId = 0)
{
    Mirova::DRItem row;
    row.SetId(id);
    row.Desc = "item " + std::to_string(id);
    row.Type = static_cast<int>(type);
    row.IconName = "icon_" + std::to_string(id);
    // With a default count of 1 the player owns the item from the first start.
    row.DefaultCount = defaultCount;
    row.AssetId = assetId;
    return row;
}

inline Mirova::DRShop ShopRow(int id, Mirova::ItemType type, int order, int belongTheme = -1,
                              Mirova::ClothesCostType costType = Mirova::ClothesCostType::Free,
                              int costValue = 0, int d3AssetId = 0)
{
    Mirova::DRShop row;
    row.SetId(id);
    row.Name = "shop " + std::to_string(id);
    row.CostType = static_cast<int>(costType);
    row.CostValue = costValue;
    row.Order = order;
    row.Type = static_cast<int>(type);
    row.BelongTheme = belongTheme;
    row.D3ClothesAssetId = d3AssetId;
    return row;
}

inline Mirova::DRTheme ThemeRow(int id, int expDefault, int shopIconAssetId = 0)
{
    Mirova::DRTheme row;
    row.SetId(id);
    row.Theme = "theme " + std::to_string(id);
    row.ExpDefault = expDefault;
    row.ShopIconAssetId = shopIconAssetId;
    return row;
}

inline Mirova::DRThemeNames ThemeNameRow(int id, int themeId)
{
    Mirova::DRThemeNames row;
    row.SetId(id);
    row.ThemeId = themeId;
    row.ThemeName = "name " + std::to_string(id);
    // The key is the id as text, so a Dictionary() entry for row 7 has to be given under "7".
    row.LocalizationKey = std::to_string(id);
    return row;
}

inline Mirova::DRBodyParts BodyPartRow(int id, int theme, int belongItem)
{
    Mirova::DRBodyParts row;
    row.SetId(id);
    row.Theme = theme;
    row.BelongItem = belongItem;
    row.ObjectName = "part_" + std::to_string(id);
    return row;
}

inline Mirova::DRTitle TitleRow(int id, std::string key)
{
    Mirova::DRTitle row;
    row.SetId(id);
    row.TitleName = "title " + std::to_string(id);
    row.LocalizationKey = std::move(key);
    return row;
}

inline Mirova::DRFakeUserName NameRow(int id, std::string name)
{
    Mirova::DRFakeUserName row;
    row.SetId(id);
    row.Name = std::move(name);
    return row;
}

inline Mirova::DRUnlockSilently SilentRow(int id, int item, int level)
{
    Mirova::DRUnlockSilently row;
    row.SetId(id);
    row.Item = item;
    row.UnlockLevel = level;
    return row;
}

// The `item` argument lands in the row's Theme field, unlike in SilentRow(), whose row has an Item
// field for it.
inline Mirova::DRUnlockSequence SequenceRow(int id, int item, int totalUnlockTimes)
{
    Mirova::DRUnlockSequence row;
    row.SetId(id);
    row.Theme = item;
    row.TotalUnlockTimes = totalUnlockTimes;
    return row;
}

// The id has to match an ItemRow() with the same id, since the dressing-room lists split furniture
// by whether the player owns that item.
inline Mirova::DRDressingRoomObjects FurnitureRow(int id)
{
    Mirova::DRDressingRoomObjects row;
    row.SetId(id);
    row.Item = "furniture_" + std::to_string(id);
    row.UnlockCoin = 100;
    return row;
}

// The id is the attribute level and the three numbers are the prices of reaching it: with charm
// 100 in row 2, going from level 1 to 2 costs 100.
inline Mirova::DRAttributes AttributeRow(int id, int charm, int score, int mood)
{
    Mirova::DRAttributes row;
    row.SetId(id);
    row.Charm = charm;
    row.Score = score;
    row.Mood = mood;
    return row;
}

// A test edits `content`, calls Start(), then works through the proxy members; Restart() shows
// what was saved. To plant stored data, call Install(), write to Settings(), then call
// RegisterProxies(), because the proxies load their models when they are made.
class PlayerProxyFixture : public StateFixture
{
protected:
    void TearDown() override
    {
        // StateFixture does not reset this pointer, and its TearDown() destroys the world that
        // owns the component, so it is cleared first.
        Mirova::GameEntry::Localization = nullptr;
        StateFixture::TearDown();
    }

    // Creates and registers the five proxies in their fixed order; starts recording events.
    void RegisterProxies()
    {
        auto& manager = Mirova::ProxyManager::Instance();
        // Each proxy is registered before the next is made, so a later one can already reach the
        // earlier ones through ProxyManager.
        items = std::make_shared<Mirova::ItemProxy>();
        manager.RegisterProxy(items);
        user = std::make_shared<Mirova::UserProxy>();
        manager.RegisterProxy(user);
        shop = std::make_shared<Mirova::ShopProxy>();
        manager.RegisterProxy(shop);
        attributes = std::make_shared<Mirova::AttributeProxy>();
        manager.RegisterProxy(attributes);
        themes = std::make_shared<Mirova::ThemeProxy>();
        manager.RegisterProxy(themes);
        // Listening starts after registration, so events sent while the proxies load are not
        // recorded.
        RecordEvents();
    }

    // Install, then register.
    void Start()
    {
        Install();
        RegisterProxies();
    }

    // A second launch over the same data folder, registering the proxies anew.
    void Restart()
    {
        // The fixture's shares go first; otherwise the old proxies would outlive the services that
        // Relaunch() replaces.
        items.reset();
        user.reset();
        shop.reset();
        attributes.reset();
        themes.reset();
        Relaunch();
        RegisterProxies();
    }

    // A first start over an emptied data folder, with `content` as it is now.
    void FreshInstall()
    {
        // The emptied store has to be saved, because Restart() opens a new one from the file and
        // would read the old values back. This also works before Start(), since SetUp() has
        // already opened the settings.
        Settings().RemoveAllSettings();
        Settings().Save();
        Restart();
    }

    // Has to run again for each launch, since Relaunch() destroys the event bus along with its
    // listeners. Clearing the lists drops what an earlier launch recorded.
    void RecordEvents()
    {
        events203.clear();
        events211.clear();
        auto& bus = Mirova::EventManager::Instance();
        // The listeners capture `this`; StateFixture::TearDown() destroys the bus while the
        // fixture still exists.
        m_Currency = [this](const Mirova::EventArgs& args) { events203.push_back(args); };
        m_Level = [this](const Mirova::EventArgs& args) { events211.push_back(args); };
        bus.AddEventListener(Mirova::Constant::Event::CurrencyChange, m_Currency);
        bus.AddEventListener(Mirova::Constant::Event::LevelChange, m_Level);
    }

    // A dictionary service holding these (key, text) pairs, reached through GameEntry.
    Framework::LocalizationComponent& Dictionary(
        const std::vector<std::pair<std::string, std::string>>& texts)
    {
        // The world owns the component, so the returned reference is good until the next
        // Relaunch() or TearDown().
        auto* localization =
            world->CreateObject("Localization")->AddComponent<Framework::LocalizationComponent>();
        for (const auto& [key, text] : texts)
            localization->AddRawString(key, text);
        Mirova::GameEntry::Localization = localization;
        return *localization;
    }

    Engine::Random& Random() { return world->GetRandom(); }

    // The stored JSON of a proxy's model (null when absent).
    nlohmann::json Stored(std::string_view key)
    {
        // Reads the open store, which can be ahead of the file until a save; SettingsFileText()
        // shows what reached the disk.
        auto object = Settings().GetObject(key);
        return object ? *object : nlohmann::json();
    }

    // The settings file as written by the last save.
    std::string SettingsFileText() { return FileText(Settings().GetFilePath()); }

    // Null until RegisterProxies() and replaced by Restart(), so a reference into a proxy must not
    // be kept across a restart.
    std::shared_ptr<Mirova::ItemProxy> items;
    std::shared_ptr<Mirova::UserProxy> user;
    std::shared_ptr<Mirova::ShopProxy> shop;
    std::shared_ptr<Mirova::AttributeProxy> attributes;
    std::shared_ptr<Mirova::ThemeProxy> themes;
    // CurrencyChange events go here and LevelChange events into events211, in the order they
    // arrive.
    std::vector<Mirova::EventArgs> events203;
    std::vector<Mirova::EventArgs> events211;

private:
    Mirova::EventDelegate m_Currency;
    Mirova::EventDelegate m_Level;
};

}  // namespace TestSupport
