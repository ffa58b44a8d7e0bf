// Text::EstimateWidth against the faces the window draws with (SdlTextPainter::Measure breaks
// and measures a block as Draw paints it). For every character of the scripts the game's
// languages use, and for every text the game ships (the dictionaries and the launch page's own
// texts), at each pixel size from 10 up, regular and bold: the estimate is at least the drawn
// width, so a box the layout sizes by it holds its text in the window, and not far above it.
// Skipped without the Noto fonts.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends_sdl/SdlTestSupport.h"
#include "data/ConfigFormat.h"
#include "platform/backends/sdl/SdlTextPainter.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/ui/Text.h"

namespace
{
using Engine::Text;

constexpr int kPixelSizes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                               22, 24, 26, 27, 28, 30, 33, 36, 40, 44, 48};
// The painter places glyphs on whole pixels.
constexpr float kPixelSlack = 0.01f;
// How much wider than drawn a shipped text may be estimated. Short words spend the most: their
// kerning, and the rounding of each glyph at small sizes that the estimate must allow for.
constexpr float kMostOver = 1.35f;
constexpr float kMostOverShortWord = 1.40f;
constexpr std::size_t kShortWord = 4;  // characters

std::string Utf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    else
    {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return out;
}

bool IsThaiMark(char32_t cp)
{
    return cp == 0xe31 || (cp >= 0xe34 && cp <= 0xe3a) || (cp >= 0xe47 && cp <= 0xe4e);
}

std::size_t CountCharacters(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The script a language's texts are written in, for the messages.
std::string ScriptOf(const std::string& language)
{
    static const std::map<std::string, std::string> kScripts = {{"Russian", "Cyrillic"},
                                                                {"Thai", "Thai"},
                                                                {"Japanese", "Japanese"},
                                                                {"Korean", "Hangul"},
                                                                {"ChineseTraditional", "Han"}};
    auto it = kScripts.find(language);
    return it == kScripts.end() ? "Latin" : it->second;
}

class TextEstimateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Canvas.IsOpen()) << SDL_GetError();
        if (!m_Text.HasFonts())
            GTEST_SKIP() << "no Noto font on this machine";
    }

    // The width the window draws one line of plain text in, unwrapped, at `pixels` (the
    // layout's size times the canvas scale).
    float Drawn(const std::string& line, float pixels, bool bold = false)
    {
        m_Runs.assign(1, Engine::TextRun{line, Engine::Color::White(), 1, bold, false});
        Engine::DrawText block;
        block.rect = {0, 0, 0, 0};
        block.runs = &m_Runs;
        block.fontSize = pixels;
        block.runScale = pixels;
        return m_Text.Measure(block).width;
    }
    static float Estimated(const std::string& line, float pixels, bool bold = false)
    {
        return Text::EstimateWidth(line, 1, bold) * pixels;
    }

    SurfaceCanvas m_Canvas{16, 16};
    Engine::SdlTextPainter m_Text{m_Canvas.GetRenderer()};
    std::vector<Engine::TextRun> m_Runs;
};

// Each language's shipped texts, markup removed, one entry per line.
std::map<std::string, std::vector<std::string>> ShippedLines()
{
    std::map<std::string, std::vector<std::string>> texts;
    const std::filesystem::path content = MIROVA_CONTENT_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(content / "Localization"))
    {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".csv" || !stem.starts_with("uiText_"))
            continue;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string error;
        EXPECT_TRUE(Mirova::ConfigFormat::ParseDictionary(ReadFile(entry.path()), entries, error)) << error;
        for (auto& [key, value] : entries)
            texts[stem.substr(7)].push_back(value);
    }
    const nlohmann::json launch =
        nlohmann::json::parse(ReadFile(content / "UI/UIForms/UILaunchPage#10003.prefab"));
    for (const auto& [key, byLanguage] : launch.at("components").at(0).at("locationMapping").items())
        for (const auto& [language, text] : byLanguage.items())
            texts[language].push_back(text.get<std::string>());

    std::map<std::string, std::vector<std::string>> lines;
    for (const auto& [language, values] : texts)
        for (const std::string& value : values)
        {
            std::vector<Engine::TextRun> runs;
            Text::ParseRichText(value, Engine::Color::White(), 10, false, false, runs);
            std::string plain;
            for (const Engine::TextRun& run : runs)
                plain += run.text;
            std::stringstream split(plain);
            for (std::string line; std::getline(split, line);)
                if (std::string trimmed = Trim(line); !trimmed.empty())
                    lines[language].push_back(std::move(trimmed));
        }
    return lines;
}
}  // namespace

