// The stored models of the item, shop, theme, attribute, contest and ad proxies and the worn
// list: a saved number past the int reads as the int's nearer end, never wrapped.
#include <gtest/gtest.h>

#include <climits>

#include "state/AdModel.h"
#include "state/AttributeModel.h"
#include "state/ItemModel.h"
#include "state/OlympicModle.h"
#include "state/ShopModel.h"
#include "state/ThemeModel.h"
#include "state/UsedClothesData.h"

namespace
{

using nlohmann::json;

// Every text goes through the conversion each model supplies to nlohmann::json. A bare get<int> of
// 3000000000 would wrap to a negative number, so the INT_MAX results show that the models clamp.
TEST(StoredModels, NumbersPastTheIntReadAsItsNearerEnd)
{
    // 1e10 is parsed as a floating-point number and 3000000000 below as an integer, so both kinds
    // pass through the clamp.
    const auto items = json::parse(R"({"items":[{"itemId":502,"count":1e10}]})").get<Mirova::ItemModel>();
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].itemId, 502);
    EXPECT_EQ(items.items[0].count, INT_MAX);

    const auto shop =
        json::parse(R"({"items":[{"itemId":502,"adCnt":3000000000}]})").get<Mirova::ShopModel>();
    ASSERT_EQ(shop.items.size(), 1u);
    EXPECT_EQ(shop.items[0].adCnt, INT_MAX);

    // The negative case: -3000000000 lies below INT_MIN, -2147483648.
    const auto themes = json::parse(R"({"SelectedClothes1":[{"themeId":7,"clothId":-3000000000}]})")
                            .get<Mirova::ThemeModel>();
    ASSERT_EQ(themes.SelectedClothes1.size(), 1u);
    EXPECT_EQ(themes.SelectedClothes1[0].themeId, 7);
    EXPECT_EQ(themes.SelectedClothes1[0].clothId, INT_MIN);

    const auto attributes = json::parse(R"({"charmLevel":1e10,"moodLevel":3})").get<Mirova::AttributeModel>();
    EXPECT_EQ(attributes.charmLevel, INT_MAX);
    EXPECT_EQ(attributes.scoreLevel, 1);  // absent: the default
    EXPECT_EQ(attributes.moodLevel, 3);

    const auto contests =
        json::parse(R"({"items":[{"Id":1,"Medal":3000000000,"Showad":true}]})").get<Mirova::OlympicModle>();
    ASSERT_EQ(contests.items.size(), 1u);
    EXPECT_EQ(contests.items[0].Medal, INT_MAX);
    EXPECT_TRUE(contests.items[0].Showad);

    // 1e19 is past the signed 64-bit range too (about 9.2e18), so going through a 64-bit integer
    // first would not be enough.
    EXPECT_EQ(json::parse(R"({"AdIndex":1e19})").get<Mirova::AdModel>().AdIndex, INT_MAX);
    // List elements are clamped one by one: 102 stays as it is beside the clamped 1e10.
    EXPECT_EQ(json::parse(R"({"usedList":[102,1e10]})").get<Mirova::UsedClothesData>().usedList,
              (std::vector<int>{102, INT_MAX}));
}

}  // namespace
