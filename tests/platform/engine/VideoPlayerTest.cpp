// The video surface on the fake clock: a small video made by the ffmpeg command plays, ends,
// loops, runs at other speeds and stops; its pictures reach the target; its sound is a voice of
// the null audio backend at its group's volume; sources that are not local video files fail
// with a reason and leave the player unprepared.
#include "platform/engine/VideoPlayer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/null/NullAudioBackend.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/TestVideo.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/VideoDecoder.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
// The fake clock's step: 45 frames make one second, so a frame is about 22 ms and Run(0.2) is 9
// frames.
constexpr double kFrame = 1.0 / 45.0;

// The videos every test here uses, made once.
struct Videos
{
    // Both paths below point into this folder, so it is kept in the same struct and lives as long
    // as they are used.
    TempFolder folder;
    std::filesystem::path clip;    // 3 s, 64 x 64, with sound
    std::filesystem::path silent;  // 1 s, 48 x 32, no sound
    bool made = false;
};

// Makes the files on the first call that finds ffmpeg and returns the same static object on each
// call. Without ffmpeg the paths stay empty and `made` stays false, so a test checks HaveFfmpeg
// first and skips.
Videos& SharedVideos()
{
    static Videos videos;
    static bool tried = false;
    if (!tried && TestVideo::HaveFfmpeg())
    {
        // Set before the work, so a failed attempt is not repeated by each later test; they see
        // `made` still false and fail at once.
        tried = true;
        videos.clip = videos.folder / "clip.mp4";
        videos.silent = videos.folder / "silent.mp4";
        // The braces give seconds, width, height and whether there is sound. `made` needs both
        // files: if the first one fails, the second is not attempted.
        videos.made = TestVideo::Make(videos.clip, {3, 64, 64, true}) &&
                      TestVideo::Make(videos.silent, {1, 48, 32, false});
    }
    return videos;
}

// Installs a fresh null backend for the test and puts the previous one back afterwards.
class InstalledNullAudio
{
public:
    InstalledNullAudio()
    {
        auto backend = std::make_unique<NullAudioBackend>();
        // The raw pointer is taken before ownership moves to Audio, because the unique_ptr is
        // empty after the move. It is good for as long as this backend stays installed.
        m_Backend = backend.get();
        m_Previous = Audio::SetBackend(std::move(backend));
    }
    ~InstalledNullAudio()
    {
        // The backend and the group volume source are global, so both are reset here. A test may
        // install a source that captures its own locals by reference, and that must not be left
        // for the next test to call.
        Audio::SetBackend(std::move(m_Previous));
        Audio::SetGroupVolumeSource({});
    }
    NullAudioBackend* operator->() const { return m_Backend; }

private:
    // Not owned: Audio holds the backend that the constructor handed over.
    NullAudioBackend* m_Backend;
    std::unique_ptr<IAudioBackend> m_Previous;
};

class VideoPlayerTest : public ::testing::Test
{
protected:
    // A skip or a fatal failure here keeps the test body from running, so the tests use `player`
    // without checking it for null.
    void SetUp() override
    {
        if (!TestVideo::HaveFfmpeg())
            GTEST_SKIP() << "the ffmpeg command is not installed";
        ASSERT_TRUE(SharedVideos().made) << "ffmpeg could not make the test videos";
        player = world.CreateObject("Video")->AddComponent<VideoPlayer>();
        // Records the player's own time rather than the clock's, so a test can check both how
        // often an end was reported and where in the video it was.
        player->loopPointReached = [this](VideoPlayer& p) { ends.push_back(p.GetTime()); };
    }

    // Runs frames of the fake clock until `seconds` of it have passed since the call.
    void Run(double seconds)
    {
        // Whole frames only, rounded to the nearest, so the time run can be off by half a frame,
        // about 11 ms. Run(1) is 45 ticks. Truncating could lose a whole frame where the division
        // lands just below an integer. The windows around an end in these tests are wide enough
        // for this error.
        for (long n = std::lround(seconds / kFrame); n > 0; --n)
            world.Tick(kFrame);
    }

    InstalledNullAudio audio;  // before the world: the player's last stops reach it
    World world;
    VideoPlayer* player = nullptr;
    std::vector<double> ends;  // the player's time at each end it reported
};
}  // namespace

