/*
 * Runs UI forms through opening, covering, closing and pooling, and compares the callbacks they
 * get with expected text. Each prefab carries a JournalForm, which writes its object's name and
 * the callback to a shared journal. A first open loads the prefab over some frames, so tests tick
 * before reading the journal, whereas closing a form or opening a pooled one calls back within the
 * call.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIEvents.h"
#include "platform/framework/UIFormLogic.h"

using namespace Framework;

namespace
{
// Forms are created from prefabs through the component registry, so a test has no chance to hand
// them a journal. They reach it through this pointer, which the fixture sets and clears.
std::vector<std::string>* g_Journal = nullptr;

// Each override calls the base class first and then notes the callback, so the entry appears after
// the base has done its part.
class JournalForm : public UIFormLogic
{
    MIROVA_COMPONENT(JournalForm)

public:
    void OnInit(const UserData& u) override { UIFormLogic::OnInit(u), Note("Init"); }
    void OnRecycle() override { UIFormLogic::OnRecycle(), Note("Recycle"); }
    void OnOpen(const UserData& u) override
    {
        UIFormLogic::OnOpen(u);
        // User data, if present, must hold a std::string, or any_cast throws. An open without data
        // is noted as "Open:-".
        Note("Open:" + (u.has_value() ? std::any_cast<std::string>(u) : std::string("-")));
    }
    void OnClose(bool s, const UserData& u) override { UIFormLogic::OnClose(s, u), Note("Close"); }
    void OnPause() override { UIFormLogic::OnPause(), Note("Pause"); }
    void OnResume() override { UIFormLogic::OnResume(), Note("Resume"); }
    void OnCover() override { UIFormLogic::OnCover(), Note("Cover"); }
    void OnReveal() override { UIFormLogic::OnReveal(), Note("Reveal"); }
    void OnDepthChanged(int g, int d) override
    {
        UIFormLogic::OnDepthChanged(g, d);
        Note("Depth:" + std::to_string(g) + "/" + std::to_string(d));
    }

private:
    void Note(const std::string& what)
    {
        if (g_Journal)
            g_Journal->push_back(GetSceneObject().GetName() + "." + what);
    }
};

class UIComponentTest : public TestSupport::ResourceFixture
{
protected:
    UIComponentTest()
    {
        // The registration and the files must be in place before a test opens a form, since the
        // prefab text names JournalForm by its type string.
        g_Journal = &journal;
        Engine::ComponentRegistry::Instance().Register<JournalForm>();
        WriteFile("UI/UIForms/A.prefab", R"({"name": "A", "components": [{"type": "JournalForm"}]})");
        WriteFile("UI/UIForms/B.prefab", R"({"name": "B", "components": [{"type": "JournalForm"}]})");
        WriteFile("UI/UIForms/NoLogic.prefab", R"({"name": "NoLogic"})");
        ui = services->AddComponent<UIComponent>();
        ui->AddUIGroup("Default-0", 0);
    }
    // Runs before the journal member is destroyed and before the base fixture is torn down. Forms
    // that still get callbacks then find null and write nothing.
    ~UIComponentTest() override { g_Journal = nullptr; }

    static constexpr const char* kA = "Assets/GameMain/Resources/UI/UIForms/A.prefab";
    static constexpr const char* kB = "Assets/GameMain/Resources/UI/UIForms/B.prefab";
    std::vector<std::string> journal;
    UIComponent* ui = nullptr;
};
}  // namespace

TEST_F(UIComponentTest, OpensInALaterFrameWithCallbacksInOrderAndReusesClosedInstances)
{
    auto opened = Listen<OpenUIFormSuccessEventArgs>();
    // After the group come the load priority 50, false for pausing covered forms, the user data
    // and the form type 10008.
    int serial = ui->OpenUIForm(kA, "Default-0", 50, false, std::string("first"), 10008);
    EXPECT_TRUE(ui->IsLoadingUIForm(kA));
    EXPECT_TRUE(journal.empty());
    Tick(3);
    // "0/1" is the group's depth followed by the form's depth within the group, which starts at 1
    // for a single form.
    ASSERT_EQ(journal, (std::vector<std::string>{"A.Init", "A.Open:first", "A.Depth:0/1", "A.Resume", "A.Reveal"}));
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ((*opened)[0].SerialId, serial);
    EXPECT_EQ((*opened)[0].FormType, 10008);
    UIFormLogic* form = ui->GetUIForm(kA);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetFormType(), 10008);

    journal.clear();
    ui->CloseUIForm(*form);
    Tick(1);
    // Closing undoes opening in reverse: the form is covered and paused before it is closed, and
    // only then recycled into the pool.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Cover", "A.Pause", "A.Close", "A.Recycle"}));
    EXPECT_EQ(ui->GetPooledInstanceCount(kA), 1);

    // A pooled instance opens at once and is not initialised again.
    journal.clear();
    ui->OpenUIForm(kA, "Default-0", 50, false, std::string("again"));
    // Checked without a tick, because no load is needed. The same object comes back, as the last
    // check shows.
    EXPECT_EQ(journal.front(), "A.Open:again");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Init"), 0);
    EXPECT_EQ(ui->GetUIForm(kA), form);
}

TEST_F(UIComponentTest, AFormThatPausesCoveredFormsPausesThoseBelowUntilItCloses)
{
    ui->OpenUIForm(kA, "Default-0");
    Tick(3);
    journal.clear();
    // The true asks for covered forms to be paused. Without it A would be covered but go on
    // running.
    int b = ui->OpenUIForm(kB, "Default-0", 0, true);
    Tick(3);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Pause"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Cover"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "B.Depth:0/2"), journal.end());
    EXPECT_EQ(ui->GetUIGroup("Default-0")->GetCurrentUIForm(), ui->GetUIForm(kB));

    journal.clear();
    // Closes by serial id. A is resumed and revealed inside this call, as no tick follows before
    // the checks.
    ui->CloseUIForm(b);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Resume"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Reveal"), journal.end());
}

TEST_F(UIComponentTest, FailuresAreReportedAndAClosedLoadNeverOpens)
{
    auto failed = Listen<OpenUIFormFailureEventArgs>();
    ui->OpenUIForm(kA, "NoSuchGroup");
    ui->OpenUIForm("Assets/GameMain/Resources/UI/UIForms/NoLogic.prefab", "Default-0");
    ui->OpenUIForm("Assets/GameMain/Resources/UI/UIForms/Missing.prefab", "Default-0");
    // Closed before any tick, while still loading. It must neither open nor count as a failure, so
    // three failures remain from four requests.
    int dropped = ui->OpenUIForm(kB, "Default-0");
    ui->CloseUIForm(dropped);
    Tick(6);
    ASSERT_EQ(failed->size(), 3u);
    EXPECT_NE((*failed)[0].ErrorMessage.find("NoSuchGroup"), std::string::npos);
    EXPECT_NE((*failed)[1].ErrorMessage.find("no form logic"), std::string::npos);
    EXPECT_FALSE(ui->HasUIForm(kB));
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIComponentTest, MovingAGroupTellsEveryFormItsNewDepth)
{
    ui->OpenUIForm(kA, "Default-0");
    ui->OpenUIForm(kB, "Default-0");
    Tick(4);
    journal.clear();
    // Only the group's part of the depth changes: A stays at 1 and B at 2 within it, giving 3/1
    // and 3/2.
    ui->GetUIGroup("Default-0")->SetDepth(3);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Depth:3/1"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "B.Depth:3/2"), journal.end());
}
