// SdlTextPainter through SdlPainter: a text block's runs paint in their colours inside the
// block's rectangle and nowhere else; texts with nothing to show paint nothing; Measure reports
// the lines Draw paints. Needs the Noto fonts the painter looks for (skipped without them).
#include "platform/backends/sdl/SdlTextPainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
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
// Leaves a margin of 8 columns and 16 rows on each side of the canvas, where text that spills out
// of the block can be seen.
const Engine::Rect kBlock{8, 16, 112, 32};  // pixels [8, 120) x [16, 48)

// The painter is a member here, so the glyphs and fonts it holds are shared by all paints within
// one test but not between tests.
class SdlTextPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Canvas.IsOpen()) << SDL_GetError();
        // Skipping in SetUp also keeps the test body from running, so the tests can rely on having
        // a font.
        if (!m_Painter.GetText().HasFonts())
            GTEST_SKIP() << "no Noto font on this machine";
        m_List.screenSize = {kWidth, kHeight};
        // On black, a partly covered glyph pixel is simply the run's colour scaled down, so its
        // hue still tells which run it came from.
        m_List.background = {0, 0, 0, 1};
    }

    // Paints a list holding one text. From `styled` the effects survive, while rectangle, runs,
    // font size, alpha and alignment are overwritten. The text keeps a pointer to `runs`, so the
    // vector must live until the paint is done.
    void PaintText(const std::vector<TextRun>* runs, float alpha = 1, const Engine::DrawText& styled = {})
    {
        m_List.Clear();
        Engine::DrawText text = styled;
        text.rect = kBlock;
        text.runs = runs;
        text.fontSize = 20;
        text.alpha = alpha;
        text.alignment = Engine::TextAnchor::MiddleLeft;
        m_List.texts.push_back(text);
        // The command's remaining defaults are enough to refer to the single text in the list.
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        m_List.commands.push_back(command);
        m_Painter.Paint(m_List);
    }

    SurfaceCanvas m_Canvas{kWidth, kHeight};
    // Built from the canvas's renderer, so the canvas must stay declared above it; that order also
    // destroys the painter first. Text needs no sprite catalog, hence the null.
    Engine::SdlPainter m_Painter{m_Canvas.GetRenderer(), nullptr};
    DrawList m_List;
};

TEST_F(SdlTextPainterTest, PaintsEachRunInItsColourInsideTheBlockOnly)
{
    const std::vector<TextRun> runs = {{"HHHH", {1, 0, 0, 1}}, {"IIII", {0, 0, 1, 1}}};
    PaintText(&runs);

    // Fully covered glyph pixels show the run's colour exactly; the edges blend into black.
    int redInside = 0, blueInside = 0, paintedOutside = 0;
    // Start values beyond either end, so the first matching pixel replaces them. If a colour never
    // appeared the order check below could still hold, which is why the counts are checked too.
    int redMaxX = -1, blueMinX = kWidth;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const Rgba c = m_Canvas.At(x, y);
            const bool inside = x >= 8 && x < 120 && y >= 16 && y < 48;
            if (c == Rgba{0, 0, 0, 255})
                continue;
            // Any pixel that is not black counts as outside paint, even a faint edge, so the
            // block's border is checked strictly.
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
    // Both runs belong to one text block, so the statistics count one text and not two.
    EXPECT_EQ(m_Painter.GetLastStats().texts, 1);
}

TEST_F(SdlTextPainterTest, TextWithNothingToShowPaintsNothing)
{
    const std::vector<TextRun> none;
    const std::vector<TextRun> emptyRun = {{"", {1, 1, 1, 1}}};
    const std::vector<TextRun> spaces = {{"   ", {1, 1, 1, 1}}, {"\n", {1, 1, 1, 1}}};
    const std::vector<TextRun> letters = {{"Mirova", {1, 1, 1, 1}}};
    // A null run pointer and an empty run list are separate cases. The faded one has real letters
    // and alpha 0, so there it is the alpha that must suppress the paint.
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
        // The whole canvas is scanned, not just the block, and any pixel other than opaque black
        // counts.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                painted += m_Canvas.At(x, y) == Rgba{0, 0, 0, 255} ? 0 : 1;
        EXPECT_EQ(painted, 0);
    }
    // The same painter still shows a real text afterwards.
    PaintText(&letters);
    // Guards against a painter that passes the cases above by no longer painting at all, for
    // instance after an empty text.
    int painted = 0;
    for (int y = 16; y < 48; ++y)
        for (int x = 8; x < 120; ++x)
            painted += m_Canvas.At(x, y) == Rgba{255, 255, 255, 255} ? 1 : 0;
    EXPECT_GT(painted, 20);
}

