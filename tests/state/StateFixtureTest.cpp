// The player-state fixture itself: the shipped tables and configuration reach the services.
#include "StateFixture.h"

#include "data/rows/DRItem.h"

namespace
{
class StateFixtureTest : public TestSupport::StateFixture
{
};
}  // namespace

TEST_F(StateFixtureTest, InstallsEveryShippedTableAndTheConfiguration)
{
    Install();
    EXPECT_EQ(tables->Count(), 22);
    ASSERT_NE(tables->GetDataTable<Mirova::DRItem>(), nullptr);
    EXPECT_EQ(tables->GetDataTable<Mirova::DRItem>()->GetAllDataRows().size(), content.Item.size());
    EXPECT_TRUE(config->HasConfig("Default.Coin"));
}
