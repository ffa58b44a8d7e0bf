// The self-promotion video form over the shipped start scene and template, on the fake clock:
// the close rule (inert for 20 s unless the video ends earlier with its ".png" end picture at
// hand), a video longer than the countdown, the real-time countdown, the start and click reports,
// a video the cache cannot give, the sound's group, and a rewarded request without fill falling
// back to the form and paying its reward. The videos are made by the ffmpeg command and put in
// the cache folder as an earlier download leaves them; tests skip without ffmpeg.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../platform/engine/TestVideo.h"
#include "../screens/ContestFormsFixture.h"
#include "ads/VideoPlayerData.h"
#include "ads/VideoPlayerUI.h"
#include "media/ImageLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/services/RecordingWebView.h"
#include "platform/services/WebViews.h"
#include "shell/Constant.h"
#include "state/UserPrefs.h"
#include "web/WebViewController.h"

using namespace Mirova;

namespace
{
// What the form told the five callbacks, in order.
struct Calls
{
    // A line is the callback's name and the video's UID, as in "shown:501". A reward adds its
    // label and amount, a failure its code. Comparing the whole list checks the order and also
    // that nothing else was called.
    std::vector<std::string> lines;
};

enum class EndPicture
{
    Cached,     // a ".png" in the cache
    NotCached,  // a ".png" the cache does not hold (its download cannot succeed)
    NotPng,     // a ".jpg", even though cached
    None,       // no end picture
};

constexpr const char* kBase = "http://127.0.0.1:9/promo/";

// Adds videos and pictures in the cache to the contest forms fixture, and a record whose callbacks
// write into a Calls list. Tests fill the cache first, then reach the main form, then open the
// video.
class VideoPlayerUITest : public ShellTest::ContestFormsFixture
{
protected:
    void SetUp() override
    {
        ContestFormsFixture::SetUp();
        // The skip returns from SetUp, and GoogleTest then leaves out the test body but still runs
        // TearDown. The base SetUp therefore comes first.
        if (!TestVideo::HaveFfmpeg())
            GTEST_SKIP() << "the ffmpeg command is not installed";
        std::filesystem::create_directories(ImageLoader::CacheDirectory());
    }

