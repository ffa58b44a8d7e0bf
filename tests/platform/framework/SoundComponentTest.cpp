/*
 * Drives the sound service frame by frame against a null audio backend, whose voices the tests
 * inspect in place of real output. A play request returns a serial id at once, loads its asset in
 * later frames, then takes an agent of the named group and starts a voice, or reports a failure.
 * Outcomes arrive as notifications, which the fixture collects in `played` and `failed`, so tests
 * tick the world before they look at them. The service is addressed by asset name, but the backend
 * by file path, which is why lookups of voices go through FilePath.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/backends/null/NullAudioBackend.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/framework/ResourceFixture.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundEvents.h"

using namespace Framework;
using Engine::NullAudioBackend;
using TestSupport::Notifications;
using TestSupport::ResourceSpy;

namespace
{
const std::string kTheme = "Assets/GameMain/Resources/Sounds/theme.ogg";
const std::string kClick = "Assets/GameMain/Resources/Sounds/click.wav";
const std::string kMissing = "Assets/GameMain/Resources/Sounds/missing.wav";

// Installs a fresh null backend for the test and puts the previous one back afterwards.
class InstalledNullAudio
{
public:
    // SetBackend takes ownership of the new backend and hands back the one it replaces. The raw
    // pointer has to be read before the move, because `backend` is empty afterwards.
    InstalledNullAudio()
    {
        auto backend = std::make_unique<NullAudioBackend>();
        m_Backend = backend.get();
        m_Previous = Engine::Audio::SetBackend(std::move(backend));
    }
    ~InstalledNullAudio() { Engine::Audio::SetBackend(std::move(m_Previous)); }
    NullAudioBackend& operator*() const { return *m_Backend; }
    NullAudioBackend* operator->() const { return m_Backend; }

private:
    // Does not own the backend. It stays valid while the backend is installed, which lasts until
    // this object's destructor puts the previous one back.
    NullAudioBackend* m_Backend;
    std::unique_ptr<Engine::IAudioBackend> m_Previous;
};

// A base of the fixture so the backend outlives the world: the service's last stops reach it.
struct WithNullAudio
{
    InstalledNullAudio audio;
};

// The order of the bases matters: they are constructed left to right and destroyed in reverse, so
// WithNullAudio has to stay first.
class SoundComponentTest : public WithNullAudio, public TestSupport::ResourceFixture
{
protected:
    SoundComponentTest()
    {
        WriteFile("Sounds/theme.ogg", "OggS");
        WriteFile("Sounds/click.wav", "RIFF");
        sound = services->AddComponent<SoundComponent>();
        // The arguments after the name are: avoid replacement by the same priority, mute, volume,
        // agent count. Music thus has one agent at half volume and refuses equal priorities, while
        // Sound has two agents at full volume. Many expected numbers below rest on these values.
        sound->AddSoundGroup("Music", true, false, 0.5f, 1);
        sound->AddSoundGroup("Sound", false, false, 1, 2);
    }

    // The defaults give a sound of priority 0 at full volume that plays once. Tests that need a
    // sound to stay alive across many frames pass true for `loop`.
    PlaySoundParams Params(int priority = 0, float volume = 1, bool loop = false)
    {
        PlaySoundParams p;
        p.Priority = priority;
        p.VolumeInSoundGroup = volume;
        p.Loop = loop;
        return p;
    }

    SoundComponent* sound = nullptr;
    // Both listeners subscribe while the members are initialised, after the base fixture exists
    // and before the constructor body runs, so no notification of a test's own requests is missed.
    Notifications<PlaySoundSuccessEventArgs> played = Listen<PlaySoundSuccessEventArgs>();
    Notifications<PlaySoundFailureEventArgs> failed = Listen<PlaySoundFailureEventArgs>();
};
}  // namespace

TEST_F(SoundComponentTest, SerialIdsCountUpFromOneForEveryRequestWhateverItsOutcome)
{
    Engine::LogCapture log;
    EXPECT_EQ(sound->PlaySound(kClick, "Sound"), 1);
    // A refused request still uses up its number, so the next one gets 3 and not 2.
    EXPECT_EQ(sound->PlaySound(kClick, "NoSuchGroup"), 2);
    EXPECT_EQ(sound->PlaySound(kMissing, "Sound"), 3);
    EXPECT_EQ(sound->PlaySound(kTheme, "Music"), 4);
}

TEST_F(SoundComponentTest, AnUnknownGroupFailsAtOnceWithoutLoadingAnything)
{
    Engine::LogCapture log;
    // The user data is an explicit std::string because any_cast needs the exact stored type; a
    // bare literal would be stored as a const char pointer and the cast below would throw.
    const int serialId = sound->PlaySound(kClick, "Voice", 30, Params(), nullptr, std::string("mine"));

    EXPECT_FALSE(sound->IsLoadingSound(serialId));
    EXPECT_EQ(resources->GetLoadWaitingAssetCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "SoundGroupNotExist"));
    // The request is already refused and logged at this point, but the notification is delivered
    // only with a frame.
    Tick();
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_EQ(failed->at(0).SerialId, serialId);
    EXPECT_EQ(failed->at(0).ErrorCode, PlaySoundErrorCode::SoundGroupNotExist);
    EXPECT_EQ(failed->at(0).SoundGroupName, "Voice");
    EXPECT_EQ(std::any_cast<std::string>(failed->at(0).UserData), "mine");
    EXPECT_TRUE(audio->GetVoices().empty());
}

TEST_F(SoundComponentTest, ALoadedSoundPlaysAtItsVolumeTimesTheGroupVolume)
{
    const ResourceSpy& spy = SpyOnResources();
    // The third argument is the load priority handed to the resource service, 20 here. It is
    // separate from the play priority of 64 in Params, which decides who may take an agent.
    const int serialId = sound->PlaySound(kTheme, "Music", 20, Params(64, 0.8f, true), nullptr, 7);

    EXPECT_TRUE(sound->IsLoadingSound(serialId));
    EXPECT_EQ(sound->GetAllLoadingSoundSerialIds(), std::vector<int>{serialId});
    ASSERT_EQ(spy.Requests().size(), 1u);
    EXPECT_EQ(spy.Requests()[0].priority, 20);
    EXPECT_TRUE(audio->GetVoices().empty());

    Tick(2);
    EXPECT_FALSE(sound->IsLoadingSound(serialId));
    EXPECT_TRUE(sound->IsPlayingSound(serialId));
    const NullAudioBackend::Voice* voice = audio->FindVoiceByPath(FilePath("Sounds/theme.ogg"));
    ASSERT_NE(voice, nullptr);
    // 0.8 of the sound times 0.5 of the Music group gives 0.4.
    EXPECT_FLOAT_EQ(voice->volume, 0.8f * 0.5f);
    EXPECT_TRUE(voice->loop);
    ASSERT_EQ(played->size(), 1u);
    EXPECT_EQ(played->at(0).SerialId, serialId);
    EXPECT_EQ(played->at(0).SoundAssetName, kTheme);
    EXPECT_EQ(std::any_cast<int>(played->at(0).UserData), 7);
    EXPECT_TRUE(failed->empty());
}

TEST_F(SoundComponentTest, MutingAGroupSilencesItsSoundsAndUnmutingRestoresThem)
{
    sound->PlaySound(kTheme, "Music", 0, Params(0, 0.8f, true));
    Tick(2);
    SoundGroup* music = sound->GetSoundGroup("Music");
    // Looks the voice up afresh on each call and dereferences it unchecked, so the assertion below
    // has to pass before the lambda is first used.
    const auto volume = [&] { return audio->FindVoiceByPath(FilePath("Sounds/theme.ogg"))->volume; };
    ASSERT_NE(audio->FindVoiceByPath(FilePath("Sounds/theme.ogg")), nullptr);

    music->SetMute(true);
    EXPECT_FLOAT_EQ(volume(), 0);
    music->SetVolume(1);  // a volume change while muted stays silent
    EXPECT_FLOAT_EQ(volume(), 0);
    // Unmuting applies the volume set during the mute, so the result is 0.8 * 1 and not the
    // earlier 0.8 * 0.5. The next change gives 0.8 * 0.25 = 0.2.
    music->SetMute(false);
    EXPECT_FLOAT_EQ(volume(), 0.8f);
    music->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(volume(), 0.2f);
    // The serial id was not kept; 1 is the first number a new service hands out.
    EXPECT_TRUE(sound->IsPlayingSound(1));
}

TEST_F(SoundComponentTest, ASoundMutedInItsGroupPlaysSilently)
{
    PlaySoundParams p = Params();
    p.MuteInSoundGroup = true;
    sound->PlaySound(kClick, "Sound", 0, p);
    Tick(2);
    // The voice has to exist at volume 0: muting silences a sound but does not keep it from
    // starting.
    ASSERT_NE(audio->FindVoiceByPath(FilePath("Sounds/click.wav")), nullptr);
    EXPECT_FLOAT_EQ(audio->FindVoiceByPath(FilePath("Sounds/click.wav"))->volume, 0);
}

TEST_F(SoundComponentTest, AMissingAssetFailsInALaterFrame)
{
    Engine::LogCapture log;
    const int serialId = sound->PlaySound(kMissing, "Sound", 30, Params(), nullptr, 5);
    // Unlike an unknown group, a missing asset is not noticed during the call. The request counts
    // as loading until the resource service reports the error.
    EXPECT_TRUE(sound->IsLoadingSound(serialId));
    Tick(2);

    ASSERT_EQ(failed->size(), 1u);
    EXPECT_EQ(failed->at(0).SerialId, serialId);
    EXPECT_EQ(failed->at(0).ErrorCode, PlaySoundErrorCode::LoadAssetFailure);
    EXPECT_NE(failed->at(0).ErrorMessage.find("AssetError: Can not load this asset"), std::string::npos)
        << failed->at(0).ErrorMessage;
    EXPECT_EQ(std::any_cast<int>(failed->at(0).UserData), 5);
    EXPECT_FALSE(sound->IsLoadingSound(serialId));
    EXPECT_TRUE(played->empty());
}

// The voice starts at 1 * 0.5 = 0.5 and fades over one second. After 0.5 s it should be near 0.25,
// and the bounds of 0.15 and 0.35 leave room for frame steps. Another 0.6 s brings the total to
// 1.1 s, past the end of the fade, where the voice goes, the agent is free and the asset is
// unloaded.
TEST_F(SoundComponentTest, StopWithFadeOutRunsOnRealTimeThenFreesTheAgent)
{
    const ResourceSpy& spy = SpyOnResources();
    const int serialId = sound->PlaySound(kTheme, "Music", 0, Params(0, 1, true));
    Tick(2);
    world.GetTime().timeScale = 0;  // the game is paused; fades still run
    ASSERT_NE(audio->FindVoiceByPath(FilePath("Sounds/theme.ogg")), nullptr);

    EXPECT_TRUE(sound->StopSound(serialId, 1.0f));
    TickSeconds(0.5);
    const NullAudioBackend::Voice* voice = audio->FindVoiceByPath(FilePath("Sounds/theme.ogg"));
    ASSERT_NE(voice, nullptr);
    EXPECT_GT(voice->volume, 0.15f);
    EXPECT_LT(voice->volume, 0.35f);  // half of the group's 0.5
    // A fading sound still counts as playing until its fade has ended.
    EXPECT_TRUE(sound->IsPlayingSound(serialId));

    // Taken just before the fade ends, so the check below counts only the unload which that end
    // causes.
    const int unloadsBefore = spy.UnloadCount();
    TickSeconds(0.6);
    EXPECT_EQ(audio->FindVoiceByPath(FilePath("Sounds/theme.ogg")), nullptr);
    EXPECT_FALSE(sound->IsPlayingSound(serialId));
    EXPECT_EQ(sound->GetSoundGroup("Music")->GetPlayingSoundCount(), 0);
    EXPECT_EQ(spy.UnloadCount(), unloadsBefore + 1);
    // The id is no longer known once the sound has ended, so a second stop reports false.
    EXPECT_FALSE(sound->StopSound(serialId));
}

TEST_F(SoundComponentTest, FadeInRisesFromSilenceToFullVolume)
{
    PlaySoundParams p = Params(0, 1, true);
    p.FadeInSeconds = 1;
    sound->PlaySound(kTheme, "Music", 0, p);
    Tick(2);
    const NullAudioBackend::Voice* voice = audio->FindVoiceByPath(FilePath("Sounds/theme.ogg"));
    ASSERT_NE(voice, nullptr);
    // Only a few frames of the one-second fade have passed, so the volume is still far below the
    // final 0.5.
    EXPECT_LT(voice->volume, 0.1f);
    // Runs a little past the fade's length, so the volume has settled exactly on the target and
    // can be compared as equal.
    TickSeconds(1.1);
    EXPECT_FLOAT_EQ(audio->FindVoiceByPath(FilePath("Sounds/theme.ogg"))->volume, 0.5f);
}

TEST_F(SoundComponentTest, StoppingALoadingSoundMeansItNeverPlays)
{
    const ResourceSpy& spy = SpyOnResources();
    const int serialId = sound->PlaySound(kClick, "Sound");
    EXPECT_TRUE(sound->StopSound(serialId));
    EXPECT_FALSE(sound->IsLoadingSound(serialId));

    // Gives the load that was already under way time to finish. The stopped request must then
    // start no voice and send neither a success nor a failure.
    Tick(5);
    EXPECT_TRUE(audio->GetVoices().empty());
    EXPECT_TRUE(played->empty());
    EXPECT_TRUE(failed->empty());
    EXPECT_EQ(spy.UnloadCount(), 1);  // the late asset goes straight back
    EXPECT_FALSE(sound->StopSound(serialId));
}

TEST_F(SoundComponentTest, StopAllLoadingAndLoadedSoundsLeavesNothingToHear)
{
    sound->PlaySound(kTheme, "Music", 0, Params(0, 1, true));
    sound->PlaySound(kClick, "Sound", 0, Params(0, 1, true));
    Tick(2);
    // Left in the loading state on purpose: no tick follows before the two stops, so each of them
    // has something of its own to clear.
    const int loading = sound->PlaySound(kClick, "Sound");
    ASSERT_EQ(audio->GetVoices().size(), 2u);

    sound->StopAllLoadingSounds();
    sound->StopAllLoadedSounds();
    EXPECT_TRUE(audio->GetVoices().empty());
    EXPECT_TRUE(sound->GetAllLoadingSoundSerialIds().empty());
    EXPECT_FALSE(sound->IsLoadingSound(loading));
    // The cancelled load would finish within these frames. The success count stays at 2, one for
    // each sound that had started.
    Tick(5);
    EXPECT_TRUE(audio->GetVoices().empty());
    EXPECT_EQ(played->size(), 2u);
}

// Every case fills a group of one agent and then asks for a second sound. A higher priority takes
// the agent over and a lower one is refused. An equal one takes over only if the group does not
// avoid it: {1, 1, false} replaces, {1, 1, true} does not.
TEST_F(SoundComponentTest, WhenEveryAgentIsBusyAHigherPriorityTakesOverTheLowest)
{
    struct Case
    {
        int playing;
        int incoming;
        bool avoidSamePriority;
        bool replaced;
    };
    const Case cases[] = {
        {0, 1, false, true}, {1, 0, false, false}, {1, 1, false, true},
        {1, 1, true, false}, {2, 3, true, true},
    };
    Engine::LogCapture log;
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("case " + std::to_string(index));
        // A new group for each case, G0, G1 and so on, starts with an idle agent and the case's
        // own avoid flag.
        const std::string group = "G" + std::to_string(index++);
        sound->AddSoundGroup(group, c.avoidSamePriority, false, 1, 1);
        const int first = sound->PlaySound(kTheme, group, 0, Params(c.playing, 1, true));
        Tick(2);
        ASSERT_TRUE(sound->IsPlayingSound(first));
        const int second = sound->PlaySound(kClick, group, 0, Params(c.incoming, 1, true));
        Tick(2);

        EXPECT_EQ(sound->IsPlayingSound(first), !c.replaced);
        EXPECT_EQ(sound->IsPlayingSound(second), c.replaced);
        EXPECT_EQ(audio->GetVoices().size(), 1u);
        if (!c.replaced)
        {
            // The list grows over all the cases, so only its last entry belongs to this one.
            ASSERT_FALSE(failed->empty());
            EXPECT_EQ(failed->back().SerialId, second);
            EXPECT_EQ(failed->back().ErrorCode, PlaySoundErrorCode::IgnoredDueToLowPriority);
        }
        // Frees the voice before the next case, which expects to find exactly one.
        sound->StopAllLoadedSounds();
    }
}

TEST_F(SoundComponentTest, ReplacementPicksTheLowestPriorityAgentOfTheGroup)
{
    // The two sounds fill both agents of the group, so the third has to replace one. Priority 3
    // beats 2 but not 5: had the service tried the agent with 5, the request would have been
    // refused.
    const int high = sound->PlaySound(kTheme, "Sound", 0, Params(5, 1, true));
    const int low = sound->PlaySound(kTheme, "Sound", 0, Params(2, 1, true));
    Tick(2);
    const int incoming = sound->PlaySound(kClick, "Sound", 0, Params(3));
    Tick(2);

    EXPECT_TRUE(sound->IsPlayingSound(high));
    EXPECT_FALSE(sound->IsPlayingSound(low));
    EXPECT_TRUE(sound->IsPlayingSound(incoming));
}

TEST_F(SoundComponentTest, ASoundFadingOutToAStopGivesWayToTheNextOne)
{
    // Music changes stop the old track with a fade and start the new one at the same priority
    // in a group that avoids same-priority replacement.
    const int oldTrack = sound->PlaySound(kTheme, "Music", 0, Params(64, 1, true));
    Tick(2);
    sound->StopSound(oldTrack, 1.0f);
    // Priority 64 against 64 in Music would normally be refused, since that group protects equal
    // priorities. It succeeds because the agent's sound is already on its way to a stop, even
    // though its one-second fade has barely begun.
    const int newTrack = sound->PlaySound(kClick, "Music", 0, Params(64, 1, true));
    Tick(2);

    EXPECT_FALSE(sound->IsPlayingSound(oldTrack));
    EXPECT_TRUE(sound->IsPlayingSound(newTrack));
    EXPECT_TRUE(failed->empty());
}

TEST_F(SoundComponentTest, AOneShotSoundEndsWithItsClipAndFreesItsAgent)
{
    // Set before the request, so the voice starts with a known length of half a second.
    audio->SetClipLength(FilePath("Sounds/click.wav"), 0.5f);
    const int oneShot = sound->PlaySound(kClick, "Sound");
    const int looping = sound->PlaySound(kTheme, "Sound", 0, Params(0, 1, true));
    Tick(2);
    ASSERT_TRUE(sound->IsPlayingSound(oneShot));

    // 0.6 s is past the clip's 0.5 s, so the one-shot ends by itself. The looping sound in the
    // other agent keeps the playing count at 1.
    TickSeconds(0.6);
    EXPECT_FALSE(sound->IsPlayingSound(oneShot));
    EXPECT_EQ(sound->GetSoundGroup("Sound")->GetPlayingSoundCount(), 1);
    TickSeconds(2);
    EXPECT_TRUE(sound->IsPlayingSound(looping));
}

TEST_F(SoundComponentTest, APausedSoundHoldsItsPlaceUntilResumed)
{
    audio->SetClipLength(FilePath("Sounds/click.wav"), 0.5f);
    const int serialId = sound->PlaySound(kClick, "Sound");
    Tick(2);
    ASSERT_TRUE(sound->PauseSound(serialId));
    EXPECT_TRUE(audio->FindVoiceByPath(FilePath("Sounds/click.wav"))->paused);

    // Twice the length of the clip. If paused time counted, the sound would be over by now and its
    // agent free.
    TickSeconds(1);
    ASSERT_TRUE(sound->IsPlayingSound(serialId));
    EXPECT_TRUE(sound->ResumeSound(serialId));
    EXPECT_FALSE(audio->FindVoiceByPath(FilePath("Sounds/click.wav"))->paused);
    // Once resumed the clip runs on, and 0.6 s covers its whole 0.5 s.
    TickSeconds(0.6);
    EXPECT_FALSE(sound->IsPlayingSound(serialId));
}

TEST_F(SoundComponentTest, ASoundBoundToAnEntityStopsWhenTheEntityGoes)
{
    Engine::SceneObject* owner = world.CreateObject("Car");
    EntityLogic* entity = owner->AddComponent<EntityLogic>();
    // The fifth argument binds the sound to the entity. It loops, so only the entity's removal can
    // end it here.
    const int serialId = sound->PlaySound(kTheme, "Sound", 0, Params(0, 1, true), entity);
    Tick(2);
    ASSERT_TRUE(sound->IsPlayingSound(serialId));

    world.Destroy(owner);
    Tick(2);
    EXPECT_FALSE(sound->IsPlayingSound(serialId));
    EXPECT_TRUE(audio->GetVoices().empty());
}

// The asset itself loads, and the play fails only when the clip is given to an agent. The error is
// therefore SetSoundAssetFailure and not LoadAssetFailure, and the loaded asset has to be given
// back, which is the one unload counted.
TEST_F(SoundComponentTest, AClipTheBackendCannotDecodeFailsThePlay)
{
    const ResourceSpy& spy = SpyOnResources();
    Engine::LogCapture log;
    audio->SetClipUnreadable(FilePath("Sounds/click.wav"));
    const int serialId = sound->PlaySound(kClick, "Sound");
    Tick(3);
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_EQ(failed->at(0).SerialId, serialId);
    EXPECT_EQ(failed->at(0).ErrorCode, PlaySoundErrorCode::SetSoundAssetFailure);
    EXPECT_EQ(spy.UnloadCount(), 1);
}

TEST_F(SoundComponentTest, GroupsComeFromTheTemplateAndBadEntriesAreSkipped)
{
    // The template names the component by its type string, which can be resolved only after the
    // type is registered.
    Engine::ComponentRegistry::Instance().Register<SoundComponent>();
    Engine::LogCapture log;
    const auto tree = nlohmann::json::parse(R"({"name": "Sounds", "components": [{"type": "SoundComponent",
        "soundGroups": [
            {"name": "Voice", "avoidBeingReplacedBySamePriority": true, "mute": true, "volume": 0.3, "agentCount": 4},
            {"name": "Broken", "agentCount": "two"},
            {"name": "UISound"}
        ]}]})");
    // A second service stays out of the registry but keeps its own groups.
    Engine::SceneObject* object = world.Instantiate(tree);
    ASSERT_NE(object, nullptr);
    auto* fromTemplate = object->GetComponent<SoundComponent>();
    ASSERT_NE(fromTemplate, nullptr);

    // Three entries minus the broken one. Its agentCount is text and not a number, and the logged
    // path names it as index 1, counted from zero.
    ASSERT_EQ(fromTemplate->GetSoundGroupCount(), 2);
    const SoundGroup* voice = fromTemplate->GetSoundGroup("Voice");
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->GetAvoidBeingReplacedBySamePriority());
    EXPECT_TRUE(voice->GetMute());
    EXPECT_FLOAT_EQ(voice->GetVolume(), 0.3f);
    EXPECT_EQ(voice->GetSoundAgentCount(), 4);
    // UISound gives only a name, so it gets the default of one agent.
    EXPECT_EQ(fromTemplate->GetSoundGroup("UISound")->GetSoundAgentCount(), 1);
    EXPECT_FALSE(fromTemplate->HasSoundGroup("Broken"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "soundGroups[1].agentCount"));
}

TEST_F(SoundComponentTest, GroupsWithoutANameOrAgentsOrTwiceTheSameNameAreRefused)
{
    Engine::LogCapture log;
    EXPECT_FALSE(sound->AddSoundGroup("", 1));
    EXPECT_FALSE(sound->AddSoundGroup("Idle", 0));
    // Music already exists with one agent. The refusal must leave that group as it was and not
    // raise it to 3.
    EXPECT_FALSE(sound->AddSoundGroup("Music", 3));
    EXPECT_EQ(sound->GetSoundGroupCount(), 2);
    EXPECT_EQ(sound->GetSoundGroup("Music")->GetSoundAgentCount(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Music'"));
}

TEST_F(SoundComponentTest, SoundBesideTheServiceHearsItsGroupsMuteAndVolume)
{
    // What a video's sound asks: the group's volume, 0 while muted, 1 for a group it lacks.
    EXPECT_FLOAT_EQ(Engine::Audio::GetGroupVolume("Music"), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Audio::GetGroupVolume("Sound"), 1);
    // The query follows the group at once, with no tick between a change and the next reading.
    sound->GetSoundGroup("Sound")->SetMute(true);
    EXPECT_FLOAT_EQ(Engine::Audio::GetGroupVolume("Sound"), 0);
    sound->GetSoundGroup("Sound")->SetMute(false);
    sound->GetSoundGroup("Sound")->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(Engine::Audio::GetGroupVolume("Sound"), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Audio::GetGroupVolume("Video"), 1);
}
