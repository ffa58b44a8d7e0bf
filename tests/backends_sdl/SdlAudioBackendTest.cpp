// SdlAudioBackend under SDL's dummy audio driver (no sound card): clips from WAV files the test
// writes, voices started, stopped and retired as the mixer's own thread plays them out.
// Skipped when the dummy driver cannot open.
#include "platform/backends/sdl/SdlAudioBackend.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backends_sdl/SdlTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"

namespace
{
using Engine::AudioClipId;
using Engine::AudioVoiceId;
using Engine::AudioVoiceParams;
using Engine::SdlAudioBackend;

// A mono 16-bit PCM WAV of a 440 Hz sine, the RIFF header written by hand.
void WriteSineWav(const std::filesystem::path& file, double seconds, int rate)
{
    // One second at 22050 frames per second gives 22050 frames and 44100 bytes, two for each mono
    // sample. The cast drops any part of a frame.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian. Writing them byte by byte, lowest first, gives the same file
    // whatever the byte order of the machine.
    auto u32 = [&out](std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](std::uint16_t v)
    {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header. The 36 is 4 for 'WAVE', 24 for the format
    // block with its header and 8 for the header of the data block.
    u32(36 + dataBytes);
    // Two four-byte tags in one write; the space at the end belongs to the second.
    out.write("WAVEfmt ", 8);
    u32(16);                                    // size of the format block
    u16(1);                                     // PCM
    u16(1);                                     // channels
    u32(static_cast<std::uint32_t>(rate));      // frames per second
    u32(static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    u16(2);                                     // bytes per frame
    u16(16);                                    // bits per sample
    out.write("data", 4);
    u32(dataBytes);
    // The peak of 12000 stays inside the 16-bit range of 32767. Negative samples are rounded to a
    // signed value first and then cast to unsigned, which keeps their two's complement bits.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * 3.14159265358979 * 440 * i / rate)))));
}

// Calls Update like a frame loop until `done` holds or a few seconds of real time pass.
template <class Done>
bool UpdateUntil(SdlAudioBackend& audio, Done done)
{
    // The ten seconds are a limit, not a wait: the loop ends as soon as `done` holds, and never
    // sleeps if it holds at the start. A steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The sleep gives the mixer's thread real time to play. The 0.01 passed to Update is the
        // same 10 ms in seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.Update(0.01);
    }
    return true;
}

class SdlAudioBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before Open, because SDL picks its audio driver when audio is opened.
        UseHeadlessSdlDrivers();
        m_Audio = SdlAudioBackend::Open();
        // A skip in SetUp also keeps the test body from running, so the tests use `m_Audio`
        // without a null check.
        if (!m_Audio)
            GTEST_SKIP() << "SDL's dummy audio driver did not open: " << SDL_GetError();
        // The two files have different rates, so whatever rate the device runs at, at least one of
        // them does not match it.
        WriteSineWav(m_Folder / "second.wav", 1.0, 22050);
        WriteSineWav(m_Folder / "blip.wav", 0.15, 44100);
    }

    std::string PathOf(const char* name) const { return (m_Folder / name).string(); }

    // Declared before `m_Audio` and so destroyed after it: the backend is gone before the folder
    // that holds its files.
    TempFolder m_Folder;
    std::unique_ptr<SdlAudioBackend> m_Audio;
};

TEST_F(SdlAudioBackendTest, LoadClipAnswersOneClipPerPathWithItsLength)
{
    const AudioClipId second = m_Audio->LoadClip(PathOf("second.wav"));
    ASSERT_NE(second, 0);
    // At the device's rate and channel count, not the file's.
    EXPECT_NEAR(m_Audio->GetClipLength(second), 1.0f, 0.01f);
    // Loading a path a second time gives back the same id, so callers share one clip.
    EXPECT_EQ(m_Audio->LoadClip(PathOf("second.wav")), second);
    const AudioClipId blip = m_Audio->LoadClip(PathOf("blip.wav"));
    EXPECT_NE(blip, 0);
    EXPECT_NE(blip, second);
    EXPECT_NEAR(m_Audio->GetClipLength(blip), 0.15f, 0.01f);
    EXPECT_EQ(m_Audio->GetClipLength(0), 0);
    // An id that was not handed out has length 0, the same answer as for id 0.
    EXPECT_EQ(m_Audio->GetClipLength(blip + 100), 0);
}

TEST_F(SdlAudioBackendTest, LoadClipOfAnUnreadableFileAnswersNoClip)
{
    std::ofstream(m_Folder / "garbage.wav") << "this is not a sound file, only some text";
    std::ofstream(m_Folder / "empty.wav");
    // Four ways to fail: no path, no such file, content that is not sound, and a file of no bytes.
    const std::string cases[] = {"", PathOf("missing.wav"), PathOf("garbage.wav"), PathOf("empty.wav")};
    for (const std::string& path : cases)
    {
        SCOPED_TRACE(path);
        // A new capture for each path, so an error logged for an earlier one cannot satisfy the
        // check.
        Engine::LogCapture log;
        EXPECT_EQ(m_Audio->LoadClip(path), 0);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot decode clip"));
    }
    EXPECT_NE(m_Audio->LoadClip(PathOf("blip.wav")), 0) << "a failed load leaves the backend working";
}

