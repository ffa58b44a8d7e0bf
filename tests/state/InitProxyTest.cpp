// ProxyManager::InitProxy over the state fixture: the game's seven proxies, their names and
// typed accessors, their order, and what a second launch reads back.
#include "StateFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/rows/DRItem.h"
#include "data/rows/DRVideoConfig.h"
#include "media/ImageLoader.h"
#include "platform/engine/Log.h"
#include "state/AdProxy.h"
#include "state/AttributeProxy.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ShopProxy.h"
#include "state/ThemeProxy.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{

class InitProxyTest : public TestSupport::StateFixture
{
};

// A proxy of another kind under a game proxy's name.
class StrangerProxy final : public BaseProxy
{
public:
    explicit StrangerProxy(std::string name) : BaseProxy(std::move(name)) {}
    void OnRegister() override {}
};

}  // namespace

TEST_F(InitProxyTest, RegistersTheSevenUnderTheirNamesAndTheAccessorsAnswerThem)
{
    Install();
    EXPECT_EQ(ProxyManager::UserProxy(), nullptr);  // nothing before InitProxy
    EXPECT_EQ(ProxyManager::AdProxy(), nullptr);

    Engine::LogCapture log;
    ProxyManager::InitProxy();
    // Each proxy found the proxies it reads while registering: they came before it.
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;

    ProxyManager& manager = ProxyManager::Instance();
    const std::pair<const char*, const BaseProxy*> registered[] = {
        {"ItemProxy1", ProxyManager::ItemProxy()},  {"UserProxy", ProxyManager::UserProxy()},
        {"ShopProxy", ProxyManager::ShopProxy()},   {"AttributeProxy", ProxyManager::AttributeProxy()},
        {"ThemeProxy", ProxyManager::ThemeProxy()}, {"OlymplcProxy", ProxyManager::OlymplcProxy()},
        {"AdProxy", ProxyManager::AdProxy()},
    };
    for (const auto& [name, proxy] : registered)
    {
        ASSERT_NE(proxy, nullptr) << name;
        EXPECT_EQ(manager.RetrieveProxy(name).get(), proxy) << name;
        EXPECT_EQ(proxy->ProxyName(), name);
        EXPECT_TRUE(Settings().GetObject(name).has_value()) << name << " saved its new model";
    }
    // Order shows in what registration derived: the user's first worn list holds the items
    // owned by default, which the item proxy granted before the user proxy was made.
    int defaults = 0;
    for (const DRItem& row : content.Item)
        if (row.DefaultCount > 0)
        {
            ++defaults;
            EXPECT_TRUE(ProxyManager::UserProxy()->HasUsedClothes(row.Id())) << row.Id();
        }
    EXPECT_GT(defaults, 0);

    // Another kind of proxy under a game name: the accessor answers none (and logs it).
    manager.RegisterProxy(std::make_shared<StrangerProxy>("AdProxy"));
    EXPECT_EQ(ProxyManager::AdProxy(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Proxy AdProxy is a"));
}

TEST_F(InitProxyTest, ASecondLaunchReadsEveryStoredModel)
{
    const DRVideoConfig& video = content.VideoConfig.at(0);
    std::filesystem::create_directories(ImageLoader::CacheDirectory());
    std::ofstream(ImageLoader::CachePath(video.Url)) << "video bytes";
    const int contest = content.OlympicConfig.at(0).Id();
    const int clothes = content.OlympicConfig.at(0).ClothesItems.at(0);

    Install();
    ProxyManager::InitProxy();
    ProxyManager::UserProxy()->SetLevel(5);
    ProxyManager::OlymplcProxy()->OlympicUnlock(contest);
    ProxyManager::OlymplcProxy()->OlympicScore(contest, 1);
    ProxyManager::ShopProxy()->LookAdForItem(clothes);
    ProxyManager::AttributeProxy()->Upgrade(AttributeType::Mood);
    const int mood = ProxyManager::AttributeProxy()->MoodLevel();
    ProxyManager::ThemeProxy()->SelectClothes(clothes, 77);
    ProxyManager::AdProxy()->ShowSelfAd({}, {}, {}, {}, {});  // counts the video, though no form opens
    ASSERT_EQ(ProxyManager::AdProxy()->AdIndex(), 1);
    const int clothesAfterFirst = ProxyManager::ItemProxy()->ItemCount(clothes);

    Relaunch();
    ProxyManager::InitProxy();
    EXPECT_TRUE(ProxyManager::ItemProxy()->LoadedFromStore());
    EXPECT_TRUE(ProxyManager::UserProxy()->LoadedFromStore());
    EXPECT_TRUE(ProxyManager::ShopProxy()->LoadedFromStore());
    EXPECT_TRUE(ProxyManager::AttributeProxy()->LoadedFromStore());
    EXPECT_TRUE(ProxyManager::ThemeProxy()->LoadedFromStore());
    EXPECT_TRUE(ProxyManager::OlymplcProxy()->LoadedFromStore());
    EXPECT_TRUE(ProxyManager::AdProxy()->LoadedFromStore());
    EXPECT_FALSE(ProxyManager::UserProxy()->IsNewUser());
    EXPECT_EQ(ProxyManager::UserProxy()->Level(), 5);
    EXPECT_EQ(ProxyManager::OlymplcProxy()->GetOlympicData(contest)->Medal, 1);
    EXPECT_EQ(ProxyManager::ItemProxy()->ItemCount(clothes), clothesAfterFirst + 1);  // granted again
    EXPECT_EQ(ProxyManager::AdProxy()->AdIndex(), 1);
    EXPECT_EQ(ProxyManager::ShopProxy()->GetItemAdCnt(clothes), 1);
    EXPECT_EQ(ProxyManager::AttributeProxy()->MoodLevel(), mood);
    EXPECT_TRUE(ProxyManager::ThemeProxy()->IsSelectingClothes(clothes, 77));
}
