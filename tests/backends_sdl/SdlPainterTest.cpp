// SdlPainter on a software renderer over a plain surface: hand-built draw lists painted and the
// pixels read back (clear colour, untextured and textured quads, grey, clip rectangles, sprites
// the catalog does not know), with a small atlas the test writes itself.
#include "platform/backends/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends_sdl/SdlTestSupport.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SpriteCatalog.h"

namespace
{
using Engine::Color;
using Engine::DrawCommand;
using Engine::DrawList;

// Side of the square canvas. SetUp gives the draw lists the same screen size, so a vertex
// coordinate of 20 lands on pixel 20 without scaling.
constexpr int kSize = 64;
// The quad most cases paint: pixels [16, 48) on both axes.
constexpr float kQuadMin = 16, kQuadMax = 48;

// The atlas picture: a yellow frame holding two sprites of other sizes and colours, so a quad
// sampling outside its sprite's rectangle shows yellow or the other sprite.
constexpr Rgba kFrame{250, 220, 0, 255};
constexpr Rgba kRose{200, 40, 40, 255};
constexpr Rgba kSky{30, 160, 220, 255};
// Columns 2 to 11 and rows 4 to 11 of the picture. The sky sprite covers columns 18 to 25 and rows
// 2 to 13, so frame pixels surround both sprites and separate them.
constexpr SDL_Rect kRoseRect{2, 4, 10, 8};
constexpr SDL_Rect kSkyRect{18, 2, 8, 12};
constexpr int kAtlasW = 32, kAtlasH = 16;

// Converts a 0..1 colour to the byte values read back from the canvas, rounding halves up: {0.2,
// 0.4, 0.6, 1} gives (51, 102, 153, 255). Values beyond the range are clamped before scaling.
Rgba Bytes(Color c)
{
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Two triangles over [x0, x1) x [y0, y1), uv (0, 0) at the top-left corner.
void AddQuad(DrawList& list, float x0, float y0, float x1, float y1, Color color,
             Engine::SpriteKey sprite = {}, bool grey = false, Engine::ClipRect clip = {},
             const Engine::Texture2D* texture = nullptr)
{
    DrawCommand command;
    command.texture = texture;
    // Taken before the vertices are pushed, so it is the index of this quad's first vertex: 0 for
    // the first quad of a list, 6 for the second.
    command.first = static_cast<std::uint32_t>(list.vertices.size());
    command.count = 6;
    command.sprite = sprite;
    command.grey = grey;
    command.clip = clip;
    // The uv corners span the whole sprite, not the whole atlas. The expected colours depend on
    // the painter mapping 0..1 into the sprite's own rectangle.
    const Engine::DrawVertex tl{{x0, y0}, {0, 0}, color}, tr{{x1, y0}, {1, 0}, color},
        bl{{x0, y1}, {0, 1}, color}, br{{x1, y1}, {1, 1}, color};
    // There is no index list, so the corners on the shared diagonal, tl and br, are stored twice.
    // That makes the six vertices promised by the command's count.
    for (const Engine::DrawVertex& v : {tl, tr, br, tl, br, bl})
        list.vertices.push_back(v);
    list.commands.push_back(command);
}

// One row of a table-driven test: what to paint over the standard quad and the single colour every
// pixel of that quad must then show.
struct QuadCase
{
    const char* name;
    Engine::SpriteKey sprite;
    Color vertexColor;
    bool grey;
    Rgba expected;
};

// Each test gets a fresh canvas, a freshly written and loaded atlas and a list with a known
// background. The tests create their own painter, so its caches and statistics start empty.
class SdlPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and the framework then does not run the test body, so
        // no test paints on a canvas without a renderer.
        ASSERT_TRUE(m_Canvas.IsOpen()) << SDL_GetError();
        // The files must be on disk before the catalog reads the folder. The load has to answer 1
        // for the single atlas description written here.
        WriteAtlas();
        ASSERT_EQ(m_Catalog.LoadFolder(m_Folder.Path()), 1);
        m_List.screenSize = {kSize, kSize};
        // An opaque colour that differs from black, from the frame and from both sprites, so an
        // unpainted pixel cannot be taken for a painted one.
        m_List.background = {0.2f, 0.4f, 0.6f, 1};
    }

