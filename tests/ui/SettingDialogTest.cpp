// The settings dialog in the running game: its toggles mute the sound groups at once and store
// the choice, a sound asked for while its group is muted is not heard, the page buttons reach the
// browser and the in-app web view, the version line, and the developer entries that seven taps on
// it show.
#include <gtest/gtest.h>

#include "SettingScreensFixture.h"
#include "platform/backends/null/NullAudioBackend.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/SoundAgent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/services/RecordingWebView.h"
#include "platform/services/WebViews.h"
#include "resources/SoundExtension.h"
#include "shell/Constant.h"
#include "ui/DebugDialog.h"
#include "ui/LaunchPage.h"
#include "ui/SettingDialog.h"

namespace
{
using Mirova::GameEntry;
using Mirova::SettingDialog;
using Mirova::UIFormType;

// The tests open the dialog in the started game, press its controls and check the effect where it
// lands: in the sound groups, the settings file, the recorded browser and web view calls, or the
// forms that are open. A toggle that is on means its groups are not muted, so the stored flags are
// the inverse of what the dialog shows. Sounds are judged by the volume of the voice in the null
// audio backend. The two rows below belong to different groups, and the sound toggle drives both.
constexpr int kUIClick = 3006;      // a UISound row
constexpr int kRunwaySound = 2002;  // a Sound row

class SettingDialogTest : public UITest::SettingScreensFixture
{
protected:
    // Starts the game and then opens the dialog, so a test that needs a stored setting has to
    // write it before this call.
    SettingDialog& Open()
    {
        ReachCatwalk();
        return OpenForm<SettingDialog>(UIFormType::SettingUI);
    }
    static bool Muted(const char* group) { return GameEntry::Sound->GetSoundGroup(group)->GetMute(); }
    // Plays the sound-table row and answers the volume its voice got (-1: nothing played).
    float HeardVolume(int row)
    {
        const std::optional<int> serial = Mirova::SoundExtension::PlaySound(*GameEntry::Sound, row);
        // The -1 keeps a sound that never started apart from one that plays at volume 0, which is
        // what a muted group should give.
        if (!serial)
            return -1;
        // Gives the sound a few frames to load and get its voice before the agent is looked up.
        Frames(3);
        const Framework::SoundAgent* agent = GameEntry::Sound->FindSoundAgent(*serial);
        // Only the null backend lets a test look up a voice, so with another backend the answer
        // would be -1.
        auto* backend = dynamic_cast<Engine::NullAudioBackend*>(&Engine::Audio::GetBackend());
        if (!agent || !backend || !backend->FindVoice(agent->GetVoiceId()))
            return -1;
        return backend->FindVoice(agent->GetVoiceId())->volume;
    }
};

TEST_F(SettingDialogTest, EachToggleMutesItsGroupsAtOnceStoresTheChoiceAndAMutedSoundIsNotHeard)
{
    SettingDialog& dialog = Open();
    // The loop below switches each toggle off first, which is a change only if both start out on.
    ASSERT_TRUE(dialog.GetSoundToggle()->IsOn()) << "nothing stored: sound is on";
    ASSERT_TRUE(dialog.GetMusicToggle()->IsOn());

    struct Case
    {
        Engine::Toggle* toggle;
        std::vector<const char*> groups;  // the groups it drives
        std::vector<std::string> keys;    // the settings it stores
        const char* other;                // a group it leaves alone
        int row;                          // a sound of its groups
    };
    // The sound toggle drives two groups and stores a key for each, the music toggle one. Each
    // case names a group of the other toggle, to catch one that mutes too much.
    const Case cases[] = {
        {dialog.GetSoundToggle(),
         {"Sound", "UISound"},
         {"Setting.SoundMuted", "Setting.UISoundMuted"},
         "Music",
         kUIClick},
        {dialog.GetMusicToggle(), {"Music"}, {"Setting.MusicMuted"}, "Sound", kRunwaySound},
    };
    for (const Case& c : cases)
    {
        // Remembered before the switch, so the check asks for no change instead of assuming a
        // certain state.
        const bool otherBefore = Muted(c.other);
        c.toggle->SetIsOn(false);
        for (const char* group : c.groups)
            EXPECT_TRUE(Muted(group)) << group << " is muted at once";
        EXPECT_EQ(Muted(c.other), otherBefore);
        // Read right after the switch, without closing the dialog: the choice is saved at once.
        const nlohmann::json saved = SavedSettings();
        // A missing key comes back as null, which equals neither true nor false, so both this
        // check and the one after switching on again need the key to be stored.
        for (const std::string& key : c.keys)
            EXPECT_EQ(saved.value(key, nlohmann::json()), true) << key << " reached the disk";
        c.toggle->SetIsOn(true);
        for (const char* group : c.groups)
            EXPECT_FALSE(Muted(group)) << group;
        for (const std::string& key : c.keys)
            EXPECT_EQ(SavedSettings().value(key, nlohmann::json()), false) << key;
    }

    // Sound off: a click and a runway sound asked for now play silently; music goes on.
    dialog.GetSoundToggle()->SetIsOn(false);
    // Exactly 0 and not -1: the muted sound still gets a voice and only its volume is zero.
    EXPECT_EQ(HeardVolume(kUIClick), 0.0f);
    EXPECT_EQ(HeardVolume(kRunwaySound), 0.0f);
    dialog.GetSoundToggle()->SetIsOn(true);
    // Asked for after unmuting, so the silence before came from the mute and not from the sound
    // itself.
    EXPECT_GT(HeardVolume(kUIClick), 0.0f);
}

TEST_F(SettingDialogTest, TheTogglesOpenWithTheStoredChoice)
{
    // Written before Open, so the game finds it when it starts. Only this one key is set, yet both
    // groups are expected to be muted below.
    StoreSetting([](Engine::SettingsStore& store) { store.SetBool("Setting.SoundMuted", true); });
    SettingDialog& dialog = Open();
    EXPECT_FALSE(dialog.GetSoundToggle()->IsOn());
    EXPECT_TRUE(dialog.GetMusicToggle()->IsOn());
    EXPECT_TRUE(Muted("Sound"));
    EXPECT_TRUE(Muted("UISound"));
}

TEST_F(SettingDialogTest, ThePrivacyButtonsOpenTheBrowserAndContactUsTheFeedbackPageInTheWebView)
{
    SettingDialog& dialog = Open();
    const std::string privacy = Mirova::LaunchPage::GetPrivacyPolicyUrl();
    ASSERT_FALSE(privacy.empty()) << "the shipped build names a privacy page";
    // Both buttons lead to the same page, which is why the list of opened addresses holds it
    // twice.
    for (const char* button : {"panel/ppButton", "panel/eulaButton"})
        EXPECT_TRUE(Node(dialog, button).GetComponent<Engine::Button>()->Click()) << button;
    EXPECT_EQ(Opened(), (std::vector<std::string>{privacy, privacy}));

    EXPECT_TRUE(Node(dialog, "panel/contactUsButton").GetComponent<Engine::Button>()->Click());
    Frames(2);
    const Services::RecordingWebView* view = Services::WebViews::GetRecorder().Current();
    ASSERT_NE(view, nullptr) << "the web view opened";
    EXPECT_EQ(view->GetUrl(), Mirova::Constant::ConstValue::URL_Feedback());
    EXPECT_FALSE(view->GetUrl().empty());
    // Still the two from before: the feedback page did not go through the browser as well.
    EXPECT_EQ(Opened().size(), 2u) << "the feedback page stays in the game";
}

TEST_F(SettingDialogTest, TheVersionLineAndSevenTapsOnItShowTheDeveloperEntriesForThatShowingOnly)
{
    SettingDialog& dialog = Open();
    EXPECT_EQ(dialog.GetVersionText()->GetText(), std::string("Ver. ") + MIROVA_VERSION);
    Engine::Button* version = Node(dialog, "panel/versionText").GetComponent<Engine::Button>();
    // Needs both entries visible. The hidden check is a lambda of its own because the negation of
    // this one would also hold with a single entry showing.
    auto entriesShown = [&]
    {
        return dialog.GetClothesDebugButton()->GetSceneObject().IsActiveInHierarchy() &&
               dialog.GetDebugButton()->GetSceneObject().IsActiveInHierarchy();
    };
    auto entriesHidden = [&]
    {
        return !dialog.GetClothesDebugButton()->GetSceneObject().IsActiveInHierarchy() &&
               !dialog.GetDebugButton()->GetSceneObject().IsActiveInHierarchy();
    };
    // Starts at 1 and so clicks one time fewer than needed, to check that the entries stay hidden
    // until the last tap.
    for (int tap = 1; tap < SettingDialog::DeveloperTaps; ++tap)
        version->Click();
    EXPECT_TRUE(entriesHidden()) << "six taps";
    version->Click();
    EXPECT_TRUE(entriesShown()) << "the seventh";

    // The debug entry closes the dialog and opens the debug panel; a new showing hides them again.
    EXPECT_TRUE(dialog.GetDebugButton()->Click());
    // The debug panel may take some frames to open, so the test waits for it before checking that
    // the dialog is gone.
    EXPECT_TRUE(RunUntil([] { return FormOf<Mirova::DebugDialog>(UIFormType::DebugUI) != nullptr; }));
    EXPECT_EQ(FormOf(UIFormType::SettingUI), nullptr);
    // From here on the new reference is used, since the earlier dialog has been closed.
    SettingDialog& again = OpenForm<SettingDialog>(UIFormType::SettingUI);
    EXPECT_FALSE(again.GetDebugButton()->GetSceneObject().IsActiveInHierarchy());

    // Starts at 0 for the full seven taps, as the new showing needs all of them again.
    for (int tap = 0; tap < SettingDialog::DeveloperTaps; ++tap)
        Node(again, "panel/versionText").GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(again.GetClothesDebugButton()->Click());
    EXPECT_TRUE(RunUntil([] { return FormOf(UIFormType::ClothesDebugUI) != nullptr; }));
    EXPECT_EQ(FormOf(UIFormType::SettingUI), nullptr);
}

TEST_F(SettingDialogTest, TheCloseButtonClosesAtOnce)
{
    SettingDialog& dialog = Open();
    EXPECT_TRUE(Node(dialog, "panel/closeButton").GetComponent<Engine::Button>()->Click());
    // No frame runs between the click and this check, so the dialog has to be gone by the time the
    // click returns.
    EXPECT_EQ(FormOf(UIFormType::SettingUI), nullptr);
}

}  // namespace
