// The network-check dialog with its shipped template: its retry button closes it, and the hook
// the result dialogs call on closing opens nothing.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "support/ShippedForms.h"
#include "ui/CheckNetwalkDialog.h"

namespace
{
using Mirova::CheckNetwalkDialog;

// Sets up the one form these tests need from its shipped template; Shown lists the open dialogs of
// that form, so its size tells whether the dialog is up.
class CheckNetwalkDialogTest : public TestSupport::ShippedFormsFixture
{
protected:
    CheckNetwalkDialogTest() : ShippedFormsFixture({{10203, "UICheckNetwork", "Dialog", false}}) {}

    std::vector<CheckNetwalkDialog*> Shown() const
    {
        return Open<CheckNetwalkDialog>(10203, "UICheckNetwork");
    }
};

TEST_F(CheckNetwalkDialogTest, TheRetryButtonClosesTheDialog)
{
    ASSERT_TRUE(Mirova::UIExtension::OpenUIForm(*ui, Mirova::UIFormType::CheckNetwork));
    // The form is not expected right after OpenUIForm; these frames let it finish opening.
    Tick(5);
    ASSERT_EQ(Shown().size(), 1u);
    Engine::Button* retry = Shown()[0]->GetBtnTry();
    ASSERT_NE(retry, nullptr) << "the template's btnTry";
    EXPECT_EQ(retry->GetSceneObject().GetName(), "btnTry");
    EXPECT_TRUE(retry->Click());
    Tick(2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CheckNetwalkDialogTest, TheCloseHookOpensNothingAndSaysNothing)
{
    // Must exist before the hook runs, so that whatever the hook logs is captured.
    Engine::LogCapture log;
    CheckNetwalkDialog::CheckNetwork();
    Tick(5);
    EXPECT_TRUE(Shown().empty());
    // An empty Shown would not rule out an opening that has started but not finished, so a pending
    // load is checked as well.
    EXPECT_FALSE(ui->IsLoadingUIForm("Assets/GameMain/Resources/UI/UIForms/UICheckNetwork#10203.prefab"));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