// The rows of the canvas holding a pixel of `colour` (within a tolerance), top to bottom.
std::vector<int> RowsWith(SurfaceCanvas& canvas, Rgba colour, int& minX, int& maxX)
{
    std::vector<int> rows;
    // Both outputs are reset at each call. Without a match they stay at 128 and -1 and the answer
    // is empty, so callers test the rows before using the columns.
    minX = kWidth;
    maxX = -1;
    for (int y = 0; y < kHeight; ++y)
    {
        bool found = false;
        for (int x = 0; x < kWidth; ++x)
            if (Near(canvas.At(x, y), colour, 8))
            {
                found = true;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        if (found)
            rows.push_back(y);
    }
    return rows;
}

TEST_F(SdlTextPainterTest, AnUnderlineIsASolidLineBelowTheGlyphsFromTheFirstToTheLast)
{
    // None of these letters reaches below the baseline, so the glyphs' last row marks where the
    // underline has to start.
    const std::vector<TextRun> runs = {{"Hxxxx", {1, 1, 1, 1}}};
    PaintText(&runs);
    int glyphMinX = 0, glyphMaxX = 0;
    const std::vector<int> glyphRows = RowsWith(m_Canvas, {255, 255, 255, 255}, glyphMinX, glyphMaxX);
    // Fatal, because the last glyph row is read further down and an empty vector has none.
    ASSERT_FALSE(glyphRows.empty());

    Engine::DrawText styled;
    styled.effects.underline = true;
    styled.effects.underlineColor = {1, 0, 0, 1};
    styled.effects.underlineOffset = 1;
    styled.effects.underlineThickness = 2;
    PaintText(&runs, 1, styled);
    int lineMinX = 0, lineMaxX = 0;
    const std::vector<int> lineRows = RowsWith(m_Canvas, {255, 0, 0, 255}, lineMinX, lineMaxX);
    // A thickness of 2 must give exactly two solid rows; a blurred line would fall outside the
    // colour tolerance or add rows.
    ASSERT_EQ(lineRows.size(), 2u) << "LineThickness rows";
    EXPECT_GT(lineRows.front(), glyphRows.back()) << "below the glyphs";
    EXPECT_LE(lineMinX, glyphMinX);
    EXPECT_GE(lineMaxX, glyphMaxX);

    // Faded with the text; nothing to underline without a glyph.
    PaintText(&runs, 0.5f, styled);
    // Alpha 0.5 over black turns 255 into about 128. The point is the middle of the line measured
    // in the full-strength paint, so it must be read before the last check overwrites lineMinX and
    // lineMaxX.
    EXPECT_TRUE(Near(m_Canvas.At((lineMinX + lineMaxX) / 2, lineRows.front()), {128, 0, 0, 255}, 3));
    const std::vector<TextRun> spaces = {{"   ", {1, 1, 1, 1}}};
    PaintText(&spaces, 1, styled);
    EXPECT_TRUE(RowsWith(m_Canvas, {255, 0, 0, 255}, lineMinX, lineMaxX).empty());
}

TEST_F(SdlTextPainterTest, AGradientRecoloursTheGlyphsFromBottomToTopOrLeftToRight)
{
    // The letters are white, so the colours found afterwards come from the gradient and not from
    // the run.
    const std::vector<TextRun> runs = {{"HHHHHH", {1, 1, 1, 1}}};
    Engine::DrawText styled;
    styled.effects.gradient = true;
    styled.effects.gradientTop = {1, 0, 0, 1};
    styled.effects.gradientBottom = {0, 0, 1, 1};
    for (bool leftToRight : {false, true})
    {
        SCOPED_TRACE(leftToRight ? "left to right" : "bottom to top");
        styled.effects.gradientLeftToRight = leftToRight;
        PaintText(&runs, 1, styled);
        // Along the gradient, the painted pixels' red share grows from the bottom (left) on.
        struct Painted
        {
            int x, y;
            double red;
        };
        std::vector<Painted> painted;
        int low = kWidth + kHeight, high = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const Rgba c = m_Canvas.At(x, y);
                // A fully covered pixel has red and blue adding up to about 255, whatever the mix.
                // One that is half covered reaches about 128 and is left out.
                if (c.r + c.b < 200)
                    continue;  // background or a glyph's faint edge
                EXPECT_EQ(c.g, 0) << "only the two colours mix";
                // The share does not depend on coverage: (150, 0, 50) and its full-strength form
                // (191, 0, 64) both give about 0.75, so remaining edge pixels do not distort the
                // averages.
                painted.push_back({x, y, c.r / static_cast<double>(c.r + c.b)});
                low = std::min(low, leftToRight ? x : y);
                high = std::max(high, leftToRight ? x : y);
            }
        double firstHalf = 0, secondHalf = 0;
        int firstCount = 0, secondCount = 0;
        for (const Painted& p : painted)
        {
            // Doubling the position avoids rounding the midpoint. With rows 20 to 31 the sum is
            // 51, so row 25 (50) belongs to the top half and row 26 (52) to the bottom half.
            const int along = leftToRight ? p.x : p.y;
            // Towards the top colour: to the right, or up (smaller y).
            const bool towardTop = leftToRight ? along * 2 > low + high : along * 2 < low + high;
            (towardTop ? secondHalf : firstHalf) += p.red;
            ++(towardTop ? secondCount : firstCount);
        }
        // Both halves need enough pixels for a meaningful average, and the fatal checks also keep
        // the division below from a zero count.
        ASSERT_GT(firstCount, 10);
        ASSERT_GT(secondCount, 10);
        // An even gradient averages about 0.25 and 0.75 in its halves. The margin of 0.2 leaves
        // room for uneven letter shapes but rejects a single flat colour.
        EXPECT_LT(firstHalf / firstCount + 0.2, secondHalf / secondCount);
    }
}


