// ProxyManager and ModelProxy with small test proxies over a settings store in a temp folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/TempFolder.h"
#include "state/ModelProxy.h"
#include "state/ProxyManager.h"

using namespace Mirova;

namespace
{

struct CounterModel
{
    int Level = 1;
    std::vector<int> Unlocked;
};
// A missing key takes its value from a default CounterModel, but a value of the wrong type still
// throws, which is what makes the "not a number" case below a damaged model.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CounterModel, Level, Unlocked)

class CounterProxy : public ModelProxy<CounterModel>
{
public:
    // The base constructor loads the stored model or, with SaveNewModel::Yes, saves a new one at
    // once, so making a proxy already touches the store. `calls` may be null when a test does not
    // follow the callbacks.
    CounterProxy(std::string name, Engine::SettingsStore& settings, std::vector<std::string>* calls = nullptr)
        : ModelProxy(std::move(name), SaveNewModel::Yes, &settings), m_Calls(calls)
    {
    }
    void OnRegister() override { Record("register"); }
    void OnRemove() override { Record("remove"); }
    // Save() writes the whole model, so edits made earlier through Data() reach the disk together
    // with the new level.
    void LevelUp()
    {
        ++Data().Level;
        Save();
    }

private:
    void Record(const char* what)
    {
        if (m_Calls)
            m_Calls->push_back(ProxyName() + " " + what);
    }
    std::vector<std::string>* m_Calls;
};

// A proxy without a model and unrelated to CounterProxy, used to ask the manager for the wrong
// type.
class OtherProxy : public BaseProxy
{
public:
    explicit OtherProxy(Engine::SettingsStore& settings) : BaseProxy("OtherProxy", &settings) {}
    void OnRegister() override {}
};

class StateProxyManager : public ::testing::Test
{
protected:
    // The manager is a singleton, so its proxies would carry over into the next test. They also
    // point to m_Settings and m_Calls, which still exist at this point.
    void TearDown() override { ProxyManager::DestroyInstance(); }

    std::shared_ptr<CounterProxy> Make(std::string name)
    {
        return std::make_shared<CounterProxy>(name, m_Settings, &m_Calls);
    }

    // Declared before m_Settings, which is opened on its path and has to be destroyed first.
    TempFolder m_Folder;
    Engine::SettingsStore m_Settings{m_Folder.Path()};
    std::vector<std::string> m_Calls;
};

}  // namespace

// The manager calls OnRegister on both proxies of the name, yet gives the replaced one no
// OnRemove. A removal hands back the proxy; a second one answers null and calls nothing.
TEST_F(StateProxyManager, RegisteringCallsOnRegisterAndReplacingSkipsTheOldOnRemove)
{
    ProxyManager& manager = ProxyManager::Instance();
    auto first = Make("UserProxy");
    auto second = Make("UserProxy");
    manager.RegisterProxy(first);
    manager.RegisterProxy(second);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"UserProxy register", "UserProxy register"}));
    EXPECT_EQ(manager.RetrieveProxy("UserProxy"), second);

    EXPECT_EQ(manager.RemoveProxy("UserProxy"), second);
    EXPECT_EQ(m_Calls.back(), "UserProxy remove");
    EXPECT_EQ(m_Calls.size(), 3u);  // `first` was never told it was removed
    EXPECT_FALSE(manager.HasProxy("UserProxy"));
    EXPECT_EQ(manager.RemoveProxy("UserProxy"), nullptr);
    EXPECT_EQ(m_Calls.size(), 3u);
}

TEST_F(StateProxyManager, TypedRetrieveAnswersNoneForAbsentAndLogsAnotherType)
{
    ProxyManager& manager = ProxyManager::Instance();
    manager.RegisterProxy(Make("ShopProxy"));
    manager.RegisterProxy(std::make_shared<OtherProxy>(m_Settings));
    {
        Engine::LogCapture log;
        EXPECT_EQ(manager.RetrieveProxy<CounterProxy>("ThemeProxy"), nullptr);
        EXPECT_TRUE(log.Entries().empty());
    }
    ASSERT_NE(manager.RetrieveProxy<CounterProxy>("ShopProxy"), nullptr);
    EXPECT_EQ(manager.RetrieveProxy<CounterProxy>("ShopProxy")->Data().Level, 1);

    Engine::LogCapture log;
    EXPECT_EQ(manager.RetrieveProxy<CounterProxy>("OtherProxy"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Proxy OtherProxy is a"));
    EXPECT_NE(manager.RetrieveProxy<BaseProxy>("OtherProxy"), nullptr);
}

TEST_F(StateProxyManager, ANullProxyIsRefusedAndTheDefaultNameIsProxy)
{
    Engine::LogCapture log;
    ProxyManager::Instance().RegisterProxy(nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RegisterProxy was given no proxy"));
    EXPECT_EQ(Make("")->ProxyName(), BaseProxy::NAME);
}

TEST_F(StateProxyManager, ANewModelIsSavedAtOnceAndChangesAreDurableAtEachSave)
{
    {
        auto proxy = Make("UserProxy");
        EXPECT_FALSE(proxy->LoadedFromStore());
        // A second store opened on the same folder shows what is in the file, apart from what the
        // first one holds in memory.
        Engine::SettingsStore onDisk(m_Folder.Path());
        EXPECT_EQ(onDisk.GetObject<CounterModel>("UserProxy")->Level, 1);
        proxy->Data().Unlocked = {3, 4};
        proxy->LevelUp();
    }
    Engine::SettingsStore reread(m_Folder.Path());
    // Built directly because Make() would use m_Settings instead of the freshly read store.
    CounterProxy proxy("UserProxy", reread);
    EXPECT_TRUE(proxy.LoadedFromStore());
    EXPECT_EQ(proxy.Data().Level, 2);
    EXPECT_EQ(proxy.Data().Unlocked, (std::vector<int>{3, 4}));
}

// Covers two ways a stored model can fail to load: a field of the wrong type, and an array where
// an object is expected. The old value is kept as text under the name plus ".damaged", so the new
// model can take its place without losing it.
TEST_F(StateProxyManager, ADamagedModelIsKeptAsideAndReplacedByANewOne)
{
    struct Case
    {
        const char* name;
        nlohmann::json stored;
        std::string keptText;
    };
    const Case cases[] = {
        {"ItemProxy1", nlohmann::json{{"Level", "not a number"}}, R"({"Level":"not a number"})"},
        {"AdProxy", nlohmann::json::array({1, 2}), "[1,2]"},
    };
    for (const Case& c : cases)
    {
        m_Settings.SetObject(c.name, c.stored);
        Engine::LogCapture log;
        auto proxy = Make(c.name);
        EXPECT_FALSE(proxy->LoadedFromStore()) << c.name;
        EXPECT_EQ(proxy->Data().Level, 1) << c.name;
        EXPECT_EQ(m_Settings.GetString(std::string(c.name) + ".damaged"), c.keptText) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.keptText)) << c.name;

        Engine::SettingsStore onDisk(m_Folder.Path());  // the new model and the kept text are both saved
        EXPECT_EQ(onDisk.GetObject<CounterModel>(c.name)->Level, 1) << c.name;
        EXPECT_EQ(onDisk.GetString(std::string(c.name) + ".damaged"), c.keptText) << c.name;
    }

    m_Settings.SetInt("ThemeProxy", 7);  // a plain value under a model's name
    // Loading happens in the constructor, so making the proxy is enough to move the 7 aside.
    auto proxy = Make("ThemeProxy");
    EXPECT_EQ(m_Settings.GetString("ThemeProxy.damaged"), "7");
}
