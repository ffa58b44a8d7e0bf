// The fail dialog's English message as the window breaks it at the phone size (540 x 960, so
// 0.75 pixels per unit of the 720-unit canvas): two lines of about the same width, not a long
// line and a lone last word. Measured with SdlTextPainter; skipped without the Noto fonts.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends_sdl/SdlTestSupport.h"
#include "data/ConfigFormat.h"
#include "platform/backends/sdl/SdlTextPainter.h"
#include "platform/engine/render/DrawList.h"

namespace
{
constexpr float kPixelsPerUnit = 540.0f / 720.0f;

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The object named `name` below `node`, depth first; null when there is none.
const nlohmann::json* FindObject(const nlohmann::json& node, const std::string& name)
{
    if (node.value("name", "") == name)
        return &node;
    if (node.contains("children"))
        for (const nlohmann::json& child : node.at("children"))
            if (const nlohmann::json* found = FindObject(child, name))
                return found;
    return nullptr;
}

const nlohmann::json& ComponentOf(const nlohmann::json& object, const std::string& type)
{
    for (const nlohmann::json& component : object.at("components"))
        if (component.at("type") == type)
            return component;
    throw std::runtime_error("no " + type);
}
}  // namespace

TEST(DialogMessageBreak, TheFailDialogsEnglishMessageBreaksIntoTwoEvenLines)
{
    SurfaceCanvas canvas{16, 16};
    ASSERT_TRUE(canvas.IsOpen()) << SDL_GetError();
    Engine::SdlTextPainter painter{canvas.GetRenderer()};
    if (!painter.HasFonts())
        GTEST_SKIP() << "no Noto font on this machine";

    const std::filesystem::path content = MIROVA_CONTENT_DIR;
    const nlohmann::json form =
        nlohmann::json::parse(ReadText(content / "UI/UIForms/UIFailDialog#10007.prefab"));
    const nlohmann::json* message = FindObject(form, "message");
    ASSERT_NE(message, nullptr);
    const nlohmann::json& box = ComponentOf(*message, "RectTransform");
    const nlohmann::json& label = ComponentOf(*message, "LocalizationText");
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    ASSERT_TRUE(Mirova::ConfigFormat::ParseDictionary(ReadText(content / "Localization/uiText_English.csv"),
                                                      entries, error))
        << error;
    std::string english;
    for (const auto& [key, value] : entries)
        if (key == label.at("KeyString").get<std::string>())
            english = value;
    ASSERT_FALSE(english.empty());

    const std::vector<Engine::TextRun> runs = {{english, Engine::Color::White()}};
    auto measure = [&](float width)
    {
        Engine::DrawText text;
        text.rect = {0, 0, width, 200};
        text.runs = &runs;
        text.fontSize = label.at("fontSize").get<float>() * kPixelsPerUnit;
        text.style = label.value("fontStyle", 0) == 1 ? Engine::Text::FontStyle::Bold
                                                      : Engine::Text::FontStyle::Normal;
        return painter.Measure(text);
    };
    const float oneLine = measure(0).width;
    const auto broken = measure(box.at("sizeDelta").at(0).get<float>() * kPixelsPerUnit);
    EXPECT_EQ(broken.lines, 2) << english;
    // Even lines are each about half the sentence; a lone last word leaves the first near all of it.
    EXPECT_LE(broken.width, 0.6f * oneLine) << english << ": " << broken.width << " of " << oneLine << " px";
}
