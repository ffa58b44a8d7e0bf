#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/ui/UI.h"

using namespace Engine;

namespace
{
struct FillCase
{
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vector2> polygon;  // on the rectangle (0, 0) .. (100, 50)
};

const FillCase kFillCases[] = {
    {"bar from the left",
     Image::FillMethod::Horizontal,
     Image::OriginLeft,
     true,
     0.25f,
     {{0, 0}, {0, 50}, {25, 50}, {25, 0}}},
    {"bar from the right",
     Image::FillMethod::Horizontal,
     Image::OriginRight,
     true,
     0.25f,
     {{75, 0}, {75, 50}, {100, 50}, {100, 0}}},
    {"bar from the top",
     Image::FillMethod::Vertical,
     Image::OriginTop,
     true,
     0.5f,
     {{0, 25}, {0, 50}, {100, 50}, {100, 25}}},
    {"clock from the top, a quarter clockwise",
     Image::FillMethod::Radial360,
     Image::Origin360Top,
     true,
     0.25f,
     {{50, 25}, {50, 50}, {100, 50}, {100, 25}}},
    {"clock from the bottom, half counter-clockwise",
     Image::FillMethod::Radial360,
     Image::Origin360Bottom,
     false,
     0.5f,
     {{50, 25}, {50, 0}, {100, 0}, {100, 50}, {50, 50}}},
    {"half disc over the bottom edge, half of it clockwise",
     Image::FillMethod::Radial180,
     Image::Origin180Bottom,
     true,
     0.5f,
     {{50, 0}, {0, 0}, {0, 50}, {50, 50}}},
    {"quarter disc in the bottom-left corner, half of it counter-clockwise",
     Image::FillMethod::Radial90,
     Image::Origin90BottomLeft,
     false,
     0.5f,
     {{0, 0}, {100, 0}, {100, 50}, {50, 50}}},
    {"nothing filled", Image::FillMethod::Radial360, Image::Origin360Top, true, 0, {}},
};
}  // namespace

TEST(UIImage, FilledImagesShowTheFilledPartOfTheirRectangle)
{
    const Rect rect{0, 0, 100, 50};
    for (const FillCase& c : kFillCases)
    {
        SCOPED_TRACE(c.name);
        Image image;
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        std::vector<Vector2> polygon;
        image.GetFillPolygon(rect, polygon);
        ASSERT_EQ(polygon.size(), c.polygon.size());
        for (std::size_t i = 0; i < polygon.size(); ++i)
        {
            EXPECT_NEAR(polygon[i].x, c.polygon[i].x, 1e-3f) << "point " << i;
            EXPECT_NEAR(polygon[i].y, c.polygon[i].y, 1e-3f) << "point " << i;
        }
    }
}

TEST(UIImage, SimpleImagesAndFullFillsCoverTheRectangleAndBadOriginsAreRefused)
{
    Image image;
    std::vector<Vector2> polygon;
    image.GetFillPolygon({0, 0, 10, 10}, polygon);
    EXPECT_EQ(polygon.size(), 4u);
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.GetFillAmount(), 1);
    image.GetFillPolygon({0, 0, 10, 10}, polygon);
    EXPECT_EQ(polygon.size(), 4u);

    LogCapture log;
    image.SetFillOrigin(7);
    EXPECT_EQ(image.GetFillOrigin(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fill origin 7"));

    image.SetGrey(true);
    EXPECT_EQ(image.GetMaterialName(), "UI/Gray");
    image.SetGrey(false);
    EXPECT_TRUE(image.GetMaterialName().empty());
}
