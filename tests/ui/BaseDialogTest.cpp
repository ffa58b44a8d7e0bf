/*
 * Samples a dialog's scale on each of 20 frames after it opens, to check that it starts below full
 * size, overshoots to at most PopScale and settles at 1.
 */
#include <gtest/gtest.h>

#include "UIFormFixture.h"
#include "ui/BaseDialog.h"

using namespace UIFormTest;

namespace
{
class BaseDialogTest : public UIFormFixture
{
};
}  // namespace

TEST_F(BaseDialogTest, ADialogPopsFromNothingPastItsSizeAndSettlesAtItsSize)
{
    WriteForm(10103, ProbeTemplate("UIGeneralReward", "", "BaseDialog"));
    Open(10103);
    Tick(2);
    auto* dialog = Mirova::UIExtension::GetUIForm<Mirova::BaseDialog>(*ui, Form(10103));
    ASSERT_NE(dialog, nullptr);
    float peak = 0;
    float first = -1;
    for (int i = 0; i < 20; ++i)
    {
        Tick();
        const float scale = dialog->GetTransform().GetLocalScale().x;
        // The initial -1 marks that no frame has been sampled yet.
        if (first < 0)
            first = scale;
        peak = std::max(peak, scale);
    }
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(peak, 1.0f);
    EXPECT_LE(peak, Mirova::BaseDialog::PopScale + 1e-4f);
    EXPECT_FLOAT_EQ(dialog->GetTransform().GetLocalScale().x, 1.0f);
}