TEST_F(TextEstimateTest, EveryCharacterOfTheGamesScriptsIsEstimatedAtLeastAsWideAsItIsDrawn)
{
    struct Block
    {
        const char* name;
        char32_t first, last;
        std::vector<const char*> words;  // drawn alone and inside a word of each of these letters
    };
    // Digits, punctuation and spaces take the face of the letters around them.
    const std::vector<const char*> anyScript = {"n", "น", "あ", "가"};
    const Block blocks[] = {
        {"ASCII punctuation and digits", 0x21, 0x40, anyScript},
        {"ASCII punctuation", 0x5b, 0x60, anyScript},
        {"ASCII punctuation", 0x7b, 0x7e, anyScript},
        {"ASCII letters", 0x41, 0x5a, {"n"}},
        {"ASCII letters", 0x61, 0x7a, {"n"}},
        {"Latin-1 letters", 0xc0, 0xff, {"n"}},
        {"Latin Extended-A", 0x100, 0x17f, {"n"}},
        {"Vietnamese", 0x1ea0, 0x1ef9, {"n"}},
        {"Vietnamese horned O", 0x1a0, 0x1a1, {"n"}},
        {"Vietnamese horned U", 0x1af, 0x1b0, {"n"}},
        {"Cyrillic", 0x400, 0x45f, {"н"}},
        {"Thai", 0xe01, 0xe5b, {"น"}},
        {"CJK punctuation", 0x3000, 0x3029, {"あ"}},
        {"kana", 0x3030, 0x30ff, {"あ"}},
        {"CJK ideographs", 0x4e00, 0x4e3f, {"あ"}},
        {"CJK ideographs", 0x8a00, 0x8a3f, {"あ"}},
        {"full-width forms", 0xff01, 0xff60, {"あ"}},
        {"Hangul syllables", 0xac00, 0xac3f, {"가"}},
        {"Hangul syllables", 0xd760, 0xd7a3, {"가"}},
    };
    std::vector<std::string> failures;
    auto check = [&](const std::string& what, const std::string& shown, float drawn, float estimated, int px,
                     bool bold)
    {
        if (drawn > estimated + kPixelSlack)
            failures.push_back(fmt::format("{} '{}' at {} px{}: drawn {} px, estimated {:.2f}", what, shown,
                                           px, bold ? " bold" : "", drawn, estimated));
    };
    for (const Block& block : blocks)
        for (char32_t cp = block.first; cp <= block.last; ++cp)
        {
            const std::string c = Utf8(cp);
            for (const int px : kPixelSizes)
                for (const bool bold : {false, true})
                {
                    const float estimated = Estimated(c, px, bold);
                    if (!IsThaiMark(cp))  // a mark is drawn on a letter, never alone
                        check(block.name, c, Drawn(c, px, bold), estimated, px, bold);
                    for (const std::string word : block.words)
                        check(block.name, word + c + word,
                              Drawn(word + c + word, px, bold) - Drawn(word + word, px, bold), estimated, px,
                              bold);
                }
        }
    // A space between two letters of each script.
    for (const std::string word : anyScript)
        for (const int px : kPixelSizes)
            for (const bool bold : {false, true})
                check("space", word + " " + word,
                      Drawn(word + " " + word, px, bold) - Drawn(word + word, px, bold),
                      Estimated(" ", px, bold), px, bold);
    EXPECT_TRUE(failures.empty()) << failures.size() << " characters drawn wider than estimated, the first: "
                                  << failures.front();
}

TEST_F(TextEstimateTest, EveryShippedTextInEveryScriptIsEstimatedAtLeastAsWideAsDrawnAndLittleWider)
{
    const auto lines = ShippedLines();
    // Every script of the game's twelve languages is here.
    for (const char* language : {"English", "German", "Spanish", "French", "Indonesian", "PortuguesePortugal",
                                 "Vietnamese", "Russian", "Thai", "Japanese", "Korean", "ChineseTraditional"})
        ASSERT_TRUE(lines.contains(language) && lines.at(language).size() >= 5) << language;

    struct Worst
    {
        float ratio = 0;
        std::string where;
    };
    std::map<std::string, Worst> widest, narrowest;  // by script: drawn / estimated, estimated / drawn
    for (const auto& [language, texts] : lines)
        for (const std::string& line : texts)
            for (const int px : kPixelSizes)
                for (const bool bold : {false, true})
                {
                    const float drawn = Drawn(line, px, bold), estimated = Estimated(line, px, bold);
                    ASSERT_GT(drawn, 0) << line;
                    const std::string where =
                        fmt::format("{} \"{}\" at {} px{}: drawn {} px, estimated {:.2f}", language, line, px,
                                    bold ? " bold" : "", drawn, estimated);
                    const std::string script = ScriptOf(language);
                    EXPECT_LE(drawn, estimated + kPixelSlack) << where;
                    const float over = estimated / drawn;
                    EXPECT_LE(over, CountCharacters(line) <= kShortWord ? kMostOverShortWord : kMostOver)
                        << where;
                    if (Worst& w = widest[script]; drawn / estimated > w.ratio)
                        w = {drawn / estimated, where};
                    if (Worst& w = narrowest[script]; over > w.ratio)
                        w = {over, where};
                }
    for (const auto& [script, worst] : widest)
        RecordProperty("drawn/estimated " + script, fmt::format("{:.3f} ({})", worst.ratio, worst.where));
    for (const auto& [script, worst] : narrowest)
        RecordProperty("estimated/drawn " + script, fmt::format("{:.3f} ({})", worst.ratio, worst.where));
}

TEST_F(TextEstimateTest, AFractionalSizeIsDrawnAtTheWholePixelBelowItSoTheEstimateStillHolds)
{
    // 24 layout units on a 540-pixel-wide window are 18 px, 25 are 18.75 px.
    EXPECT_EQ(Drawn("Privacy Policy", 18.75f), Drawn("Privacy Policy", 18));
    EXPECT_LT(Drawn("Privacy Policy", 18.75f), Drawn("Privacy Policy", 19));
    EXPECT_EQ(Drawn("Privacy Policy", 18.999f), Drawn("Privacy Policy", 19));  // float error
    for (const float px : {10.5f, 12.5f, 18.75f, 20.25f, 46.5f})
        EXPECT_LE(Drawn("Privacy Policy and EULA", px), Estimated("Privacy Policy and EULA", px)) << px;
}
