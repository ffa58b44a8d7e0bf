// ThemeManager's channels and the themed image and text built from templates: which entry a
// theme index picks, the defaults outside the lists, and registration for as long as they live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UI.h"
#include "shell/GameComponents.h"
#include "shell/GameConstants.h"
#include "ui/ThemeImage.h"
#include "ui/ThemeManager.h"
#include "ui/ThemeText.h"

namespace
{
using Mirova::ThemeManager;
using Mirova::ThemeName;

// Records each call as "name:type", for example "a:3", in a log shared by several receivers, so
// the order of entries is the order in which they were told. The entry is written before onChange
// runs, so changes made by the callback come after it. The log is held by reference and must
// outlive the receiver.
class Receiver final : public Mirova::ITheme
{
public:
    Receiver(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    void OnThemeChange(int type) override
    {
        m_Log.push_back(m_Name + ":" + std::to_string(type));
        if (onChange)
            onChange();
    }
    // Optional hook that lets a test alter the registrations while the manager is still telling
    // the channel.
    std::function<void()> onChange;

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

class ThemeWidgetsTest : public ::testing::Test
{
protected:
    ThemeWidgetsTest()
    {
        Mirova::RegisterGameComponents();
        // The manager outlives a single test; a new one makes the receiver counts start from zero.
        ThemeManager::DestroyInstance();
    }
    // This body runs before the world member is destroyed, so widgets still in the world outlive
    // this manager instance.
    ~ThemeWidgetsTest() override { ThemeManager::DestroyInstance(); }

    // Instantiates a template and runs one frame, because a themed widget applies its first index
    // when it starts. Without the tick the checks would see the values from the template.
    Engine::SceneObject* Build(const std::string& json)
    {
        Engine::SceneObject* object = world.Instantiate(nlohmann::json::parse(json));
        world.Tick(1.0 / 45);  // Start
        return object;
    }

    Engine::World world;
};

TEST_F(ThemeWidgetsTest, TheManagerTellsAChannelsReceiversOnceEachInRegistrationOrder)
{
    std::vector<std::string> log;
    Receiver a("a", log), b("b", log), c("c", log), other("other", log);
    ThemeManager& themes = ThemeManager::Instance();
    themes.Register(ThemeName::Scene, &a);
    themes.Register(ThemeName::Scene, &b);
    themes.Register(ThemeName::Scene, &a);
    themes.Register(ThemeName::Scene, nullptr);
    themes.Register("Other", &other);
    // Four calls on this channel leave two receivers: the second registration of a and the null
    // one add nothing.
    EXPECT_EQ(themes.GetReceiverCount(ThemeName::Scene), 2u);

    // One receiver takes another off and adds a third while being told.
    a.onChange = [&]
    {
        themes.UnRegister(ThemeName::Scene, &b);
        themes.Register(ThemeName::Scene, &c);
    };
    themes.OnThemeChange(ThemeName::Scene, 3);
    // b is removed before its turn and so is not told, while c, added during the round, has to
    // wait for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"a:3"}));
    // Without this, a would change the registrations again during the second round.
    a.onChange = nullptr;
    log.clear();
    themes.OnThemeChange(ThemeName::Scene, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"a:4", "c:4"}));
    themes.OnThemeChange("Nobody", 1);
    EXPECT_EQ(log.size(), 2u);
}

// Theme ids count from 1 and list indexes from 0, so the index is the id less one: id 3 gives
// index 2, "night". Id 4 gives index 3, past the end of three themes, and id 0 gives -1; both fall
// back to the default sprite.
TEST_F(ThemeWidgetsTest, AThemeImageShowsTheSpriteAtItsIndexElseItsDefault)
{
    Engine::SceneObject* object = Build(R"({"name": "Sign", "components": [{"type": "RectTransform"},
        {"type": "Image", "atlas": "40012", "sprite": "from_template"},
        {"type": "ThemeImage", "atlas": "40012", "themes": ["beach", "gala", "night"], "defaultSprite": "plain",
         "index": 1}]})");
    auto* image = object->GetComponent<Engine::Image>();
    EXPECT_EQ(image->GetSprite(), "gala") << "applied when it starts";
    EXPECT_EQ(ThemeManager::Instance().GetReceiverCount(ThemeName::Scene), 1u);

    const struct
    {
        int themeId;
        // The closing {2, "gala"} follows three defaults in a row, showing that an index out of
        // range does not stop later changes.
        const char* sprite;
    } cases[] = {{1, "beach"}, {3, "night"}, {4, "plain"}, {0, "plain"}, {-5, "plain"}, {2, "gala"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.themeId);
        ThemeManager::Instance().OnThemeChange(ThemeName::Scene, c.themeId);
        EXPECT_EQ(object->GetComponent<Mirova::ThemeImage>()->GetIndex(), c.themeId - 1);
        EXPECT_EQ(image->GetAtlas(), "40012");
        EXPECT_EQ(image->GetSprite(), c.sprite);
    }

    world.Destroy(object);
    // The count is read after a further frame, once the destroyed object has left the world.
    world.Tick(1.0 / 45);
    EXPECT_EQ(ThemeManager::Instance().GetReceiverCount(ThemeName::Scene), 0u);
    ThemeManager::Instance().OnThemeChange(ThemeName::Scene, 1);  // nothing left to tell
}

