// Fixture of the settings dialog, rating prompt and developer panel tests: the shipped start
// scene run into the catwalk, with helpers to open a form and find its widgets, and the browser
// and web-view recorders emptied around each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../shell/StartSceneFixture.h"
#include "analytics/TLog.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/UIComponent.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "ui/GuiForm.h"
#include "ui/UIExtension.h"

namespace UITest
{

class SettingScreensFixture : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        Services::UrlOpener::Install(nullptr);
        Services::UrlOpener::GetRecorder().Clear();
        Mirova::TLog::ClearRecentEvents();
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        Services::UrlOpener::GetRecorder().Clear();
    }

    template <class T = Mirova::GuiForm>
    static T* FormOf(Mirova::UIFormType type)
    {
        return Mirova::GameEntry::UI ? Mirova::UIExtension::GetUIForm<T>(*Mirova::GameEntry::UI, type)
                                     : nullptr;
    }
    // Opens the form and runs frames until it has loaded (and popped in).
    template <class T>
    T& OpenForm(Mirova::UIFormType type, const std::any& userData = {})
    {
        EXPECT_TRUE(Mirova::UIExtension::OpenUIForm(*Mirova::GameEntry::UI, type, userData));
        EXPECT_TRUE(RunUntil([type] { return FormOf<T>(type) != nullptr; }));
        Frames(20);
        return *FormOf<T>(type);
    }
    static Engine::SceneObject& Node(Mirova::GuiForm& form, std::string_view path)
    {
        Engine::SceneObject* node = form.GetSceneObject().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : form.GetSceneObject();
    }
    static const std::vector<std::string>& Opened()
    {
        return Services::UrlOpener::GetRecorder().GetOpenedUrls();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / ShellTest::kFrame + 0.5)); }
};

}  // namespace UITest