TEST_F(VideoPlayerTest, PlaysTheFileOnTheFakeClockAndEndsAtItsLengthTimesItsSpeed)
{
    // The clip lasts 3 s, so it should end after 3 / speed seconds of frames: 3, 1.5 and 6. Each
    // row brackets that moment by 0.1 s on both sides, which leaves room for frame rounding and
    // for an encoded length that is not exactly 3 s.
    const struct
    {
        float speed;
        double stillPlayingAt;  // seconds of frames
        double endedBy;
    } cases[] = {{1, 2.9, 3.1}, {2, 1.4, 1.6}, {0.5f, 5.9, 6.1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        // One player serves all the cases, so the ends of the previous speed are dropped here and
        // the file is closed by Stop at the bottom of the loop.
        ends.clear();
        player->SetUrl(SharedVideos().clip.string());
        player->SetPlaybackSpeed(c.speed);
        player->Play();
        ASSERT_TRUE(player->IsPrepared()) << player->GetError();
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_EQ(player->GetWidth(), 64);
        EXPECT_EQ(player->GetHeight(), 64);
        EXPECT_NEAR(player->GetLength(), 3, 0.1);
        Run(c.stillPlayingAt);
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_TRUE(ends.empty());
        Run(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_TRUE(player->IsPrepared()) << "an ended video stays prepared";
        ASSERT_EQ(ends.size(), 1u);
        // The reported time counts in the video's seconds, whatever the speed. At speed 2 only
        // about 1.5 s of frames have passed, yet the end is reported near 3.
        EXPECT_NEAR(ends[0], 3, 0.05);
        player->Stop();
    }
}

TEST_F(VideoPlayerTest, ItsPicturesReachTheTargetAndTheLastOneStaysAfterTheEnd)
{
    player->SetUrl(SharedVideos().clip.string());
    player->Play();
    ASSERT_TRUE(player->IsPrepared()) << player->GetError();
    // Holding a shared_ptr keeps the texture alive past ReleaseRenderTarget, so the last check can
    // see that the texture itself was emptied and not just let go by the player.
    const std::shared_ptr<Texture2D> target = player->GetTargetTexture();
    ASSERT_EQ(target->GetWidth(), 64);
    ASSERT_EQ(target->GetHeight(), 64);
    // The low byte of a packed pixel is its alpha. No frame has run yet: Play alone must already
    // have put the first picture into the target.
    EXPECT_EQ(target->GetPixel(10, 10) & 0xFF, 0xFFu) << "the picture is opaque";
    // A copy, since the target's own pixels are overwritten as the video goes on.
    const std::vector<std::uint8_t> first = target->GetPixels();
    const std::uint64_t firstVersion = target->GetVersion();

    Run(1);
    EXPECT_NE(target->GetPixels(), first) << "the test pattern moves: a later picture differs";
    EXPECT_GT(target->GetVersion(), firstVersion);
    // 1 + 2.5 = 3.5 s of frames, past the end of the 3 s clip.
    Run(2.5);
    ASSERT_FALSE(player->IsPlaying());
    const std::vector<std::uint8_t> last = target->GetPixels();
    const std::uint64_t lastVersion = target->GetVersion();
    Run(0.5);
    EXPECT_EQ(target->GetPixels(), last);
    // The version is compared as well as the pixels, because drawing the same picture again would
    // leave the pixels equal but still count as an update.
    EXPECT_EQ(target->GetVersion(), lastVersion) << "nothing is drawn after the end";

    player->ReleaseRenderTarget();
    EXPECT_TRUE(target->IsEmpty());
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsOverAtEachEnd)
{
    player->SetUrl(SharedVideos().clip.string());
    player->SetLooping(true);
    player->Play();
    ASSERT_TRUE(player->IsPrepared()) << player->GetError();
    // 3.5 s over a 3 s clip is one end and then half a second of the second pass, hence one entry
    // in `ends` and a time near 0.5.
    Run(3.5);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_NEAR(player->GetTime(), 0.5, 0.1) << "it went on from its start";
    // 6.5 s in all: the second end came at 6 s.
    Run(3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends.size(), 2u);

    // Looping switched off, it ends at the next end.
    player->SetLooping(false);
    // 9.5 s in all, with the third end at 9 s. Looping was switched off in the middle of a pass,
    // so the flag has to be looked at when the end comes and not only at Play.
    Run(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends.size(), 3u);
}

TEST_F(VideoPlayerTest, StopClosesTheFileAndPlayStartsAgainFromTheBeginning)
{
    player->SetUrl(SharedVideos().clip.string());
    player->Play();
    Run(1);
    player->Stop();
    // Unlike a video that ran to its end, which stays prepared, a stopped one is closed and its
    // time goes back to 0.
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetTime(), 0);
    EXPECT_FALSE(player->GetTargetTexture()->IsEmpty()) << "the target keeps its picture";
    Run(0.5);
    EXPECT_EQ(player->GetTime(), 0) << "a stopped player does not move on";

    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // Had the player resumed from the 1 s where it was stopped, it would have ended after 2 s.
    // Still playing at 2.9 s and finished at 3.1 s shows a full pass from the start.
    Run(2.9);
    EXPECT_TRUE(player->IsPlaying()) << "it plays the whole 3 s again";
    Run(0.2);
    EXPECT_FALSE(player->IsPlaying());

    // After an end, Play starts over too.
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // A small bound, not an exact 0: what matters is that the time is no longer near 3, where the
    // last pass ended.
    EXPECT_LT(player->GetTime(), 0.1);
    Run(1);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, ItsSoundIsAVoiceAtItsGroupsVolumeThatFollowsTheMute)
{
    // Captured by reference, so assigning to it later acts like a user changing the group's volume
    // in the settings.
    float soundGroup = 1;
    Audio::SetGroupVolumeSource(
        [&](std::string_view group) -> std::optional<float>
        {
            if (group == "Sound")
                return soundGroup;
            // No value means that the group is unknown, which the player must treat as full volume
            // and not as silence.
            return std::nullopt;
        });
    player->SetUrl(SharedVideos().clip.string());
    player->Play();
    ASSERT_TRUE(player->IsPrepared()) << player->GetError();
    const NullAudioBackend::Voice* voice = audio->FindVoice(player->GetSoundVoice());
    ASSERT_NE(voice, nullptr) << "the sound plays beside the pictures";
    EXPECT_FLOAT_EQ(voice->volume, 1);
    EXPECT_FALSE(voice->loop);

    // The test has not named a group so far, so this also shows that a player starts out in the
    // group "Sound".
    soundGroup = 0;  // the group is muted
    // A changed group volume or player volume is checked after a tick, as the voice follows the
    // settings frame by frame. The voice is also looked up again by its id each time.
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(audio->FindVoice(player->GetSoundVoice())->volume, 0);
    soundGroup = 0.5f;
    player->SetVolume(0.5f);
    world.Tick(kFrame);
    // The two volumes multiply: 0.5 of the group times 0.5 of the player.
    EXPECT_FLOAT_EQ(audio->FindVoice(player->GetSoundVoice())->volume, 0.25f);

    player->SetAudioGroup("Video");  // a group the service does not have: full volume
    player->SetVolume(1);
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(audio->FindVoice(player->GetSoundVoice())->volume, 1);

    player->Stop();
    // 0 is the id for having no voice; a silent video reports the same.
    EXPECT_EQ(player->GetSoundVoice(), 0);
    EXPECT_TRUE(audio->GetVoices().empty());
    EXPECT_EQ(audio->GetLoadedClipCount(), 0) << "the decoded sound is freed with the file";
}

TEST_F(VideoPlayerTest, ItsSoundClipLastsTheVideoAtItsSpeedAndASilentFileHasNone)
{
    // The loaded clip itself has to be shorter or longer: 3 s of sound at speed 2 becomes a clip
    // of 1.5 s, so that sound and pictures finish together.
    const struct
    {
        float speed;
        float clipSeconds;
    } cases[] = {{1, 3}, {2, 1.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        player->SetUrl(SharedVideos().clip.string());
        player->SetPlaybackSpeed(c.speed);
        player->Play();
        const NullAudioBackend::Voice* voice = audio->FindVoice(player->GetSoundVoice());
        ASSERT_NE(voice, nullptr);
        EXPECT_NEAR(audio->GetClipLength(voice->clip), c.clipSeconds, 0.1);
        player->Stop();
    }

    player->SetUrl(SharedVideos().silent.string());
    // The loop above left the speed at 2. The silent file then has to play like any other, with a
    // missing sound track counting as no error.
    player->SetPlaybackSpeed(1);
    player->Play();
    ASSERT_TRUE(player->IsPlaying()) << player->GetError();
    EXPECT_EQ(player->GetWidth(), 48);
    EXPECT_EQ(player->GetHeight(), 32);
    EXPECT_EQ(player->GetSoundVoice(), 0);
    EXPECT_TRUE(audio->GetVoices().empty());
}

TEST_F(VideoPlayerTest, ASourceThatIsNotALocalVideoFileFailsWithAReasonAndLeavesItUnprepared)
{
    const TempFolder bad;
    const std::string clip = SharedVideos().clip.string();
    {
        std::ifstream in(clip, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half of the file is not enough to open it, since the index that describes the pictures
        // is lost with the rest. A cut file whose index survives is the subject of the next test.
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement.
        std::ofstream(bad / "truncated.mp4", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    // Named like a video on purpose: the content has to decide, not the extension.
    std::ofstream(bad / "notes.mp4") << "these are not the pictures you are looking for\n";
    // Lists of other inputs: the demuxers that read them are not allowed.
    std::ofstream(bad / "list.m3u8") << "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n"
                                     << clip << "\n#EXT-X-ENDLIST\n";
    // Both lists name the clip that plays well on its own, so a failure can only come from
    // refusing the list and not from a broken entry.
    std::ofstream(bad / "list.ffconcat") << "ffconcat version 1.0\nfile '" << clip << "'\n";
    ::mkfifo((bad / "pipe.mp4").c_str(), 0600);

    // Three rows are refused for the form of the address alone, two of which lead to the good
    // clip. The fifo has no writer, so a plain blocking open would hang the test: the kind of file
    // must be checked before it is opened.
    const struct
    {
        const char* name;
        std::string url;
        // The beginning of the expected reason. It is searched for anywhere in GetError, but in
        // the log line it has to follow the URL directly.
        const char* reason;
    } cases[] = {
        {"an http URL", "http://127.0.0.1:9/clip.mp4", "only local files"},
        {"a file URL", "file://" + clip, "only local files"},
        {"another protocol", "concat:" + clip + "|" + clip, "only local files"},
        {"no path", "", "no path"},
        {"a missing file", (bad / "missing.mp4").string(), "no such file"},
        {"a folder", bad.Path().string(), "not a regular file"},
        {"a fifo", (bad / "pipe.mp4").string(), "not a regular file"},
        {"a text file", (bad / "notes.mp4").string(), "not a video file"},
        {"a truncated file", (bad / "truncated.mp4").string(), "not a video file"},
        {"a playlist", (bad / "list.m3u8").string(), "not a video file"},
        {"a concat list", (bad / "list.ffconcat").string(), "not a video file"},
    };
    std::string reported;
    player->errorReceived = [&](VideoPlayer&, const std::string& reason) { reported = reason; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Cleared for each case, so that the comparison below proves the callback ran this time
        // with the same text that GetError returns.
        reported.clear();
        player->SetUrl(c.url);
        player->Play();
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_NE(player->GetError().find(c.reason), std::string::npos) << player->GetError();
        EXPECT_EQ(reported, player->GetError());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "VideoPlayer: cannot play '" + c.url + "': " + c.reason))
            << (log.Entries().empty() ? "no log line" : log.Entries().back().text);
        // A few more frames, to show that a failed Play does not start late.
        Run(0.2);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_TRUE(audio->GetVoices().empty());
    }

    // The same player plays a good file afterwards.
    player->SetUrl(clip);
    // A successful Play also clears the error that the last failure left.
    player->Play();
    EXPECT_TRUE(player->IsPlaying()) << player->GetError();
    EXPECT_EQ(player->GetError(), "");
}

TEST_F(VideoPlayerTest, AFileDamagedAfterItsIndexPlaysWhatItCanEndsAndSaysWhy)
{
    const TempFolder folder;
    const auto whole = folder / "indexed.mp4";
    // The last flag asks for the index ahead of the media data. Damage behind it then leaves a
    // file that still opens and fails only while it plays.
    ASSERT_TRUE(TestVideo::Make(whole, {3, 64, 64, true, true}));
    std::string bytes;
    {
        std::ifstream in(whole, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // "mdat" is the type name of the MP4 box that holds the encoded pictures and sound. Everything
    // before it, the index included, is left alone by both kinds of damage.
    const std::size_t data = bytes.find("mdat");
    ASSERT_NE(data, std::string::npos);
    // Keeps everything up to the box and half of what follows. With the name at byte 1000 of 9000,
    // for example, the first 1000 + 4000 = 5000 bytes remain.
    std::ofstream(folder / "cut.mp4", std::ios::binary) << bytes.substr(0, data + (bytes.size() - data) / 2);
    std::string scrambled = bytes;
    // Changes every 13th byte from a little way into the box, and the file keeps its size. The
    // formula never maps a byte to itself: x * 31 + 7 - x is 30x + 7, which is odd and so never a
    // multiple of 256. A zero byte, for instance, becomes 7.
    for (std::size_t i = data + 64; i < scrambled.size(); i += 13)
        scrambled[i] = static_cast<char>(scrambled[i] * 31 + 7);
    std::ofstream(folder / "scrambled.mp4", std::ios::binary) << scrambled;

    const struct
    {
        const char* name;
        const char* file;
        const char* logged;
    } cases[] = {
        {"cut in the middle of its pictures", "cut.mp4", "the file is cut short"},
        {"with its pictures and sound scrambled", "scrambled.mp4", "cannot be decoded"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ends.clear();
        player->SetUrl((folder / c.file).string());
        player->Play();
        ASSERT_TRUE(player->IsPrepared()) << "its index opens: " << player->GetError();
        Run(3.2);
        EXPECT_FALSE(player->IsPlaying()) << "it ends, by its length at the latest";
        // Damage may show as an early end or as an error, and either is accepted, but not both and
        // not neither. One end without an error gives 1 + 0, an error without an end gives 0 + 1,
        // and both together would give 2.
        EXPECT_EQ(ends.size() + (player->GetError().empty() ? 0 : 1), 1u) << "it ended or failed, once";
        EXPECT_TRUE(log.Contains(c.logged))
            << (log.Entries().empty() ? "no log line" : log.Entries().back().text);
        player->Stop();
    }
}

TEST_F(VideoPlayerTest, APictureLargerThanTheCapIsRefused)
{
    const TempFolder folder;
    const auto wide = folder / "wide.mp4";
    // Only the width is over the cap, so one side is enough for a refusal. The low height and the
    // 0.2 s keep the file small.
    ASSERT_TRUE(TestVideo::Make(wide, {0.2, VideoDecoder::kMaxSide + 16, 16, false}));
    LogCapture log;
    player->SetUrl(wide.string());
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_NE(
        player->GetError().find("its picture is " + std::to_string(VideoDecoder::kMaxSide + 16) + " x 16"),
        std::string::npos)
        << player->GetError();
    EXPECT_TRUE(player->GetTargetTexture()->IsEmpty()) << "nothing of it is drawn";
}

TEST_F(VideoPlayerTest, APlaybackSpeedThatIsNotAPositiveNumberIsIgnoredAndOthersAreClamped)
{
    // Zero, negative, NaN and infinite speeds leave the old value in place. Finite positive ones
    // are pulled into the allowed range, so 100 becomes the maximum while infinity does not.
    const struct
    {
        float asked;
        float kept;
    } cases[] = {{0, 1},
                 {-2, 1},
                 {NAN, 1},
                 {INFINITY, 1},
                 {100, VideoPlayer::kMaxPlaybackSpeed},
                 {0.01f, VideoPlayer::kMinPlaybackSpeed},
                 {1.5f, 1.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.asked));
        LogCapture log;
        // Sets a known value first, so that an ignored request shows up as 1 and not as what the
        // previous case left.
        player->SetPlaybackSpeed(1);
        player->SetPlaybackSpeed(c.asked);
        EXPECT_FLOAT_EQ(player->GetPlaybackSpeed(), c.kept);
    }
}

TEST(EngineVideoPlayer, ReadsItsTemplateFieldsAndPlaysOnAwakeWhenAsked)
{
    if (!TestVideo::HaveFfmpeg())
        GTEST_SKIP() << "the ffmpeg command is not installed";
    ASSERT_TRUE(SharedVideos().made);
    // Declared before the world for the same reason as in the fixture: members and locals are
    // destroyed in reverse order, so the backend outlasts the player.
    InstalledNullAudio audio;
    World world;
    // The path is pasted into the JSON as it is, which works as long as it holds no quote or
    // backslash.
    const std::string text = R"({"name": "Tile", "components": [{"type": "VideoPlayer", "url": ")" +
                             SharedVideos().clip.string() +
                             R"(", "isLooping": true, "playbackSpeed": 2, "playOnAwake": true,
                                 "audioGroup": "Music", "volume": 0.5}]})";
    SceneObject* tile = world.Instantiate(nlohmann::json::parse(text));
    ASSERT_NE(tile, nullptr);
    auto* player = tile->GetComponent<VideoPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsLooping());
    EXPECT_FLOAT_EQ(player->GetPlaybackSpeed(), 2);
    EXPECT_EQ(player->GetAudioGroup(), "Music");
    EXPECT_FLOAT_EQ(player->GetVolume(), 0.5f);
    // No tick has run: playOnAwake has to start the video during Instantiate.
    EXPECT_TRUE(player->IsPlaying()) << player->GetError();

    // Hiding the object stops it.
    tile->SetActive(false);
    // Hiding acts like Stop and not like a pause: the file is closed as well.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
}