TEST_F(SdlAudioBackendTest, PlayAnswersAPlayingVoiceThatStopEnds)
{
    const AudioClipId clip = m_Audio->LoadClip(PathOf("second.wav"));
    ASSERT_NE(clip, 0);
    // 0 is the answer for no voice, both for the empty clip id and for an unknown one.
    EXPECT_EQ(m_Audio->Play(0, {}), 0);
    EXPECT_EQ(m_Audio->Play(clip + 100, {}), 0);
    const AudioVoiceId voice = m_Audio->Play(clip, {});
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(m_Audio->IsPlaying(voice));
    m_Audio->Pause(voice);
    EXPECT_TRUE(m_Audio->IsPlaying(voice)) << "a paused voice is still playing";
    m_Audio->Resume(voice);
    m_Audio->Stop(voice);
    EXPECT_FALSE(m_Audio->IsPlaying(voice));
    // Stale ids are harmless and never come back.
    m_Audio->Stop(voice);
    // Setting the volume through a stopped voice's id must do nothing, even if its channel is
    // later used again.
    m_Audio->SetVolume(voice, 0.5f);
    const AudioVoiceId next = m_Audio->Play(clip, {});
    EXPECT_NE(next, 0);
    // The new voice may run on the channel just freed, yet its id must differ, or the old holder
    // could stop or change a sound that is not its own.
    EXPECT_NE(next, voice);
    EXPECT_FALSE(m_Audio->IsPlaying(voice));
    EXPECT_TRUE(m_Audio->IsPlaying(next));
}

TEST_F(SdlAudioBackendTest, UpdateRetiresVoicesThatPlayedOutAndKeepsLoopingOnes)
{
    const AudioClipId blip = m_Audio->LoadClip(PathOf("blip.wav"));
    ASSERT_NE(blip, 0);
    AudioVoiceParams looping;
    looping.loop = true;
    const AudioVoiceId loop = m_Audio->Play(blip, looping);
    ASSERT_NE(loop, 0);
    // Every other voice busy: one more has no channel.
    std::vector<AudioVoiceId> voices;
    // Starts at 1 because the looping voice already holds one place; together they make exactly
    // `kVoiceCount` voices.
    for (int i = 1; i < SdlAudioBackend::kVoiceCount; ++i)
        voices.push_back(m_Audio->Play(blip, {}));
    for (AudioVoiceId voice : voices)
        ASSERT_NE(voice, 0);
    // With the places full, Play answers 0 and does not cut off a running voice. No Update has run
    // since the voices started.
    EXPECT_EQ(m_Audio->Play(blip, {}), 0);

    const bool ended = UpdateUntil(*m_Audio,
                                   [&]
                                   {
                                       // One voice still playing is enough to keep waiting.
                                       for (AudioVoiceId voice : voices)
                                           if (m_Audio->IsPlaying(voice))
                                               return false;
                                       return true;
                                   });
    ASSERT_TRUE(ended) << "the mixer did not play a 0.15 s clip out within 10 s";
    // The loop uses the same 0.15 s clip as the others, so only its loop flag can have kept it
    // alive.
    EXPECT_TRUE(m_Audio->IsPlaying(loop));
    // Their channels are free again.
    for (int i = 1; i < SdlAudioBackend::kVoiceCount; ++i)
        EXPECT_NE(m_Audio->Play(blip, {}), 0) << "voice " << i;
    m_Audio->Stop(loop);
    EXPECT_FALSE(m_Audio->IsPlaying(loop));
}

TEST_F(SdlAudioBackendTest, UnloadClipStopsItsVoicesOnly)
{
    const AudioClipId second = m_Audio->LoadClip(PathOf("second.wav"));
    const AudioClipId other = m_Audio->LoadClip(PathOf("blip.wav"));
    ASSERT_NE(second, 0);
    ASSERT_NE(other, 0);
    AudioVoiceParams looping;
    looping.loop = true;
    // The clip to be unloaded has a looping voice and a plain one, so both kinds are covered. The
    // voice on the other clip loops as well, so it cannot simply run out before the last check.
    const AudioVoiceId a = m_Audio->Play(second, looping);
    const AudioVoiceId b = m_Audio->Play(second, {});
    const AudioVoiceId c = m_Audio->Play(other, looping);
    ASSERT_TRUE(m_Audio->IsPlaying(a) && m_Audio->IsPlaying(b) && m_Audio->IsPlaying(c));

    m_Audio->UnloadClip(second);
    EXPECT_FALSE(m_Audio->IsPlaying(a));
    EXPECT_FALSE(m_Audio->IsPlaying(b));
    EXPECT_TRUE(m_Audio->IsPlaying(c));
    // After the unload the old id behaves like an unknown one: no length, and no voice from Play.
    EXPECT_EQ(m_Audio->GetClipLength(second), 0);
    EXPECT_EQ(m_Audio->Play(second, {}), 0);
    // The path loads again, as a new clip.
    const AudioClipId again = m_Audio->LoadClip(PathOf("second.wav"));
    EXPECT_NE(again, 0);
    // The new load gets a new id, so unloading the old id once more cannot touch the new clip.
    EXPECT_NE(again, second);
    m_Audio->UnloadClip(second);  // already gone: nothing happens
    EXPECT_TRUE(m_Audio->IsPlaying(c));
}

TEST_F(SdlAudioBackendTest, VoiceStartingPastTheClipsEndDoesNotPlay)
{
    const AudioClipId blip = m_Audio->LoadClip(PathOf("blip.wav"));
    ASSERT_NE(blip, 0);
    AudioVoiceParams late;
    late.startTime = 0.5f;
    // 0.5 s lies past the end of the 0.15 s clip, so Play itself answers 0 and no voice is started
    // that would have to be retired later.
    EXPECT_EQ(m_Audio->Play(blip, late), 0);
    // 0.05 s leaves about 0.1 s to play, so this voice starts and then ends by itself.
    late.startTime = 0.05f;
    const AudioVoiceId voice = m_Audio->Play(blip, late);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(m_Audio->IsPlaying(voice));
    EXPECT_TRUE(UpdateUntil(*m_Audio, [&] { return !m_Audio->IsPlaying(voice); }));
}

}  // namespace