    void WriteAtlas()
    {
        const auto folder = m_Folder.Path() / "SpriteAtlas";
        std::filesystem::create_directories(folder);
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, kAtlasW, kAtlasH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        // SDL_FillRect takes a pixel value already packed in the surface's format, hence the
        // SDL_MapRGBA. A null rectangle fills the whole picture.
        auto fill = [picture](const SDL_Rect* rect, Rgba c)
        { SDL_FillRect(picture, rect, SDL_MapRGBA(picture->format, c.r, c.g, c.b, c.a)); };
        // The frame goes first because it covers everything; filled later it would wipe out the
        // sprites.
        fill(nullptr, kFrame);
        fill(&kRoseRect, kRose);
        fill(&kSkyRect, kSky);
        // The result is kept and checked after the surface is freed, because a failing ASSERT
        // returns at once and would skip the free.
        const int saved = IMG_SavePNG(picture, (folder / "Test#7.png").c_str());
        SDL_FreeSurface(picture);
        ASSERT_EQ(saved, 0) << IMG_GetError();
        // One sprite rectangle as a JSON object; the rose becomes {"x": 2, "y": 4, "w": 10, "h":
        // 8}.
        auto sprite = [](const SDL_Rect& r)
        {
            return "{\"x\": " + std::to_string(r.x) + ", \"y\": " + std::to_string(r.y) +
                   ", \"w\": " + std::to_string(r.w) + ", \"h\": " + std::to_string(r.h) + "}";
        };
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before SetUp loads the folder. The description gives the atlas both a name, Test, and an
        // id, 7, and the quad cases look it up by either.
        std::ofstream(folder / "Test#7.asset")
            << "{\"atlas\": \"Test\", \"assetId\": 7, \"image\": \"Test#7.png\", \"width\": " << kAtlasW
            << ", \"height\": " << kAtlasH << ", \"sprites\": {\"rose\": " << sprite(kRoseRect)
            << ", \"sky\": " << sprite(kSkyRect) << "}}";
    }

    // Worked out from the list at each call, so a test that changes the list's background also
    // changes what the checks expect.
    Rgba Background() const { return Bytes(m_List.background); }

    // Every pixel of [x0, x1) x [y0, y1) near `expected`; answers the failures (at most a few).
    std::vector<std::string> Mismatches(int x0, int y0, int x1, int y1, Rgba expected, int tolerance = 2)
    {
        // An empty answer means every pixel matched. The scan goes on after four failures but
        // records no more, which keeps the message of a wholly wrong quad short.
        std::vector<std::string> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const Rgba got = m_Canvas.At(x, y); !Near(got, expected, tolerance) && out.size() < 4)
                    out.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                  ToString(got));
        return out;
    }

    // The pixels outside [x0, x1) x [y0, y1) all show the background.
    void ExpectBackgroundOutside(int x0, int y0, int x1, int y1)
    {
        // Compared exactly, unlike the painted area: nothing is blended here, so even a faint
        // spill over the quad's edge counts as a failure.
        std::vector<std::string> bad;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if ((x < x0 || x >= x1 || y < y0 || y >= y1) && m_Canvas.At(x, y) != Background() &&
                    bad.size() < 4)
                    bad.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                  ToString(m_Canvas.At(x, y)));
        EXPECT_TRUE(bad.empty()) << "painted outside: " << ::testing::PrintToString(bad);
    }

    // Paints the case's quad over [16, 48) on both axes and checks it shows there only.
    void PaintQuadCase(Engine::SdlPainter& painter, const QuadCase& c)
    {
        // AddQuad appends, so without this the quads of earlier cases would be painted again
        // beneath the new one.
        m_List.Clear();
        AddQuad(m_List, kQuadMin, kQuadMin, kQuadMax, kQuadMax, c.vertexColor, c.sprite, c.grey);
        // The caller owns the painter and passes the same one for several cases, so textures and
        // reports it keeps from one paint can affect the next.
        painter.Paint(m_List);
        const auto inside = Mismatches(16, 16, 48, 48, c.expected);
        EXPECT_TRUE(inside.empty()) << "expected " << ToString(c.expected) << "; "
                                    << ::testing::PrintToString(inside);
        ExpectBackgroundOutside(16, 16, 48, 48);
    }

    // Declared first and therefore destroyed last among the members. The painters are locals of
    // the test bodies, so they are gone before the renderer they were given.
    SurfaceCanvas m_Canvas{kSize, kSize};
    TempFolder m_Folder;
    Engine::SpriteCatalog m_Catalog;
    DrawList m_List;
};