// Text and outline colours come from separate lists but share one index, and each list falls back
// on its own when it is too short.
TEST_F(ThemeWidgetsTest, AThemeTextColoursItsTextAndItsOutlineWhenItHasOne)
{
    Engine::SceneObject* outlined = Build(R"({"name": "Title", "components": [{"type": "RectTransform"},
        {"type": "Text", "text": "Runway"}, {"type": "Outline"},
        {"type": "ThemeText", "colors": [[1, 0, 0, 1], [0, 1, 0, 1]], "outlineColors": [[0, 0, 1, 1]],
         "index": 0}]})");
    Engine::SceneObject* plain = Build(R"({"name": "Plain", "components": [{"type": "RectTransform"},
        {"type": "Text"}, {"type": "ThemeText", "colors": [[1, 0, 0, 1], [0, 1, 0, 1]], "index": 7}]})");
    auto* text = outlined->GetComponent<Engine::Text>();
    auto* outline = outlined->GetComponent<Engine::Outline>();
    EXPECT_EQ(text->GetColor(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(outline->GetEffectColor(), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(plain->GetComponent<Engine::Text>()->GetColor(), Engine::Color::White()) << "out of range";

    // Id 2 becomes index 1. Both texts have a second colour, green, but the outline list holds
    // only one. The plain text, which began at index 7, recovers as well.
    ThemeManager::Instance().OnThemeChange(ThemeName::Scene, 2);
    EXPECT_EQ(text->GetColor(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(outline->GetEffectColor(), Engine::Color::Black()) << "no second outline colour: the default";
    EXPECT_EQ(plain->GetComponent<Engine::Text>()->GetColor(), (Engine::Color{0, 1, 0, 1}));

    // A copy keeps the colour lists.
    Engine::SceneObject* copy = world.Instantiate(*outlined);
    EXPECT_EQ(copy->GetComponent<Mirova::ThemeText>()->colors,
              (std::vector<Engine::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}}));
    EXPECT_EQ(copy->GetComponent<Mirova::ThemeText>()->outlineColors,
              (std::vector<Engine::Color>{{0, 0, 1, 1}}));

    // A colour list of the wrong shape is reported and leaves the defaults.
    Engine::LogCapture log;
    // Neither entry is a colour: [1, 0] has too few numbers and "red" is a string.
    Build(
        R"({"name": "Bad", "components": [{"type": "Text"}, {"type": "ThemeText", "colors": [[1, 0], "red"]}]})");
    EXPECT_TRUE(log.Contains("'colors' should be a list of colours"));
}

}  // namespace