    // A video of `seconds` at the URL's cache file, listed as downloaded.
    void CacheVideo(const std::string& url, double seconds, bool sound = false)
    {
        TestVideo::Clip clip;
        clip.seconds = seconds;
        clip.width = 32;
        clip.height = 48;
        clip.sound = sound;
        // A failed ASSERT leaves this helper but not the test that called it. The URL then stays
        // unlisted, and the test fails further on as well.
        ASSERT_TRUE(TestVideo::Make(ImageLoader::CachePath(url), clip)) << "ffmpeg could not make " << url;
        List(url);
    }
    // A 6 x 4 picture at the URL's cache file (PNG, as the cache keeps every picture).
    void CachePicture(const std::string& url)
    {
        // The width of 6 is what a test later reads back to know that this picture is the one on
        // screen.
        Engine::Texture2D picture(6, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                picture.SetPixel(x, y, 0x33CC66FF);
        const std::optional<std::string> png = picture.EncodeToPNG();
        ASSERT_TRUE(png);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the URL is listed.
        std::ofstream(ImageLoader::CachePath(url), std::ios::binary) << *png;
        List(url);
    }
    // The stored collection is written from the whole list, so a picture added after a video does
    // not push the video's URL out.
    void List(const std::string& url)
    {
        listed.push_back(url);
        UserPrefs::SetCollection(ImageLoader::kLocalCacheKey, listed);
    }

    // The link and the ad id are derived from the UID, so UID 88 gives "promo_88" and a link
    // ending in "landing88". The report test spells out these same values.
    static DRVideoConfig Row(int uid, const std::string& video, const std::string& endPic)
    {
        DRVideoConfig row;
        row.UID = uid;
        row.Plaform = 1;
        row.Url = video;
        row.ClickLink = "https://promo.example/landing" + std::to_string(uid);
        row.EndPic = endPic;
        row.Ad_Id = "promo_" + std::to_string(uid);
        row.Ad_Name = "Mirova Bakery";
        row.Ad_Target_App = "mirova.bakery";
        return row;
    }

    // The record the game hands the form, its callbacks noting into `calls`.
    static std::shared_ptr<VideoPlayerData> Data(const DRVideoConfig& row, Calls& calls)
    {
        // The inner lambda holds a reference to the caller's Calls object, which must therefore
        // outlive the form, since a reward can still be noted while the form closes. The name is a
        // pointer to a literal and can be copied freely.
        auto note = [&calls](const char* what) {
            return [&calls, what](const std::string& t)
            { calls.lines.push_back(std::string(what) + ":" + t); };
        };
        std::unique_ptr<VideoPlayerData> data = VideoPlayerData::Create(
            row, note("shown"), note("click"), note("close"),
            [&calls](const std::string& t, const AdReward& r)
            { calls.lines.push_back("reward:" + t + ":" + r.Label + ":" + std::to_string(r.Amount)); },
            [&calls](const std::string& t, int code)
            { calls.lines.push_back("fail:" + t + ":" + std::to_string(code)); });
        // Ownership moves from the unique pointer to the shared one. The tests watch the pool's
        // release count to see the record go back after the form is done with it.
        return UIExtension::SharePooled(data.release());
    }

    // The test keeps no reference of its own to the record, so it does not hold up the record's
    // return to the pool.
    VideoPlayerUI* OpenVideo(const DRVideoConfig& row, Calls& calls)
    {
        return Open<VideoPlayerUI>(UIFormType::VideoPlayerUI, std::any(Data(row, calls)));
    }
    // Gives null once the form has closed, which is how the tests check for that.
    static VideoPlayerUI* ShownForm() { return FormAs<VideoPlayerUI>(UIFormType::VideoPlayerUI); }

    // Mirrors the stored cache list. It is a member of the test object, so it survives a second
    // SetUp within one test and has to be cleared there.
    std::vector<std::string> listed;
};

TEST_F(VideoPlayerUITest, TheCloseIsInertFor20SecondsUnlessTheVideoEndsEarlierWithItsPngEndPictureAtHand)
{
    struct Case
    {
        const char* name;
        EndPicture endPicture;
        // True for the cached PNG alone. The other three cases have to wait for the full countdown
        // although their video ends just as early.
        bool closesAtTheVideosEnd;
    };
    const Case cases[] = {
        {"png end picture cached", EndPicture::Cached, true},
        {"png end picture not cached", EndPicture::NotCached, false},
        {"end picture not a png", EndPicture::NotPng, false},
        {"no end picture", EndPicture::None, false},
    };
    // The UID is raised before use, so the cases run from 501 to 504, and separate URLs keep their
    // cache files apart.
    int uid = 500;
    std::vector<DRVideoConfig> rows;
    for (const Case& c : cases)
    {
        const std::string video = kBase + std::to_string(++uid) + ".mp4";
        std::string picture;
        switch (c.endPicture)
        {
            case EndPicture::Cached:
                picture = kBase + std::to_string(uid) + "_end.png";
                break;
            case EndPicture::NotCached:
                picture = kBase + std::to_string(uid) + "_missing.png";
                break;
            case EndPicture::NotPng:
                picture = kBase + std::to_string(uid) + "_end.jpg";
                break;
            case EndPicture::None:
                break;
        }
        CacheVideo(video, 2);
        // The JPG is cached as well, so its case differs from the first one by the file extension
        // alone.
        if (c.endPicture == EndPicture::Cached || c.endPicture == EndPicture::NotPng)
            CachePicture(picture);
        rows.push_back(Row(uid, video, picture));
    }
    ReachMainForm();

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(rows[i].UID);
        Calls calls;
        VideoPlayerUI* form = OpenVideo(rows[i], calls);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:" + id}));
        EXPECT_EQ(TextOf(*form, "countDown/txtCountDown"), "20");
        EXPECT_TRUE(Shown(*form, "countDown"));
        EXPECT_FALSE(Shown(*form, "finish"));
        ASSERT_TRUE(form->GetVideoPlayer()->IsPlaying());

        // The tap comes at one second, with the video still running, and must leave both the form
        // and the list of calls unchanged.
        Seconds(1);
        Click(*form, "btnClose");
        Frames(1);
        ASSERT_EQ(ShownForm(), form) << "the close took a tap while the countdown runs";

        // The video (2 s) has ended.
        Seconds(1.5);
        EXPECT_FALSE(form->GetVideoPlayer()->IsPlaying());
        // The end of the video is noted in all four cases; whether it also unlocks the close
        // depends on the end picture.
        EXPECT_TRUE(form->RealFinishTag());
        EXPECT_EQ(Shown(*form, "finish"), c.closesAtTheVideosEnd);
        EXPECT_EQ(Shown(*form, "videoArea/endPic"), c.closesAtTheVideosEnd);
        EXPECT_EQ(Shown(*form, "videoArea/video"), !c.closesAtTheVideosEnd);
        if (c.closesAtTheVideosEnd)
        {
            const auto* picture = Node(*form, "videoArea/endPic")->GetComponent<Engine::RawImage>();
            ASSERT_TRUE(picture->GetTexture());
            EXPECT_EQ(picture->GetTexture()->GetWidth(), 6);
        }
        else
        {
            // About 2.5 s have passed, which leaves 17.5, and the text rounds up to 18. The next
            // 17.3 s bring it to roughly 0.2 left, shown as "1", and the 0.4 s after that cross
            // the 20 s mark.
            EXPECT_EQ(TextOf(*form, "countDown/txtCountDown"), "18");
            // Still inert a moment before the countdown runs out...
            Seconds(17.3);
            EXPECT_EQ(TextOf(*form, "countDown/txtCountDown"), "1");
            Click(*form, "btnClose");
            Frames(1);
            ASSERT_EQ(ShownForm(), form) << "the close took a tap before 20 s";
            // ...and the finished state comes at 20 s.
            Seconds(0.4);
            EXPECT_TRUE(Shown(*form, "finish"));
            EXPECT_FALSE(Shown(*form, "countDown"));
            // The finished state does not bring up an end picture that is missing or of the wrong
            // type.
            EXPECT_FALSE(Shown(*form, "videoArea/endPic"));
        }
        EXPECT_EQ(form->ElapsesTime(), 0);
        // Reaching the finished state calls nothing back; the reward waits for the form to close.
        EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:" + id}));

        // The pool's count keeps growing over the cases, so it is read just before the close and
        // compared by difference.
        const auto released = Framework::ReferencePool::GetInfo<VideoPlayerData>().releaseCount;
        Click(*form, "btnClose");
        Frames(2);
        EXPECT_EQ(ShownForm(), nullptr);
        // The close is reported before the reward. The double colon comes from an empty reward
        // label, followed by an amount of 0.
        EXPECT_EQ(calls.lines,
                  (std::vector<std::string>{"shown:" + id, "close:" + id, "reward:" + id + "::0"}));
        EXPECT_EQ(Framework::ReferencePool::GetInfo<VideoPlayerData>().releaseCount, released + 1)
            << "the record went back to the pool";
    }
}

TEST_F(VideoPlayerUITest,
       AVideoLongerThanTheCountdownShowsTheFinishedStateAt20SecondsAndItsEndPictureWhenItStops)
{
    const std::string video = std::string(kBase) + "long.mp4";
    const std::string picture = std::string(kBase) + "long_end.png";
    CacheVideo(video, 25);
    CachePicture(picture);
    ReachMainForm();
    Calls calls;
    VideoPlayerUI* form = OpenVideo(Row(77, video, picture), calls);
    ASSERT_NE(form, nullptr);
    Engine::SceneObject* cta = Node(*form, "finish/InstallNow");

    // With 0.2 s left the text still says "1", and the following 0.4 s take the clock to 20.2 s,
    // past the countdown but well short of the video's 25 s.
    Seconds(19.8);
    EXPECT_EQ(TextOf(*form, "countDown/txtCountDown"), "1");
    EXPECT_FALSE(Shown(*form, "finish"));
    Seconds(0.4);
    EXPECT_TRUE(Shown(*form, "finish"));
    EXPECT_FALSE(Shown(*form, "countDown"));
    EXPECT_TRUE(form->GetVideoPlayer()->IsPlaying()) << "the video goes on after the countdown";
    EXPECT_TRUE(Shown(*form, "videoArea/video"));
    EXPECT_FALSE(Shown(*form, "videoArea/endPic"));
    // The call to action pulses between 1 and 1.2 over a second, back and forth.
    float smallest = 2, largest = 0;
    // These frames have to cover a full swing of the pulse and still end before the video does, as
    // the lines below expect it to be playing.
    for (int i = 0; i < 100; ++i)
    {
        Frames(1);
        smallest = std::min(smallest, cta->GetTransform().GetLocalScale().x);
        largest = std::max(largest, cta->GetTransform().GetLocalScale().x);
    }
    // The tolerance is there because a frame seldom falls exactly on a turning point of the pulse.
    EXPECT_NEAR(smallest, 1.0f, 0.02f);
    EXPECT_NEAR(largest, 1.2f, 0.02f);

    EXPECT_TRUE(form->GetVideoPlayer()->IsPlaying());
    EXPECT_FALSE(Shown(*form, "videoArea/endPic"));
    Seconds(3.2);  // past 25 s: the video has stopped
    EXPECT_FALSE(form->GetVideoPlayer()->IsPlaying());
    EXPECT_TRUE(Shown(*form, "videoArea/endPic"));
    EXPECT_FALSE(Shown(*form, "videoArea/video"));
    // The end picture replaces the video but does not undo the finished state, so the close keeps
    // working.
    EXPECT_TRUE(Shown(*form, "finish"));
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:77"}));
    Click(*form, "btnClose");
    Frames(2);
    EXPECT_EQ(ShownForm(), nullptr);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:77", "close:77", "reward:77::0"}));
}

TEST_F(VideoPlayerUITest, TheCountdownRunsOnRealTimeTheStartAndTheTapAreReportedAndOnlyWebLinksOpen)
{
    const std::string video = std::string(kBase) + "tap.mp4";
    CacheVideo(video, 5);
    ReachMainForm();
    // Earlier events are dropped so that the lists compared below hold what this form reported and
    // nothing from the start of the game.
    TLog::ClearRecentEvents();
    Calls calls;
    DRVideoConfig row = Row(88, video, "");
    VideoPlayerUI* form = OpenVideo(row, calls);
    ASSERT_NE(form, nullptr);
    const Params report = {{"ad_id", "promo_88"},
                           {"ad_type", "reward"},
                           {"ad_name", "Mirova Bakery"},
                           {"ad_target_app", "mirova.bakery"},
                           {"ad_link", "https://promo.example/landing88"}};
    EXPECT_EQ(Events("self_ad_impression"), std::vector<Params>{report});

    // The game stands still (time scale 0); the countdown does not.
    world->GetTime().timeScale = 0;
    // 20 less 3.1 leaves 16.9, which rounds up to 17. A countdown on game time would still say 20.
    Seconds(3.1);
    EXPECT_EQ(TextOf(*form, "countDown/txtCountDown"), "17");
    world->GetTime().timeScale = 1;

    Services::RecordingWebViewFactory& views = Services::WebViews::GetRecorder();
    // The recorder's count may include views made earlier, so the checks use the difference.
    const int made = views.Created();
    Click(*form, "videoArea");
    ASSERT_EQ(views.Created(), made + 1);
    ASSERT_NE(views.Current(), nullptr);
    EXPECT_EQ(views.Current()->loads, (std::vector<std::string>{"https://promo.example/landing88"}));
    // The click carries the same five parameters as the impression.
    EXPECT_EQ(Events("self_ad_click"), std::vector<Params>{report});
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:88", "click:88"}));
    WebViewController::Instance()->hideWebView();
    EXPECT_EQ(ShownForm(), form) << "the tap leaves the video form open";
    // This closes the form directly and not through its button, so no "close" line is noted, yet
    // the reward still follows.
    Form(UIFormType::VideoPlayerUI)->Close();
    Frames(2);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:88", "click:88", "reward:88::0"}))
        << "a close of any kind pays the reward";

    // A link that is not a web address is reported but never opened.
    row.UID = 89;
    // The rest of the row stays as it was, so the video still comes from the cache and the link is
    // the one thing that can stop the page from opening.
    row.ClickLink = "file:///etc/passwd";
    Calls other;
    form = OpenVideo(row, other);
    ASSERT_NE(form, nullptr);
    // The capture starts after the form is open, so the warning it finds belongs to the tap.
    Engine::LogCapture log;
    Click(*form, "videoArea");
    EXPECT_EQ(views.Created(), made + 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is not a web address; not opened"));
    EXPECT_EQ(other.lines, (std::vector<std::string>{"shown:89", "click:89"}));
    Form(UIFormType::VideoPlayerUI)->Close();
    Frames(2);
}

TEST_F(VideoPlayerUITest, AVideoTheCacheCannotGiveFailsWithCodeZeroAndTheCloseStillPaysTheReward)
{
    ReachMainForm();
    Calls calls;
    const auto released = Framework::ReferencePool::GetInfo<VideoPlayerData>().releaseCount;
    Engine::LogCapture log;
    // The request itself succeeds and returns a serial; the failure shows a little later, when the
    // form finds no video and closes itself.
    const auto serial =
        UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::VideoPlayerUI,
                                std::any(Data(Row(66, std::string(kBase) + "absent.mp4", ""), calls)));
    ASSERT_TRUE(serial);
    Frames(3);
    EXPECT_EQ(ShownForm(), nullptr);
    // No "shown" is noted, because the video did not start. The failure comes first and the reward
    // second, from the same closing path as elsewhere.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"fail:66:0", "reward:66::0"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is not available"));
    // The record also goes back to the pool when the form fails to play.
    EXPECT_EQ(Framework::ReferencePool::GetInfo<VideoPlayerData>().releaseCount, released + 1);
}

TEST_F(VideoPlayerUITest, TheVideosSoundFollowsTheSoundGroupsMute)
{
    const std::string video = std::string(kBase) + "sound.mp4";
    CacheVideo(video, 4, true);
    ReachMainForm();
    Calls calls;
    VideoPlayerUI* form = OpenVideo(Row(55, video, ""), calls);
    ASSERT_NE(form, nullptr);
    Frames(2);
    // The reference is used up to the close below and not after it; the second half asks the new
    // form for its player.
    const Engine::VideoPlayer& player = *form->GetVideoPlayer();
    ASSERT_NE(player.GetSoundVoice(), 0u) << "the video's sound does not play";
    EXPECT_GT(player.GetSoundVolume(), 0.0f);

    Framework::SoundGroup* group = GameEntry::Sound->GetSoundGroup("Sound");
    ASSERT_NE(group, nullptr);
    // The mute reaches a video that is already playing: its volume drops to 0 and comes back when
    // the group is unmuted. The frames in between let the form pick up the change.
    group->SetMute(true);
    Frames(2);
    EXPECT_EQ(player.GetSoundVolume(), 0.0f) << "muted sounds leave the video silent";
    group->SetMute(false);
    Frames(2);
    EXPECT_GT(player.GetSoundVolume(), 0.0f);
    form->Close();
    Frames(2);

    // A player who turned the sounds off in an earlier run hears no video either.
    TearDown();
    // Running TearDown and SetUp by hand gives a second launch within the same test.
    SetUp();
    listed.clear();
    // The setting has to be stored before the main form is reached, so that the game finds it
    // while starting, as it would after an earlier run.
    StoreSetting([](Engine::SettingsStore& store) { store.SetBool(Constant::Setting::SoundMuted, true); });
    CacheVideo(video, 4, true);
    ReachMainForm();
    form = OpenVideo(Row(56, video, ""), calls);
    ASSERT_NE(form, nullptr);
    Frames(2);
    // The sound has a voice even when muted, so the silence comes from the volume and not from a
    // missing sound track.
    ASSERT_NE(form->GetVideoPlayer()->GetSoundVoice(), 0u);
    EXPECT_EQ(form->GetVideoPlayer()->GetSoundVolume(), 0.0f);
    form->Close();
    Frames(2);
}

TEST_F(VideoPlayerUITest, ARewardedRequestWithoutFillFallsBackToTheVideoWhichPaysItsRewardAtTheEnd)
{
    // The shipped first video row (UID 101) and its end picture, as an earlier run downloaded them.
    CacheVideo("http://127.0.0.1:18080/promo/video1.mp4", 2);
    CachePicture("http://127.0.0.1:18080/promo/video1_end.png");
    // The group and the empty ad network are both set before the game starts, and the request
    // below then finds no ad to show.
    abGroups.Set("div_ad_optimize", 1);
    ads.network.fill = false;
    ReachMainForm();

    Calls calls;
    auto note = [&calls](const char* what)
    { return [&calls, what](const std::string& t) { calls.lines.push_back(std::string(what) + ":" + t); }; };
    // The callbacks receive the UID of the video, "101", and not the placement name passed here.
    // This reward line leaves out the label, so it has one colon where the other tests have two.
    CPAdManager::ShowRewardedAD(
        "walk_level_open_scratch_R", note("shown"), note("click"), note("close"),
        [&calls](const std::string& t, const AdReward& r)
        { calls.lines.push_back("reward:" + t + ":" + std::to_string(r.Amount)); },
        [&calls](const std::string& t, int code)
        { calls.lines.push_back("fail:" + t + ":" + std::to_string(code)); });
    // The form does not open within the call itself, so the test runs the game until it appears
    // and gives up at the limit.
    ASSERT_TRUE(RunUntil([] { return ShownForm() != nullptr; }, 60)) << "the video form did not open";
    VideoPlayerUI* form = ShownForm();
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:101"}));
    // The video lasts 2 s and its end picture is cached, so the finished state comes long before
    // the 20 s countdown would bring it.
    ASSERT_TRUE(RunUntil([&] { return Shown(*form, "finish"); }, 4 * 45)) << "the video did not end";
    EXPECT_TRUE(Shown(*form, "videoArea/endPic"));
    Click(*form, "btnClose");
    Frames(2);
    EXPECT_EQ(ShownForm(), nullptr);
    // The caller hears nothing of the missing ad: there is no "fail" line, and the video's calls
    // arrive as those of a normal rewarded ad.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"shown:101", "close:101", "reward:101:0"}));
}

}  // namespace
