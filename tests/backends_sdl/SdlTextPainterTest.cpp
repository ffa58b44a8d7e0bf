// SdlTextPainter through SdlPainter: a text block's runs paint in their colours inside the
// block's rectangle and nowhere else; texts with nothing to show paint nothing. Needs the Noto
// fonts the painter looks for (skipped without them).
#include "platform/backends/sdl/SdlTextPainter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends_sdl/SdlTestSupport.h"
#include "platform/backends/sdl/SdlPainter.h"
#include "platform/engine/render/DrawList.h"

namespace
{
using Engine::Color;
using Engine::DrawCommand;
using Engine::DrawList;
using Engine::TextRun;

constexpr int kWidth = 128, kHeight = 64;
const Engine::Rect kBlock{8, 16, 112, 32};  // pixels [8, 120) x [16, 48)

class SdlTextPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Canvas.IsOpen()) << SDL_GetError();
        if (!m_Painter.GetText().HasFonts())
            GTEST_SKIP() << "no Noto font on this machine";
        m_List.screenSize = {kWidth, kHeight};
        m_List.background = {0, 0, 0, 1};
    }

    void PaintText(const std::vector<TextRun>* runs, float alpha = 1)
    {
        m_List.Clear();
        Engine::DrawText text;
        text.rect = kBlock;
        text.runs = runs;
        text.fontSize = 20;
        text.alpha = alpha;
        text.alignment = Engine::TextAnchor::MiddleLeft;
        m_List.texts.push_back(text);
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        m_List.commands.push_back(command);
        m_Painter.Paint(m_List);
    }

    SurfaceCanvas m_Canvas{kWidth, kHeight};
    Engine::SdlPainter m_Painter{m_Canvas.GetRenderer(), nullptr};
    DrawList m_List;
};

TEST_F(SdlTextPainterTest, PaintsEachRunInItsColourInsideTheBlockOnly)
{
    const std::vector<TextRun> runs = {{"HHHH", {1, 0, 0, 1}}, {"IIII", {0, 0, 1, 1}}};
    PaintText(&runs);

    // Fully covered glyph pixels show the run's colour exactly; the edges blend into black.
    int redInside = 0, blueInside = 0, paintedOutside = 0;
    int redMaxX = -1, blueMinX = kWidth;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const Rgba c = m_Canvas.At(x, y);
            const bool inside = x >= 8 && x < 120 && y >= 16 && y < 48;
            if (c == Rgba{0, 0, 0, 255})
                continue;
            if (!inside)
                ++paintedOutside;
            else if (c == Rgba{255, 0, 0, 255})
            {
                ++redInside;
                redMaxX = std::max(redMaxX, x);
            }
            else if (c == Rgba{0, 0, 255, 255})
            {
                ++blueInside;
                blueMinX = std::min(blueMinX, x);
            }
            else
                EXPECT_TRUE(c.g == 0 && (c.r == 0 || c.b == 0))
                    << "a colour of neither run at (" << x << ", " << y << "): " << ToString(c);
        }
    EXPECT_GT(redInside, 20);
    EXPECT_GT(blueInside, 20);
    EXPECT_LT(redMaxX, blueMinX) << "the first run is left of the second";
    EXPECT_EQ(paintedOutside, 0);
    EXPECT_EQ(m_Painter.GetLastStats().texts, 1);
}

TEST_F(SdlTextPainterTest, TextWithNothingToShowPaintsNothing)
{
    const std::vector<TextRun> none;
    const std::vector<TextRun> emptyRun = {{"", {1, 1, 1, 1}}};
    const std::vector<TextRun> spaces = {{"   ", {1, 1, 1, 1}}, {"\n", {1, 1, 1, 1}}};
    const std::vector<TextRun> letters = {{"Mirova", {1, 1, 1, 1}}};
    const struct
    {
        const char* name;
        const std::vector<TextRun>* runs;
        float alpha;
    } cases[] = {
        {"no runs", nullptr, 1},     {"empty run list", &none, 1}, {"empty run", &emptyRun, 1},
        {"spaces only", &spaces, 1}, {"faded out", &letters, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PaintText(c.runs, c.alpha);
        int painted = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                painted += m_Canvas.At(x, y) == Rgba{0, 0, 0, 255} ? 0 : 1;
        EXPECT_EQ(painted, 0);
    }
    // The same painter still shows a real text afterwards.
    PaintText(&letters);
    int painted = 0;
    for (int y = 16; y < 48; ++y)
        for (int x = 8; x < 120; ++x)
            painted += m_Canvas.At(x, y) == Rgba{255, 255, 255, 255} ? 1 : 0;
    EXPECT_GT(painted, 20);
}

}  // namespace
