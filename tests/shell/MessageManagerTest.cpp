/*
 * Checks how a reward-dialog request travels from MessageManager to whatever opens forms: the six
 * arguments are packed into one record, which the installed opener receives by ownership. One test
 * keeps that record and hands it back to its pool itself; the other installs no opener and expects
 * a warning instead of a form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/engine/Log.h"
#include "shell/MessageManager.h"

using namespace Mirova;

TEST(MessageManagerRewardDialog, HandsTheGeneralRewardFormARecordOfTheSixArguments)
{
    MessageManager manager;
    UIFormType openedForm = UIFormType::Undefined;
    std::unique_ptr<GeneralRewardData> opened;
    // Captures the locals by reference, so this one opener also fills them for the second request
    // below.
    manager.SetFormOpener(
        [&](UIFormType form, std::unique_ptr<GeneralRewardData> data)
        {
            openedForm = form;
            opened = std::move(data);
        });
    int clicks = 0;
    int closes = 0;

    manager.GeneralRewardDialog(
        3, 50, true, [&] { ++clicks; }, [&] { ++closes; }, true);

    EXPECT_EQ(openedForm, UIFormType::GeneralReward);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ItemId, 3);
    EXPECT_EQ(opened->Count, 50);
    EXPECT_TRUE(opened->PutIn);
    EXPECT_TRUE(opened->ShowMask);
    opened->ClickAction();
    opened->CloseAction();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 1);

    // Returned to the pool it is cleared: the next record starts without the old callbacks.
    GeneralRewardData::Release(std::move(opened));
    // Release took the first record, so a non-null `opened` after this call proves the opener ran
    // again.
    manager.GeneralRewardDialog(9, 1, true, nullptr, nullptr, false);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ItemId, 9);
    EXPECT_FALSE(opened->ClickAction);
    EXPECT_FALSE(opened->CloseAction);
    GeneralRewardData::Release(std::move(opened));
}

TEST(MessageManagerRewardDialog, WithoutAFormOpenerTheRequestIsLoggedAndNoCallbackRuns)
{
    MessageManager manager;
    Engine::LogCapture capture;
    bool ran = false;
    manager.GeneralRewardDialog(
        3, 50, true, [&] { ran = true; }, [&] { ran = true; }, true);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no form opener"));
}
