// Fixture of the pre-level boost and attack-list tests: the shipped start scene and catwalk with
// the main form open at a chosen level, rewarded ads answering as each test sets, the A/B
// switches and analytics events reset around each test, and lookups of widgets by path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/UIComponent.h"
#include "screens/GamePropItem.h"
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "support/AbGroups.h"
#include "ui/UIExtension.h"

namespace BoostsTest
{

class BoostsFixture : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        Reset();
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        Reset();
    }
    static void Reset()
    {
        Mirova::GamePropItem::ShowRewardedAd = {};
        Mirova::TLog::ClearRecentEvents();
    }

    // The catwalk with its main form on the start screen of `level`.
    void ReachMainForm(int level)
    {
        ReachCatwalk();
        ASSERT_TRUE(RunUntil([&] { return MainForm() && Level() && Level()->MainForm(); }));
        Mirova::ProxyManager::UserProxy()->SetLevel(level);
        Level()->SwitchLevel(true, -1);
        Mirova::TLog::ClearRecentEvents();
    }

    static Mirova::UIMainForm* MainForm()
    {
        return Mirova::GameEntry::UI ? Mirova::UIExtension::GetUIForm<Mirova::UIMainForm>(
                                           *Mirova::GameEntry::UI, Mirova::UIFormType::UIMainForm)
                                     : nullptr;
    }
    static Mirova::PlayerManager* Level() { return Mirova::PlayerManager::Instance(); }
    static Mirova::UserProxy& User() { return *Mirova::ProxyManager::UserProxy(); }

    // A widget by its path below `root`.
    static Engine::SceneObject& Node(Engine::SceneObject& root, std::string_view path)
    {
        Engine::SceneObject* node = root.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : root;
    }
    static std::string TextOf(Engine::SceneObject& root, std::string_view path)
    {
        const auto* text = Node(root, path).GetComponent<Engine::Text>();
        return text ? text->GetText() : "<no text>";
    }
    // A tap on the Button of that widget; false when it took none (inert, or no button).
    static bool Tap(Engine::SceneObject& root, std::string_view path)
    {
        auto* button = Node(root, path).GetComponent<Engine::Button>();
        return button && button->Click();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / ShellTest::kFrame + 0.5)); }

    // The analytics events of that name, each as its "key=value" parameters in order.
    static std::vector<std::vector<std::string>> Events(std::string_view name)
    {
        std::vector<std::vector<std::string>> found;
        for (const Mirova::TLogEvent& e : Mirova::TLog::RecentEvents())
            if (e.name == name)
            {
                std::vector<std::string> params;
                for (const auto& [key, value] : e.params)
                    params.push_back(key + "=" + value);
                found.push_back(std::move(params));
            }
        return found;
    }

    // The A/B groups the service answers: the default group unless a test sets one.
    TestSupport::AbGroups abGroups;
};

}  // namespace BoostsTest
