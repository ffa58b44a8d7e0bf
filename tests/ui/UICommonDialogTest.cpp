/*
 * Opens the common dialog from a small template and drives it through its buttons, checking what
 * it shows and how it ends. The dialog data travels as user data into the form, which fills its
 * labels from it and calls back on a click. The record comes from a reference pool, so the tests
 * also compare the pool's usage before opening and after closing. User data of another type, or
 * none, must leave no dialog open.
 */
#include <gtest/gtest.h>

#include "UIFormFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/CommonDialogData.h"
#include "ui/UICommonDialog.h"

using namespace UIFormTest;

namespace
{
const char* kDialogAsset = "Assets/GameMain/Resources/UI/UIForms/UICommonDialog.prefab";

class UICommonDialogTest : public UIFormFixture
{
protected:
    UICommonDialogTest()
    {
        // The m_ fields hold paths below the form's root, such as "Confirm/Label", and each
        // onClick names the form method that its button calls. Renaming a child means changing its
        // path here and in the tests.
        WriteFile("UI/UIForms/UICommonDialog.prefab", R"({"name": "UICommonDialog",
            "components": [{"type": "UICommonDialog", "m_ContextText": "Context", "m_ConfirmText": "Confirm/Label",
                            "m_CancelText": "Cancel/Label", "m_ConfirmGo": "Confirm", "m_CancelGo": "Cancel"}],
            "children": [
              {"name": "Context", "components": [{"type": "Text"}]},
              {"name": "Confirm", "components": [{"type": "Button", "onClick": "OnConfirm"}],
               "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
              {"name": "Cancel", "components": [{"type": "Button", "onClick": "OnCancel"}],
               "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})");
    }

    // Three frames let the form load and open. The answer is null when no such form is open by
    // then, which is also how a dialog that closed itself shows up.
    Mirova::UICommonDialog* OpenDialog(const std::any& userData)
    {
        ui->OpenUIForm(kDialogAsset, "Dialog-0", 50, false, userData);
        Tick(3);
        return dynamic_cast<Mirova::UICommonDialog*>(ui->GetUIForm(kDialogAsset));
    }
    std::string TextOf(Mirova::UICommonDialog& dialog, const char* path)
    {
        return dialog.GetSceneObject().Find(path)->GetComponent<Engine::Text>()->GetText();
    }
    void Click(Mirova::UICommonDialog& dialog, const char* path)
    {
        dialog.GetSceneObject().Find(path)->GetComponent<Engine::Button>()->Click();
    }
};
}  // namespace

TEST_F(UICommonDialogTest, ShowsItsDataAndConfirmingCallsBackClosesAndReturnsTheRecord)
{
    // Compared as a difference, since other records of this type may already be in use.
    const int before = Framework::ReferencePool::GetInfo<Mirova::CommonDialogData>().usingCount;
    int confirms = 0;
    int cancels = 0;
    Mirova::UICommonDialog* dialog = OpenDialog(Mirova::CommonDialogData::Create(
        "Quit?", "Yes", [&] { ++confirms; }, "No", [&] { ++cancels; }));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "Context"), "Quit?");
    EXPECT_EQ(TextOf(*dialog, "Confirm/Label"), "Yes");
    EXPECT_EQ(TextOf(*dialog, "Cancel/Label"), "No");
    EXPECT_TRUE(dialog->GetSceneObject().Find("Cancel")->IsActiveSelf());

    Click(*dialog, "Confirm");
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
    // No frame has run since the click, so the close takes effect within it. The dialog object can
    // still be asked for its data, which it has already let go.
    EXPECT_FALSE(ui->HasUIForm(kDialogAsset));
    EXPECT_EQ(dialog->GetDialogData(), nullptr);
    Tick(2);
    EXPECT_EQ(Framework::ReferencePool::GetInfo<Mirova::CommonDialogData>().usingCount, before);
}

TEST_F(UICommonDialogTest, WithoutACancelCallbackTheCancelButtonIsHiddenAndWithoutDataItClosesItself)
{
    Mirova::UICommonDialog* dialog =
        OpenDialog(Mirova::CommonDialogData::Create("Saved.", "OK", nullptr, "", nullptr));
    ASSERT_NE(dialog, nullptr);
    // Hiding applies to the button object itself, so its label disappears with it.
    EXPECT_FALSE(dialog->GetSceneObject().Find("Cancel")->IsActiveSelf());
    Click(*dialog, "Confirm");  // no confirm callback: it just closes
    EXPECT_FALSE(ui->HasUIForm(kDialogAsset));

    Tick(2);
    // A string is a filled std::any of the wrong type, while the {} below is an empty one; the
    // dialog has to withstand both.
    EXPECT_EQ(OpenDialog(std::string("not dialog data")), nullptr);
    EXPECT_EQ(OpenDialog({}), nullptr);
}
