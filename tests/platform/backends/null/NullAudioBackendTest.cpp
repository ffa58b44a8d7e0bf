/*
 * Drives a NullAudioBackend through its voice and clip calls and checks when a voice ends, what
 * pausing holds back, and how running out of voices or loading a bad clip is answered. A clip gets
 * its length by path, is loaded to a clip id, and is played to get a voice id. The tests supply
 * the elapsed seconds through Update, so they need no real waiting, and each one builds its own
 * backend.
 */
#include <gtest/gtest.h>

#include "platform/backends/null/NullAudioBackend.h"
#include "platform/engine/Log.h"

using Engine::AudioVoiceParams;
using Engine::NullAudioBackend;

namespace
{
AudioVoiceParams Looping(bool loop)
{
    AudioVoiceParams p;
    p.loop = loop;
    return p;
}
}  // namespace

TEST(NullAudioBackendTest, AVoiceEndsAtItsClipLengthUnlessItLoops)
{
    NullAudioBackend audio;
    audio.SetClipLength("a", 1.0f);
    const auto clip = audio.LoadClip("a");
    const auto once = audio.Play(clip, Looping(false));
    const auto loop = audio.Play(clip, Looping(true));

    audio.Update(0.6);
    EXPECT_TRUE(audio.IsPlaying(once));
    // The two updates add up to 1.2 s on a 1 s clip: the plain voice has ended, while the looping
    // one has wrapped to 1.2 - 1.0 = 0.2.
    audio.Update(0.6);
    EXPECT_FALSE(audio.IsPlaying(once));
    ASSERT_TRUE(audio.IsPlaying(loop));
    EXPECT_NEAR(audio.FindVoice(loop)->position, 0.2f, 1e-4f);
}

TEST(NullAudioBackendTest, StartTimeAndPitchMoveTheEndCloser)
{
    NullAudioBackend audio;
    audio.SetClipLength("a", 2.0f);
    const auto clip = audio.LoadClip("a");
    AudioVoiceParams late;
    late.startTime = 1.5f;
    AudioVoiceParams fast;
    fast.pitch = 4;
    const auto lateVoice = audio.Play(clip, late);
    const auto fastVoice = audio.Play(clip, fast);

    // The late voice has 2.0 - 1.5 = 0.5 s left and the fast one covers its clip in 2.0 / 4 = 0.5
    // s, so 0.55 s is just past both ends.
    audio.Update(0.55);
    EXPECT_FALSE(audio.IsPlaying(lateVoice));
    EXPECT_FALSE(audio.IsPlaying(fastVoice));
}

TEST(NullAudioBackendTest, APausedVoiceDoesNotAdvance)
{
    NullAudioBackend audio;
    audio.SetClipLength("a", 1.0f);
    const auto voice = audio.Play(audio.LoadClip("a"), Looping(false));
    audio.Pause(voice);
    // Five seconds is well past the clip's end, so a paused voice that still advanced would be
    // gone here.
    audio.Update(5);
    ASSERT_TRUE(audio.IsPlaying(voice));
    EXPECT_FLOAT_EQ(audio.FindVoice(voice)->position, 0);
    audio.Resume(voice);
    audio.Update(1.1);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(NullAudioBackendTest, VoicesRunOutAndStaleIdsAreHarmless)
{
    NullAudioBackend audio(2);
    const auto clip = audio.LoadClip("a");
    const auto first = audio.Play(clip, Looping(true));
    ASSERT_NE(audio.Play(clip, Looping(true)), 0);
    // The backend was built with room for two voices; a third Play answers 0, which is no voice.
    EXPECT_EQ(audio.Play(clip, Looping(true)), 0);

    audio.Stop(first);
    const auto third = audio.Play(clip, Looping(true));
    EXPECT_NE(third, first);  // ids are never reused
    // The stale id must not reach the voice that took the freed place, so both voices are still
    // there afterwards.
    audio.SetVolume(first, 0.1f);
    audio.Stop(first);
    EXPECT_EQ(audio.GetVoices().size(), 2u);
}

TEST(NullAudioBackendTest, ClipsLoadOncePerPathAndUnreadableOnesFail)
{
    NullAudioBackend audio;
    Engine::LogCapture log;
    audio.SetClipUnreadable("bad");
    EXPECT_EQ(audio.LoadClip("a"), audio.LoadClip("a"));
    EXPECT_EQ(audio.LoadClip("bad"), 0);
    EXPECT_EQ(audio.LoadClip(""), 0);
    EXPECT_EQ(audio.GetLoadedClipCount(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'bad'"));

    const auto clip = audio.LoadClip("a");
    const auto voice = audio.Play(clip, Looping(true));
    // Unloading ends even a looping voice of the clip, and the old clip id no longer plays.
    audio.UnloadClip(clip);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.Play(clip, Looping(true)), 0);
}
