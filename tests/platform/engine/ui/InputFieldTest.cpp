/*
 * Checks how a text field gains focus, edits its text and ends an edit, driven by injected taps,
 * text and keys. The fixture's helpers inject one input into the scene's events and then run a
 * frame, so the field has handled it before the next check. Three listeners write tagged strings
 * into one shared log, which lets a test compare the order of events as well as their texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
class UIInputField : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* object = scene.Box(nullptr, "NameField", {300, 300}, {300, 60});
        field = object->AddComponent<InputField>();
        label = scene.Element(object, "Text")->AddComponent<Text>();
        placeholder = scene.Element(object, "Placeholder")->AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        // Five code points, not bytes: each 娜 takes three bytes in UTF-8, so a byte limit would
        // refuse even the first one after "Ann" (3 + 3 = 6).
        field->SetCharacterLimit(5);
        field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("value:" + t); });
        field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end:" + t); });
        field->onSubmit.AddListener([this](const std::string& t) { log.push_back("submit:" + t); });
        scene.Box(nullptr, "Elsewhere", {300, 600});
    }
    void Type(std::string_view text)
    {
        scene.events->InjectText(text);
        scene.Frame();
    }
    void Key(UIKey key)
    {
        scene.events->InjectKey(key);
        scene.Frame();
    }

    std::vector<std::string> log;  // outlives the scene: the field ends its edit when torn down
    UITest::Scene scene;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
};
}  // namespace

TEST_F(UIInputField, TypingNeedsFocusAndKeepsToTheLimitInCodePoints)
{
    Type("ignored");
    EXPECT_TRUE(field->GetText().empty());
    EXPECT_TRUE(placeholder->IsEnabled());

    scene.Tap({300, 300});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(scene.events->WantsTextInput());
    Type("Ann\n");   // control characters are dropped
    Type("娜娜娜");  // three code points, room for two
    EXPECT_EQ(field->GetText(), "Ann娜娜");
    EXPECT_EQ(label->GetText(), "Ann娜娜");
    EXPECT_FALSE(placeholder->IsEnabled());

    Key(UIKey::Backspace);  // removes one whole code point
    EXPECT_EQ(field->GetText(), "Ann娜");
    {
        LogCapture capture;
        // 0xFF cannot occur in UTF-8. That byte alone is lost; the "!" behind it still goes in as
        // the fifth code point.
        Type("\xff!");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not UTF-8"));
    }
    EXPECT_EQ(field->GetText(), "Ann娜!");
    // One entry per batch of typed text rather than per character. No "end:" appears because the
    // field still has the focus.
    EXPECT_EQ(log, (std::vector<std::string>{"value:Ann", "value:Ann娜娜", "value:Ann娜", "value:Ann娜!"}));
}

TEST_F(UIInputField, SubmitCancelAndPressingElsewhereEndTheEdit)
{
    scene.Tap({300, 300});
    Type("Bo");
    Key(UIKey::Submit);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(scene.events->GetSelected(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"value:Bo", "submit:Bo", "end:Bo"}));

    log.clear();
    scene.Tap({300, 300});
    // Typing after a new tap continues at the end of the kept text.
    Type("b");
    Key(UIKey::Cancel);  // back to the text it had when it got the focus
    EXPECT_EQ(field->GetText(), "Bo");
    // Cancel reports the restored text as a change before the end, and raises no submit.
    EXPECT_EQ(log, (std::vector<std::string>{"value:Bob", "value:Bo", "end:Bo"}));

    log.clear();
    scene.Tap({300, 300});
    scene.Tap({300, 600});
    EXPECT_FALSE(field->IsFocused());
    // Losing the focus without an edit raises the end event alone.
    EXPECT_EQ(log, std::vector<std::string>{"end:Bo"});
    Type("zz");
    EXPECT_EQ(field->GetText(), "Bo");

    // A field that is not interactable takes no focus.
    field->SetInteractable(false);
    scene.Tap({300, 300});
    EXPECT_FALSE(field->IsFocused());
}