TEST_F(SdlTextPainterTest, MeasureReportsTheLinesAWidthBreaksATextInto)
{
    // Measures without painting. The text points at the caller's runs, which live until the call
    // returns.
    auto measure = [&](const std::vector<TextRun>& runs, float width)
    {
        Engine::DrawText text;
        text.rect = {0, 0, width, 40};
        text.runs = &runs;
        text.fontSize = 20;
        return m_Painter.GetText().Measure(text);
    };
    const std::vector<TextRun> words = {{"Mirova runway show", {1, 1, 1, 1}}};
    const std::vector<TextRun> word = {{"Datenschutzerklaerung", {1, 1, 1, 1}}};
    const std::vector<TextRun> lineFeed = {{"one\ntwo", {1, 1, 1, 1}}};
    // The third value is the run's own font size and takes precedence over the text's 20.
    const std::vector<TextRun> bigRun = {{"Big", {1, 1, 1, 1}, 30}};
    // Exact line counts are given where spaces, line feeds or a missing width decide them. How
    // many pieces the long word breaks into depends on the font, so that case asks for more than
    // one.
    const struct
    {
        const char* name;
        const std::vector<TextRun>* runs;
        float width;
        int lines;  // 0: more than one
        bool broken;
    } cases[] = {
        {"fits one line", &words, 400, 1, false},   {"wraps at spaces", &words, 90, 3, false},
        {"a word too wide", &word, 60, 0, true},    {"a line feed", &lineFeed, 400, 2, false},
        {"no width: no wrap", &words, 0, 1, false}, {"a run's own size", &bigRun, 400, 1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto extent = measure(*c.runs, c.width);
        if (c.lines > 0)
            EXPECT_EQ(extent.lines, c.lines);
        else
            EXPECT_GT(extent.lines, 1);
        // A word that had to be split between its letters is reported whole. In that case the run
        // is a single word, so its text is the expected answer; wrapping at spaces reports
        // nothing.
        EXPECT_EQ(extent.brokenWord, c.broken ? (*c.runs)[0].text : "");
        // A width of 0 means no limit, so there is nothing to compare the measured width with.
        if (c.width > 0)
        {
            EXPECT_LE(extent.width, c.width);
        }
        EXPECT_GT(extent.width, 0);
    }
    // Each line is 1.2 of its font size; a run with a size of its own sets its line's.
    EXPECT_FLOAT_EQ(measure(words, 90).height, 3 * 24.0f);
    // 1.2 * 30 = 36, whereas the text's own size of 20 would have given 24. The three wrapped
    // lines above come to 72 in the same way.
    EXPECT_FLOAT_EQ(measure(bigRun, 400).height, 36.0f);
    EXPECT_EQ(measure({}, 100).lines, 0);
}

TEST_F(SdlTextPainterTest, MeasuredExtentHoldsWhatDrawPaints)
{
    // Words wrapped at spaces, and one word wider than the block broken between its letters.
    const std::vector<TextRun> words = {{"HHH HHH HHH", {1, 1, 1, 1}}};
    const std::vector<TextRun> word = {{"HHHHHHHHHHHH", {1, 1, 1, 1}}};
    for (const std::vector<TextRun>* runs : {&words, &word})
    {
        SCOPED_TRACE((*runs)[0].text);
        Engine::DrawText text;
        text.rect = {8, 4, 60, 56};
        text.runs = runs;
        text.fontSize = 14;
        // Starts the text at the rectangle's corner, so the measured extent can be compared with
        // pixels counted from (8, 4).
        text.alignment = Engine::TextAnchor::UpperLeft;
        const auto extent = m_Painter.GetText().Measure(text);
        EXPECT_GE(extent.lines, 2);
        EXPECT_LE(extent.width, text.rect.width);

        m_List.Clear();
        // The very text that was measured is painted, so both results come from the same
        // rectangle, runs and size.
        m_List.texts.push_back(text);
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        m_List.commands.push_back(command);
        m_Painter.Paint(m_List);
        int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (m_Canvas.At(x, y) != Rgba{0, 0, 0, 255})
                {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        // Without paint the start values 128 and -1 would satisfy the four bounds below, so this
        // check has to come first.
        ASSERT_GE(maxX, 0) << "nothing painted";
        // The painted letters lie inside the measured lines, and reach down into the second one.
        EXPECT_GE(minX, 8);
        // The extent is fractional and the pixel columns are whole, so it is rounded up before
        // comparing.
        EXPECT_LE(maxX, 8 + static_cast<int>(std::ceil(extent.width)));
        EXPECT_GE(minY, 4);
        EXPECT_LE(maxY, 4 + static_cast<int>(std::ceil(extent.height)));
        // Two lines of 14 units measure 2 * 16.8 = 33.6 high, so paint must reach below row 20. A
        // painter that drew just the first line would fail here.
        EXPECT_GT(maxY, 4 + static_cast<int>(extent.height / 2));
    }
}

TEST_F(SdlTextPainterTest, PunctuationTheThaiFaceLacksComesFromTheLatinFace)
{
    if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"))
        GTEST_SKIP() << "no Noto Sans Thai on this machine";
    auto width = [&](const char* utf8)
    {
        const std::vector<TextRun> runs = {{utf8, {1, 1, 1, 1}}};
        Engine::DrawText text;
        // Width 0 switches wrapping off, so the measured width is that of the unbroken string.
        text.rect = {0, 0, 0, 40};  // one line
        text.runs = &runs;
        text.fontSize = 20;
        return m_Painter.GetText().Measure(text).width;
    };
    // Thai text with the dots, digits and marks it takes from the text around it: each as wide as
    // in the Latin face (the Thai face would show empty boxes, wider than dots).
    EXPECT_NEAR(width("\u0E01\u0E33\u0E25\u0E31\u0E07\u0E42\u0E2B\u0E25\u0E14..."),
                width("\u0E01\u0E33\u0E25\u0E31\u0E07\u0E42\u0E2B\u0E25\u0E14") + width("..."), 1.5);
    // The escape takes exactly four hex digits, so this is one Thai letter followed by the text
    // 12?. The tolerance of 1.5 pixels allows for the pieces being measured separately.
    EXPECT_NEAR(width("\u0E0112?"), width("\u0E01") + width("12?"), 1.5);
}

}  // namespace