TEST_F(SdlPainterTest, ClearsEveryPixelWithTheBackgroundOfEachList)
{
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    // A white quad over the whole canvas leaves no background visible, so any pixel the second
    // paint fails to clear would still be white.
    AddQuad(m_List, 0, 0, kSize, kSize, {1, 1, 1, 1});
    painter.Paint(m_List);
    m_List.Clear();
    m_List.background = {0.9f, 0.1f, 0.5f, 1};
    painter.Paint(m_List);
    // Literal values check the clear without relying on Bytes: 0.9, 0.1 and 0.5 times 255 are
    // 229.5, 25.5 and 127.5, which round to 230, 26 and 128.
    EXPECT_EQ(m_Canvas.At(0, 0), (Rgba{230, 26, 128, 255}));
    EXPECT_TRUE(Mismatches(0, 0, kSize, kSize, Background(), 0).empty())
        << ::testing::PrintToString(Mismatches(0, 0, kSize, kSize, Background(), 0));
}

TEST_F(SdlPainterTest, PaintsAQuadWhereItsVerticesSayInItsSpriteAndColour)
{
    // Luminance weights of the grey material: 0.299 r + 0.587 g + 0.114 b.
    const int skyGrey = (kSky.r * 299 + kSky.g * 587 + kSky.b * 114 + 500) / 1000;
    // The sky's grey is (30 * 299 + 160 * 587 + 220 * 114 + 500) / 1000 = 128, and pure red's is
    // 0.299 * 255, or 76. A tint multiplies, so half green turns the sky's 160 into 80. An unknown
    // sprite or atlas falls back to the plain vertex colour.
    const QuadCase cases[] = {
        {"untextured", {}, {0.9f, 0.3f, 0.1f, 1}, false, {230, 77, 26, 255}},
        {"sprite by atlas name", {"Test", "rose"}, Color::White(), false, kRose},
        {"sprite by asset id", {"7", "sky"}, Color::White(), false, kSky},
        {"tinted sprite", {"Test", "sky"}, {1, 0.5f, 1, 1}, false, {kSky.r, kSky.g / 2, kSky.b, 255}},
        {"grey sprite", {"Test", "sky"}, Color::White(), true, {skyGrey, skyGrey, skyGrey, 255}},
        {"grey untextured", {}, {1, 0, 0, 1}, true, {76, 76, 76, 255}},
        {"sprite not in its atlas", {"Test", "nope"}, {0.1f, 0.8f, 0.2f, 1}, false, {26, 204, 51, 255}},
        {"atlas the catalog does not know",
         {"Nope", "rose"},
         {0.5f, 0.5f, 1, 1},
         false,
         {128, 128, 255, 255}},
    };
    // Shared by all cases, so the switches between untextured, textured and grey painting are
    // exercised as well.
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    for (const QuadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PaintQuadCase(painter, c);
        if (c.grey)
        {
            // Mismatches accepts a difference of two per channel, so a slightly tinted grey would
            // pass it. Here the three channels must be equal.
            const Rgba centre = m_Canvas.At(32, 32);
            EXPECT_TRUE(centre.r == centre.g && centre.g == centre.b) << ToString(centre);
        }
    }
}

TEST_F(SdlPainterTest, PaintsCommandsInOrderAcrossTexturedAndUntexturedBatches)
{
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    // The quads overlap from left to right: red [0, 32), sky [16, 48), green [24, 40), rose [32,
    // 64). If commands were grouped by texture instead of kept in order, the visible bands would
    // change.
    AddQuad(m_List, 0, 0, 32, 64, {1, 0, 0, 1});
    AddQuad(m_List, 16, 0, 48, 64, Color::White(), {"Test", "sky"});
    AddQuad(m_List, 24, 0, 40, 64, {0, 1, 0, 1});
    AddQuad(m_List, 32, 0, 64, 64, Color::White(), {"Test", "rose"});
    painter.Paint(m_List);
    EXPECT_TRUE(Mismatches(0, 0, 16, kSize, {255, 0, 0, 255}).empty());
    EXPECT_TRUE(Mismatches(16, 0, 24, kSize, kSky).empty());
    // Green was drawn up to column 40, but the later rose covers it from 32 on, leaving the band
    // [24, 32).
    EXPECT_TRUE(Mismatches(24, 0, 32, kSize, {0, 255, 0, 255}).empty());
    EXPECT_TRUE(Mismatches(32, 0, 64, kSize, kRose).empty());
    // Four quads of two triangles each, counted across all batches of the paint.
    EXPECT_EQ(painter.GetLastStats().triangles, 8);
}

