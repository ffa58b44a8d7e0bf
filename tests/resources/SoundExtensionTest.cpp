/*
 * Plays music and effects through SoundExtension over a data table, an asset table and a sound
 * service whose output ends in a null backend. A call by row id goes from the sound row to its
 * asset id, then to a path and a load request, and later to an agent and a backend voice; the
 * tests look in at each of these stages. Loading takes ticks, so an agent's parameters are read
 * only after ticking. The serial id of the current music and the asset table are static, so the
 * fixture's destructor resets both. Mute and volume take another path, through the settings into a
 * file that a second store reads back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/rows/DRSound.h"
#include "platform/backends/null/NullAudioBackend.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/ResourceFixture.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundEvents.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "resources/SoundExtension.h"

using namespace Mirova;
using Engine::NullAudioBackend;

namespace
{

// Ids of rows in the DRSound table. The row kRowWithoutAsset exists, but its asset id 39999 has no
// entry in the asset table.
constexpr int kThemeA = 1001, kThemeB = 1002, kClick = 2002, kRowWithoutAsset = 2009;
// An asset id, not a row id. Both are plain ints and the PlaySound overloads differ in which one
// they take, so swapping them still compiles.
constexpr int kClickAsset = 32002;
const std::string kClickPath = "Assets/GameMain/Resources/Sounds/click#32002.wav";

// What must outlive the world: a fresh null backend (the previous one put back afterwards),
// which the sound service's last stops still reach, and the settings folder.
struct OutlivesTheWorld
{
    OutlivesTheWorld()
    {
        auto installed = std::make_unique<NullAudioBackend>();
        // Taken before the move, because the unique_ptr is null afterwards.
        backend = installed.get();
        previous = Engine::Audio::SetBackend(std::move(installed));
    }
    ~OutlivesTheWorld() { Engine::Audio::SetBackend(std::move(previous)); }
    // Not owned here: the audio layer holds the backend until the destructor installs the previous
    // one again.
    NullAudioBackend* backend;
    std::unique_ptr<Engine::IAudioBackend> previous;
    TempFolder dataFolder;
};

// Sets volume and pitch to 1 and the distance to 100, so a caller changes just the fields its test
// looks at.
DRSound Row(int id, int assetId, const char* group)
{
    DRSound row;
    row.SetId(id);
    row.AssetId = assetId;
    row.SoundGroup = group;
    row.Volume = 1;
    row.Pitch = 1;
    row.MaxDistance = 100;
    return row;
}

// OutlivesTheWorld has to stay the first base. Bases are built left to right and destroyed in
// reverse, so the fixture is torn down while the null backend and the settings folder still exist.
class SoundExtensionTest : public OutlivesTheWorld, public TestSupport::ResourceFixture
{
protected:
    SoundExtensionTest()
    {
        // Static, so an id left by another test in the same process would still be here.
        SoundExtension::s_MusicSerialId.reset();
        manager->m_LoadAssetCountPerFrame = 8;
        // Each file holds just the four-byte signature of its format and no audio, so no test can
        // rely on samples or on a real length.
        WriteFile("Sounds/theme_a#31001.ogg", "OggS");
        WriteFile("Sounds/theme_b#31002.ogg", "OggS");
        WriteFile("Sounds/click#32002.wav", "RIFF");
        // RPA, NWE and EXT join into the asset path: entry 32002 gives
        // "Assets/GameMain/Resources/Sounds" + "/click#32002" + ".wav", which is kClickPath.
        AssetTableXMLProvider::Init(R"(<AssetTable><AssetInfos>
            <AssetInfo AID="31001" NWE="theme_a#31001" RPA="Assets/GameMain/Resources/Sounds" EXT="ogg"/>
            <AssetInfo AID="31002" NWE="theme_b#31002" RPA="Assets/GameMain/Resources/Sounds" EXT="ogg"/>
            <AssetInfo AID="32002" NWE="click#32002" RPA="Assets/GameMain/Resources/Sounds" EXT="wav"/>
            </AssetInfos></AssetTable>)");

        auto* rows = services->AddComponent<Framework::DataTableComponent>()->CreateDataTable<DRSound>();
        DRSound themeA = Row(kThemeA, 31001, "Music");
        themeA.Loop = true;
        themeA.Volume = 0.6f;
        themeA.SpatialBlend = 0.25f;
        themeA.Priority = 3;  // music always plays at priority 64
        rows->AddDataRow(themeA);
        DRSound themeB = Row(kThemeB, 31002, "Music");
        themeB.Loop = true;
        rows->AddDataRow(themeB);
        // The values set below all differ from one another and from those of Row(), so a parameter
        // filled from the wrong field shows up in the row test.
        DRSound click = Row(kClick, kClickAsset, "UISound");
        click.Priority = 5;
        click.Volume = 0.7f;
        click.SpatialBlend = 0.3f;
        click.Time = 0.1f;
        click.MaxDistance = 50;
        click.DopplerLevel = 0.5f;
        click.Pitch = 1.25f;
        rows->AddDataRow(click);
        rows->AddDataRow(Row(kRowWithoutAsset, 39999, "Sound"));

        // Uses the temporary folder of the first base, so a test can open a second store on the
        // same path and read what was written.
        settings = services->AddComponent<Framework::SettingComponent>(dataFolder.Path());
        sound = services->AddComponent<Framework::SoundComponent>();
        sound->AddSoundGroup("Music", false, false, 1, 2);  // two agents: the old track can fade out
        sound->AddSoundGroup("Sound", 2);
        sound->AddSoundGroup("UISound", 2);
    }
    ~SoundExtensionTest() override
    {
        SoundExtension::s_MusicSerialId.reset();
        AssetTableXMLProvider::ResetForTests();
        AssetTable::DestroyInstance();
    }

    // The parameters the service plays `serialId` with, once it has loaded.
    const Framework::PlaySoundParams& PlayingParams(int serialId)
    {
        // The load has to finish before an agent exists for the serial id; two ticks are enough
        // for these small files.
        Tick(2);
        const Framework::SoundAgent* agent = sound->FindSoundAgent(serialId);
        // Throws because ASSERT macros return without a value and cannot be used in a function
        // that returns a reference. The test framework reports the exception as a failure of the
        // test.
        if (!agent)
            throw std::runtime_error("sound " + std::to_string(serialId) + " is not playing");
        return agent->GetParams();
    }

    Framework::SettingComponent* settings = nullptr;
    Framework::SoundComponent* sound = nullptr;
};

TEST_F(SoundExtensionTest, PlayMusicPlaysTheRowAtMusicPriorityWithAOneSecondFadeInAndKeepsItsSerialId)
{
    // The spy goes in before the call, since the load is requested inside PlayMusic and is checked
    // before any tick.
    TestSupport::ResourceSpy& spy = SpyOnResources();
    const std::optional<int> serial = SoundExtension::PlayMusic(*sound, kThemeA, std::string("intro"));
    ASSERT_TRUE(serial);
    EXPECT_EQ(SoundExtension::s_MusicSerialId, serial);
    ASSERT_EQ(spy.Requests().size(), 1u);
    EXPECT_EQ(spy.Requests()[0].assetName, "Assets/GameMain/Resources/Sounds/theme_a#31001.ogg");
    EXPECT_EQ(spy.Requests()[0].priority, SoundExtension::MusicLoadPriority);

    const Framework::PlaySoundParams& params = PlayingParams(*serial);
    EXPECT_EQ(sound->FindSoundAgent(*serial)->GetSoundGroup().GetName(), "Music");
    // The row says 3, so 64 can only come from PlayMusic; loop, volume and spatial blend do follow
    // the row.
    EXPECT_EQ(params.Priority, 64);
    EXPECT_TRUE(params.Loop);
    EXPECT_FLOAT_EQ(params.VolumeInSoundGroup, 0.6f);
    EXPECT_FLOAT_EQ(params.FadeInSeconds, 1.0f);
    EXPECT_FLOAT_EQ(params.SpatialBlend, 0.25f);
}

TEST_F(SoundExtensionTest, NewMusicFadesThePreviousTrackOutOverOneSecond)
{
    const int first = *SoundExtension::PlayMusic(*sound, kThemeA);
    // With the one-second fade-in over, the first track is at its full 0.6 when the fade-out
    // starts, which the volume check below needs.
    TickSeconds(1.5);  // past the fade-in
    const int second = *SoundExtension::PlayMusic(*sound, kThemeB);
    EXPECT_EQ(SoundExtension::s_MusicSerialId, second);
    ASSERT_NE(sound->FindSoundAgent(first), nullptr);
    EXPECT_TRUE(sound->FindSoundAgent(first)->IsStopping());

    TickSeconds(0.5);
    ASSERT_TRUE(sound->IsPlayingSound(first)) << "still fading";
    // Half of the one-second fade is over, so 0.6 * 0.5 = 0.3 is expected; the tolerance takes up
    // the size of the frame steps.
    EXPECT_NEAR(sound->FindSoundAgent(first)->GetEffectiveVolume(), 0.6f * 0.5f, 0.05f);
    // 0.5 + 0.6 = 1.1 seconds, just past the end of the fade.
    TickSeconds(0.6);
    EXPECT_FALSE(sound->IsPlayingSound(first));
    EXPECT_TRUE(sound->IsPlayingSound(second));

    SoundExtension::StopMusic(*sound);
    // The id is cleared at once, while the agent itself goes on fading.
    EXPECT_FALSE(SoundExtension::s_MusicSerialId);
    EXPECT_TRUE(sound->FindSoundAgent(second)->IsStopping());
    SoundExtension::StopMusic(*sound);  // nothing left to stop
}

TEST_F(SoundExtensionTest, PlaySoundByRowUsesTheRowsGroupAndEveryParameterOfTheRow)
{
    TestSupport::ResourceSpy& spy = SpyOnResources();
    const std::optional<int> serial = SoundExtension::PlaySound(*sound, kClick);
    ASSERT_TRUE(serial);
    EXPECT_EQ(spy.Requests().back().assetName, kClickPath);
    EXPECT_EQ(spy.Requests().back().priority, SoundExtension::SoundLoadPriority);

    const Framework::PlaySoundParams& params = PlayingParams(*serial);
    EXPECT_EQ(sound->FindSoundAgent(*serial)->GetSoundGroup().GetName(), "UISound");
    EXPECT_EQ(params.Priority, 5);
    EXPECT_FALSE(params.Loop);
    EXPECT_FLOAT_EQ(params.VolumeInSoundGroup, 0.7f);
    EXPECT_FLOAT_EQ(params.SpatialBlend, 0.3f);
    EXPECT_FLOAT_EQ(params.Time, 0.1f);
    EXPECT_FLOAT_EQ(params.MaxDistance, 50.0f);
    EXPECT_FLOAT_EQ(params.DopplerLevel, 0.5f);
    EXPECT_FLOAT_EQ(params.Pitch, 1.25f);
    // The backend knows the voice by its file on disk, not by the asset path. Its pitch shows that
    // the parameter got past the agent to the voice.
    const NullAudioBackend::Voice* voice = backend->FindVoiceByPath(FilePath("Sounds/click#32002.wav"));
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->pitch, 1.25f);
    EXPECT_FALSE(SoundExtension::s_MusicSerialId) << "a sound is not the music";
}

TEST_F(SoundExtensionTest, PlaySoundByAssetIdPlaysInTheSoundGroupAtTheGivenVolumeAndLoop)
{
    auto played = Listen<Framework::PlaySoundSuccessEventArgs>();
    // The third argument is the loop flag here; the volume is then 1, as checked below.
    const std::optional<int> plain = SoundExtension::PlaySound(*sound, kClickAsset, true);
    Engine::SceneObject* owner = world.CreateObject("Rival");
    auto* entity = owner->AddComponent<Framework::EntityLogic>();
    const std::optional<int> bound = SoundExtension::PlaySound(*sound, kClickAsset, 0.4f, false, entity, 7);
    ASSERT_TRUE(plain && bound);

    const Framework::PlaySoundParams& plainParams = PlayingParams(*plain);
    EXPECT_EQ(sound->FindSoundAgent(*plain)->GetSoundGroup().GetName(), "Sound");
    // No row is involved in a call by asset id, so priority and spatial blend are 0 instead of the
    // click row's 5 and 0.3.
    EXPECT_EQ(plainParams.Priority, 0);
    EXPECT_TRUE(plainParams.Loop);
    EXPECT_FLOAT_EQ(plainParams.VolumeInSoundGroup, 1.0f);
    EXPECT_FLOAT_EQ(plainParams.SpatialBlend, 0.0f);
    // Needs no ticks of its own: those in PlayingParams above have started both sounds.
    const Framework::SoundAgent* boundAgent = sound->FindSoundAgent(*bound);
    ASSERT_NE(boundAgent, nullptr);
    EXPECT_FLOAT_EQ(boundAgent->GetParams().VolumeInSoundGroup, 0.4f);
    EXPECT_FALSE(boundAgent->GetParams().Loop);
    EXPECT_EQ(boundAgent->GetBindingEntity(), entity);
    Tick(1);
    ASSERT_EQ(played->size(), 2u);
    // Events come in the order of the calls, so index 1 is the bound sound, the one given 7 as
    // user data.
    EXPECT_EQ(std::any_cast<int>(played->at(1).UserData), 7);

    // The bound sound ends with its entity.
    world.Destroy(owner);
    Tick(2);
    EXPECT_FALSE(sound->IsPlayingSound(*bound));
    EXPECT_TRUE(sound->IsPlayingSound(*plain));
}

TEST_F(SoundExtensionTest, AMissingRowOrAssetAnswersNoneAndPlaysNothing)
{
    const int music = *SoundExtension::PlayMusic(*sound, kThemeA);
    Tick(2);
    // Installed once the music has loaded, so its request is not counted and the list must stay
    // empty.
    TestSupport::ResourceSpy& spy = SpyOnResources();
    Engine::LogCapture log;
    // Four ways to fail: no such row, a row whose asset is missing, and a missing asset through
    // each of the two overloads that take an asset id.
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 9999));
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, kRowWithoutAsset));
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 39999, false));
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 39999, 1.0f, true, nullptr));
    EXPECT_TRUE(SoundExtension::s_MusicSerialId) << "a failed sound leaves the music alone";
    EXPECT_FALSE(SoundExtension::PlayMusic(*sound, 9999));
    EXPECT_TRUE(spy.Requests().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no Sound row 9999"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the asset table has no entry 39999"));
    // Asking for other music stops the current track even when the new one is missing.
    EXPECT_FALSE(SoundExtension::s_MusicSerialId);
    EXPECT_TRUE(sound->FindSoundAgent(music)->IsStopping());
}

TEST_F(SoundExtensionTest, MuteAndVolumeAreStoredUnderTheGroupsNameAndSaved)
{
    SoundExtension::Mute(*sound, "Music", true);
    SoundExtension::SetVolume(*sound, "Sound", 0.25f);
    SoundExtension::SetVolume(*sound, "UISound", 1.7f);
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Music"));
    EXPECT_FALSE(SoundExtension::IsMuted(*sound, "Sound"));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 0.25f);
    // 1.7 is cut down to 1, and the file below holds the cut value too.
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "UISound"), 1.0f);

    // What reached the disk, read by a store of its own.
    Engine::SettingsStore saved(dataFolder.Path());
    // The fallbacks passed here differ from the expected values, so a key that was never written
    // fails the check.
    EXPECT_TRUE(saved.GetBool("Setting.MusicMuted", false));
    EXPECT_FLOAT_EQ(saved.GetFloat("Setting.SoundVolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(saved.GetFloat("Setting.UISoundVolume", -1), 1.0f);
}

TEST_F(SoundExtensionTest, AnEmptyOrUnknownGroupIsMutedAtVolumeZeroAndNothingIsWritten)
{
    // Declared as std::string, not auto, so that the joins with + below work on strings rather
    // than on char pointers.
    for (const std::string group : {"", "Voices"})
    {
        SCOPED_TRACE("'" + group + "'");
        // A new capture for each group, so the warning must come from this pass of the loop.
        Engine::LogCapture log;
        EXPECT_TRUE(SoundExtension::IsMuted(*sound, group));
        EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, group), 0.0f);
        // Unmuting and a volume of 0.5 would both change what was just read, so a write that got
        // through would leave a key behind.
        SoundExtension::Mute(*sound, group, false);
        SoundExtension::SetVolume(*sound, group, 0.5f);
        EXPECT_FALSE(settings->HasSetting("Setting." + group + "Muted"));
        EXPECT_FALSE(settings->HasSetting("Setting." + group + "Volume"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is invalid"));
    }
    // FileText answers "<missing>" for a file that does not exist: the refused calls did not even
    // save an empty store.
    EXPECT_EQ(FileText(dataFolder.Path() / "settings.json"), "<missing>");
}

}  // namespace
