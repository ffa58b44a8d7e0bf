// The localized widgets over a localization service with a small dictionary: LocalizationText
// reads its key's string while it localizes, LocalizationForUndeal sets its text once, and
// UIImageLocalization finds the picture of the current language.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceFixture.h"
#include "shell/GameComponents.h"
#include "ui/LocalizationForUndeal.h"
#include "ui/LocalizationText.h"
#include "ui/UIImageLocalization.h"

namespace
{
using Framework::Language;

// Starts in English with two keys. Tests replace the dictionary through the localization pointer
// to see which widgets notice.
class LocalizationWidgetsTest : public TestSupport::ResourceFixture
{
protected:
    LocalizationWidgetsTest()
    {
        localization = services->AddComponent<Framework::LocalizationComponent>();
        localization->SetLanguage(Language::English);
        // The placeholder stays as it is when a widget reads the string, since no argument is
        // supplied.
        localization->AddRawString("13", "Level {0}");
        localization->AddRawString("24", "Get");
    }
    // Puts the widget on a new object of its own; the world owns it, so callers do not delete the
    // pointer.
    template <class T>
    T* Add(const char* name)
    {
        return world.CreateObject(name)->AddComponent<T>();
    }

    Framework::LocalizationComponent* localization = nullptr;
};

// The text is looked up when it is read: the cases change plain fields on one widget, with no tick
// and no refresh call, and the next read already differs.
TEST_F(LocalizationWidgetsTest, ALocalizationTextReadsItsKeysStringWhileItLocalizes)
{
    auto* text = Add<Mirova::LocalizationText>("Title");
    // Remains stored underneath, and shows again when localizing is off, the key is missing or the
    // service is gone.
    text->SetText("template text");
    const struct
    {
        const char* name;
        const char* key;
        bool open;
        const char* reads;
    } cases[] = {
        {"localizing", "24", true, "Get"},
        {"switched off", "24", false, "template text"},
        {"no key", "", true, "template text"},
        {"another key", "13", true, "Level {0}"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        text->KeyString = c.key;
        text->IsOpenLocalize = c.open;
        EXPECT_EQ(text->GetText(), c.reads);
        EXPECT_EQ(text->GetPlainText(), c.reads) << "what the painter draws";
    }

    // The dictionary of another language comes in: the same key reads anew.
    text->KeyString = "24";
    localization->SetLanguage(Language::German);
    // Switching the language does not swap the strings by itself here; the test empties the
    // dictionary and fills in the new one.
    localization->RemoveAllRawStrings();
    localization->AddRawString("24", "Holen");
    EXPECT_EQ(text->GetText(), "Holen");

    // Without a localization service the template's text shows.
    world.Destroy(localization->GetSceneObject().GetComponent<Framework::LocalizationComponent>());
    // Gives the removal of the service a frame to take effect before the text is read.
    Tick();
    EXPECT_EQ(text->GetText(), "template text");
}

TEST_F(LocalizationWidgetsTest, LocalizationForUndealSetsItsTextOnceWhenItStarts)
{
    auto* own = Add<Engine::Text>("Own");
    // The key is set after the component is added but before the first tick, which is early enough
    // because the text is set when the component starts.
    own->GetSceneObject().AddComponent<Mirova::LocalizationForUndeal>()->localizationKey = "24";
    Tick();
    EXPECT_EQ(own->GetText(), "Get");
    localization->RemoveAllRawStrings();
    localization->AddRawString("24", "Later");
    Tick();
    EXPECT_EQ(own->GetText(), "Get") << "set once, when it started";
}

TEST_F(LocalizationWidgetsTest, AnImageShowsThePictureOfTheCurrentLanguageOrStaysAsItWas)
{
    WriteFile("LocalizationImage/English/banner.png", "a picture");
    Mirova::RegisterGameComponents();
    // The key comes with the template: the picture is looked for when the image wakes.
    auto make = [this](const char* key)
    {
        Engine::SceneObject* object = world.Instantiate(nlohmann::json::parse(fmt::format(
            R"({{"name": "{0}", "components": [{{"type": "Image", "atlas": "40003", "sprite": "placeholder"}},
                {{"type": "UIImageLocalization", "localizationKey": "{0}"}}]}})",
            key)));
        return object->GetComponent<Engine::Image>();
    };
    Engine::Image* banner = make("banner");
    // The atlas is cleared because the sprite is now the path of a single picture, built from
    // folder, language and key without the extension.
    EXPECT_EQ(banner->GetAtlas(), "");
    EXPECT_EQ(banner->GetSprite(), "LocalizationImage/English/banner");

    Engine::LogCapture log;
    Engine::Image* missing = make("ribbon");
    // A missing picture leaves atlas and sprite untouched and logs the path that was tried.
    EXPECT_EQ(missing->GetAtlas(), "40003");
    EXPECT_EQ(missing->GetSprite(), "placeholder");
    EXPECT_TRUE(log.Contains("LocalizationImage/English/ribbon"));

    localization->SetLanguage(Language::French);
    // The English banner exists but is not used as a substitute: the lookup covers the current
    // language alone.
    Engine::Image* french = make("banner");
    EXPECT_EQ(french->GetSprite(), "placeholder") << "no French picture";
}

}  // namespace
