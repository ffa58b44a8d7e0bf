// Fixture of the contest and reward form tests: the shipped start scene run into the catwalk with
// its main form, the forms opened through UIExtension as the game opens them, their widgets by
// path, taps on their buttons, and the switches and ad stand-in reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <utility>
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
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "support/AbGroups.h"
#include "ui/GuiForm.h"
#include "ui/UIExtension.h"

namespace ShellTest
{

class ContestFormsFixture : public StartSceneFixture
{
protected:
    using Params = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override
    {
        StartSceneFixture::SetUp();
        ResetSwitches();
        Mirova::TLog::ClearRecentEvents();
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        ResetSwitches();
    }
    static void ResetSwitches() {}

    // The catwalk with its main form handed to the level.
    void ReachMainForm()
    {
        ReachCatwalk();
        ASSERT_TRUE(RunUntil(
            [&]
            {
                auto* level = Mirova::PlayerManager::Instance();
                return Form(Mirova::UIFormType::UIMainForm) && level && level->MainForm();
            }));
    }

    static Mirova::GuiForm* Form(Mirova::UIFormType type)
    {
        return Mirova::GameEntry::UI ? Mirova::UIExtension::GetUIForm(*Mirova::GameEntry::UI, type) : nullptr;
    }
    template <class T>
    static T* FormAs(Mirova::UIFormType type)
    {
        return dynamic_cast<T*>(Form(type));
    }

    // Opens the form as the game does and runs frames until it is open.
    template <class T>
    T* Open(Mirova::UIFormType type, const std::any& userData = {})
    {
        const auto serial = Mirova::UIExtension::OpenUIForm(*Mirova::GameEntry::UI, type, userData);
        EXPECT_TRUE(serial && *serial >= 0) << "form " << static_cast<int>(type) << " was not opened";
        RunUntil([&] { return Form(type) != nullptr; });
        return FormAs<T>(type);
    }

    static Engine::SceneObject* Node(Mirova::GuiForm& form, std::string_view path)
    {
        Engine::SceneObject* node = form.GetSceneObject().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    static bool Shown(Mirova::GuiForm& form, std::string_view path)
    {
        Engine::SceneObject* node = Node(form, path);
        return node && node->IsActiveInHierarchy();
    }
    static std::string TextOf(Mirova::GuiForm& form, std::string_view path)
    {
        Engine::SceneObject* node = Node(form, path);
        const auto* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text>";
    }
    // A tap on the button at `path` as the template binds it (only a shown button takes one).
    static void Click(Mirova::GuiForm& form, std::string_view path)
    {
        Engine::SceneObject* node = Node(form, path);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->IsActiveInHierarchy()) << path << " is hidden";
        auto* button = node->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The recorded events of that name, oldest first.
    static std::vector<Params> Events(std::string_view name)
    {
        std::vector<Params> found;
        for (const Mirova::TLogEvent& e : Mirova::TLog::RecentEvents())
            if (e.name == name)
                found.push_back(e.params);
        return found;
    }

    // The A/B groups the service answers: the default group unless a test sets one.
    TestSupport::AbGroups abGroups;
};

}  // namespace ShellTest