TEST_F(SdlPainterTest, ClipRectangleKeepsPaintOutsideItUntouched)
{
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    const Engine::ClipRect clip{true, {20, 12, 24, 30}};  // pixels [20, 44) x [12, 42)
    // Both clipped quads cover the whole canvas, so the clip alone limits them. The first is
    // untextured and the second textured, to exercise the clip in both kinds of batch.
    AddQuad(m_List, 0, 0, kSize, kSize, {1, 1, 0, 1}, {}, false, clip);
    AddQuad(m_List, 0, 0, kSize, kSize, Color::White(), {"Test", "rose"}, false, clip);
    // An unclipped quad after the clipped ones paints where the clip was not.
    AddQuad(m_List, 0, 60, kSize, kSize, {0, 0, 1, 1});
    painter.Paint(m_List);
    EXPECT_TRUE(Mismatches(20, 12, 44, 42, kRose).empty())
        << ::testing::PrintToString(Mismatches(20, 12, 44, 42, kRose));
    EXPECT_TRUE(Mismatches(0, 60, kSize, kSize, {0, 0, 255, 255}).empty());
    ExpectBackgroundOutside(0, 12, kSize, kSize);  // above the clip
    // The rows between the top of the clip and the blue quad. Within the clip's rows, columns 19
    // and 44 are the nearest ones outside [20, 44); below row 42 the whole row must be untouched.
    for (int y = 12; y < 60; ++y)
    {
        SCOPED_TRACE("row " + std::to_string(y));
        if (y < 42)
        {
            EXPECT_EQ(m_Canvas.At(19, y), Background());
            EXPECT_EQ(m_Canvas.At(44, y), Background());
        }
        else
            EXPECT_TRUE(Mismatches(0, y, kSize, y + 1, Background(), 0).empty());
    }
}

TEST_F(SdlPainterTest, WarnsOnceAboutASpriteTheCatalogDoesNotKnow)
{
    // Has to exist before the painting starts, since the warning is looked for in the entries it
    // collects.
    Engine::LogCapture log;
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    AddQuad(m_List, 0, 0, 8, 8, Color::White(), {"Test", "nope"});
    // The same list is painted twice with one painter; the second paint meets the same unknown
    // sprite and must not add a second entry.
    painter.Paint(m_List);
    painter.Paint(m_List);
    const auto& entries = log.Entries();
    const auto warnings = std::count_if(entries.begin(), entries.end(),
                                        [](const Engine::LogCapture::Entry& e)
                                        { return e.text.find("'Test/nope'") != std::string::npos; });
    EXPECT_EQ(warnings, 1);
}

TEST(SdlPainterWithoutCatalog, PaintsSpritesUntexturedInTheirVertexColour)
{
    SurfaceCanvas canvas(kSize, kSize);
    ASSERT_TRUE(canvas.IsOpen()) << SDL_GetError();
    // A null catalog is a supported setup: the sprite key then cannot be looked up and the quad
    // takes its vertex colour, cyan here.
    Engine::SdlPainter painter(canvas.GetRenderer(), nullptr);
    DrawList list;
    list.screenSize = {kSize, kSize};
    AddQuad(list, 8, 8, 24, 24, {0, 1, 1, 1}, {"Test", "rose"});
    painter.Paint(list);
    EXPECT_EQ(canvas.At(16, 16), (Rgba{0, 255, 255, 255}));
    // The list's background was never set, so this pixel outside the quad shows the default, which
    // must be opaque black.
    EXPECT_EQ(canvas.At(30, 30), (Rgba{0, 0, 0, 255}));
}

}  // namespace

TEST_F(SdlPainterTest, ASpriteWithNoAtlasIsAPictureOfTheResourceTreeLoadedByItsShortName)
{
    // A picture of its own beside the atlases: the resource root is the test's folder.
    constexpr Rgba kFlag{40, 200, 90, 255};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, kFlag.r, kFlag.g, kFlag.b, kFlag.a));
    std::filesystem::create_directories(m_Folder.Path() / "LocalizationImage" / "English");
    ASSERT_EQ(IMG_SavePNG(picture, (m_Folder.Path() / "LocalizationImage/English/flag.png").c_str()), 0);
    SDL_FreeSurface(picture);
    // The root is global state that outlives this test, so it is cleared again below. The fatal
    // assertions come before this line, so none can return with the root still set.
    Engine::DataPaths::SetResourceRoot(m_Folder.Path());

    const int flagGrey = (kFlag.r * 299 + kFlag.g * 587 + kFlag.b * 114 + 500) / 1000;
    // An empty atlas name makes the sprite name a path below the root, without its .png ending.
    // The flag's grey is (11960 + 117400 + 10260 + 500) / 1000 = 140. Names that give no picture
    // fall back to the vertex colour.
    const QuadCase cases[] = {
        {"picture", {"", "LocalizationImage/English/flag"}, Color::White(), false, kFlag},
        {"grey picture",
         {"", "LocalizationImage/English/flag"},
         Color::White(),
         true,
         {flagGrey, flagGrey, flagGrey, 255}},
        {"missing picture", {"", "LocalizationImage/English/none"}, {1, 0, 1, 1}, false, {255, 0, 255, 255}},
        {"a name out of the tree", {"", "../flag"}, {0, 1, 1, 1}, false, {0, 255, 255, 255}},
    };
    Engine::LogCapture log;
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    for (const QuadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case is painted twice: the second pass must give the same pixels from whatever the
        // painter kept, and must not report the missing picture again.
        PaintQuadCase(painter, c);
        PaintQuadCase(painter, c);
    }
    Engine::DataPaths::SetResourceRoot({});
    const auto& entries = log.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const Engine::LogCapture::Entry& e)
                            { return e.text.find("'LocalizationImage/English/none'") != std::string::npos; }),
              1)
        << "a missing picture is reported once";
}

namespace
{
// A 2 x 2 picture: one colour per quarter, top-left, top-right, bottom-left, bottom-right.
void FillQuarters(Engine::Texture2D& picture, const Rgba (&colours)[4])
{
    // Resized only when needed: the first call turns the 0 x 0 picture into 2 x 2, and later calls
    // just overwrite the 16 bytes in place.
    if (picture.GetWidth() != 2 || picture.GetHeight() != 2)
        picture.Reinitialize(2, 2);
    std::uint8_t* p = picture.GetRawPixels();
    for (const Rgba& c : colours)
    {
        *p++ = static_cast<std::uint8_t>(c.r);
        *p++ = static_cast<std::uint8_t>(c.g);
        *p++ = static_cast<std::uint8_t>(c.b);
        *p++ = static_cast<std::uint8_t>(c.a);
    }
}
}  // namespace

TEST_F(SdlPainterTest, ARunTimePictureIsCopiedToItsTextureOnlyWhenItsVersionChanged)
{
    // The second set is the first moved along by one, so every quarter changes its colour and a
    // stale texture shows in all four.
    const Rgba first[4] = {kRose, kSky, kFrame, {10, 250, 10, 255}};
    const Rgba second[4] = {kSky, kFrame, {10, 250, 10, 255}, kRose};
    // The quad [16, 48) samples the quarters at its own quarters' centres.
    auto expectQuarters = [this](const Rgba(&colours)[4])
    {
        // Each point lies 8 pixels from the seams at 32, away from any blending between
        // neighbouring quarters.
        EXPECT_TRUE(Near(m_Canvas.At(24, 24), colours[0])) << ToString(m_Canvas.At(24, 24));
        EXPECT_TRUE(Near(m_Canvas.At(40, 24), colours[1])) << ToString(m_Canvas.At(40, 24));
        EXPECT_TRUE(Near(m_Canvas.At(24, 40), colours[2])) << ToString(m_Canvas.At(24, 40));
        EXPECT_TRUE(Near(m_Canvas.At(40, 40), colours[3])) << ToString(m_Canvas.At(40, 40));
    };
    // Declared before the painter, so it outlives it. The draw commands hold a plain pointer to
    // this picture.
    Engine::Texture2D picture(0, 0);
    FillQuarters(picture, first);
    picture.Apply();
    Engine::SdlPainter painter(m_Canvas.GetRenderer(), &m_Catalog);
    auto paint = [&]
    {
        m_List.Clear();
        AddQuad(m_List, kQuadMin, kQuadMin, kQuadMax, kQuadMax, Color::White(), {}, false, {}, &picture);
        painter.Paint(m_List);
    };
    paint();
    expectQuarters(first);
    ExpectBackgroundOutside(16, 16, 48, 48);

    // Pixels written without a new version are not copied: the texture keeps the old ones.
    FillQuarters(picture, second);
    paint();
    expectQuarters(first);
    // Apply marks the pixels as a new version, which is what makes the next paint copy them.
    picture.Apply();
    paint();
    expectQuarters(second);

    // A frame that does not draw it frees its texture; drawn again it is copied anew.
    m_List.Clear();
    painter.Paint(m_List);
    // Apply is deliberately not called: the old texture is gone after the empty frame, so the new
    // one must take the current pixels even though the version is unchanged.
    FillQuarters(picture, first);
    paint();
    expectQuarters(first);
}
