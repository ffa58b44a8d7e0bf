// The remote-media cache against a loopback server: the three tiers across launches, the week's
// expiry by the media clock, the memory's 20 entries, failed downloads that leave nothing
// behind, hostile URLs that still name files inside the cache folder, one download per URL.
#include "MediaFixture.h"

#include <algorithm>
#include <any>
#include <regex>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "shell/Constant.h"

using namespace Mirova;
using TestSupport::TestHttpServer;

namespace
{
// Exercises ImageLoader's lookups and tells from the outside which tier answered: by its log
// lines, the server's request counts, the files in the cache folder and the URL list in the
// preferences. GetImageOrLoad answers from memory or file, or else returns null and starts a
// download whose result arrives in later ticks. GetImageAutoLoad with false looks without
// downloading. Restart empties the memory tier, so a lookup after it has to go to the file or the
// network.
class ImageLoaderTest : public TestSupport::MediaFixture
{
protected:
    // Looks the URL up with downloads on and hands the answers over; the second lookup's answer.
    std::shared_ptr<IResource> Fetch(const std::string& url)
    {
        if (std::shared_ptr<IResource> resource = Loader().GetImageOrLoad(url))
            return resource;
        // Waiting also ends when the client has nothing pending. An answer that is no picture
        // needs that, because its URL goes on counting as requested.
        Settle([&] { return !Loader().IsRequesting(url); });
        // Downloads are off here, so a failed URL answers null instead of being requested a second
        // time, which would upset the request counts.
        return Loader().GetImageAutoLoad(url, false);
    }

    // The list is kept in the preferences, so it outlives a restart just as the files do.
    static bool Listed(const std::string& url)
    {
        const std::vector<std::string> list = UserPrefs::GetCollectionAsList(ImageLoader::kLocalCacheKey, {});
        return std::find(list.begin(), list.end(), url) != list.end();
    }

    // Lines naming the URL besides the one that starts its download.
    static int LinesAbout(const Engine::LogCapture& log, const std::string& url)
    {
        // The start line is left out because it names the URL for successful and failed downloads
        // alike.
        return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                              [&](const auto& e)
                                              {
                                                  return e.text.find(url) != std::string::npos &&
                                                         !e.text.starts_with(
                                                             "ImageLoader: load image from remote");
                                              }));
    }
};
}  // namespace

TEST_F(ImageLoaderTest, APictureComesFromTheNetworkThenMemoryThenItsFileAfterARestartUntilAWeekHasPassed)
{
    // Width and height differ, so a mix-up of the two would show in the checks on the texture and
    // the sprite.
    const std::string png = Picture(0xCC3300FF, 3, 2, /*jpeg=*/true);
    server.Serve("/promo/end.jpg", {200, png});
    const std::string url = server.Url("/promo/end.jpg");
    std::vector<std::string> loaded;
    // Registered before the first lookup so the event cannot be missed. Restart destroys the event
    // manager and this listener with it, so the download near the end of the test is not recorded
    // in loaded.
    EventManager::Instance().AddEventListener(
        Constant::Event::ImageLoaded, EventDelegate(
                                          [&](const EventArgs& args)
                                          {
                                              // Guards the two index accesses below. A failure
                                              // here leaves the lambda, not the test.
                                              ASSERT_EQ(args.size(), 2u);
                                              loaded.push_back(std::any_cast<std::string>(args[0]));
                                              EXPECT_TRUE(std::any_cast<std::shared_ptr<IResource>>(args[1]));
                                          }));
    {
        Engine::LogCapture log;
        EXPECT_EQ(Loader().GetImageOrLoad(url), nullptr);
        EXPECT_TRUE(log.Contains("ImageLoader: load image from remote, url=" + url));
        // Looks the URL up again while the download is running, which must not start a second one.
        // Its closing lookup is the one that logs the memory hit.
        const auto resource = Fetch(url);
        auto* picture = dynamic_cast<TextureResource*>(resource.get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->texture->GetWidth(), 3);
        EXPECT_EQ(picture->CreateSprite().height, 2.0f);
        EXPECT_TRUE(log.Contains("ImageLoader: save image to local, url=" + url));
        EXPECT_TRUE(log.Contains("ImageLoader: load image from memory, url=" + url));
    }
    EXPECT_EQ(loaded, std::vector<std::string>{url});
    // Stored PNG-encoded whatever it was downloaded as, under the URL's SHA-1.
    const std::string file = FileText(ImageLoader::CachePath(url));
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so characters 1 to 3
    // identify the format even though a JPEG was downloaded.
    EXPECT_EQ(file.substr(1, 3), "PNG");
    EXPECT_TRUE(Listed(url));

    Restart();
    {
        Engine::LogCapture log;
        ASSERT_NE(Loader().GetImageOrLoad(url), nullptr);
        EXPECT_TRUE(log.Contains("ImageLoader: load image from local, url=" + url));
    }
    EXPECT_EQ(server.RequestCount("/promo/end.jpg"), 1);

    // Just short of the week the file stays; at 168 hours it is deleted and fetched again.
    const auto written = *Engine::FileSystem::GetLastWriteTime(ImageLoader::CachePath(url));
    const struct
    {
        std::chrono::seconds age;
        bool expired;
    } ages[] = {{std::chrono::hours(168) - std::chrono::seconds(1), false}, {std::chrono::hours(168), true}};
    // The order matters: the expired case deletes the file, so it must come last. Each round
    // restarts first, since a picture still in memory would be answered without a look at its
    // file.
    for (const auto& age : ages)
    {
        SCOPED_TRACE(age.age.count());
        Restart();
        MediaClock::Set([=] { return written + age.age; });
        Engine::LogCapture log;
        // With downloads off, an expired file shows as null rather than being replaced at once.
        const auto found = Loader().GetImageAutoLoad(url, false);
        EXPECT_EQ(found != nullptr, !age.expired);
        EXPECT_EQ(log.Contains("ImageLoader: Delete Expire File " + ImageLoader::CachePath(url).string()),
                  age.expired);
        EXPECT_EQ(Engine::FileSystem::Exists(ImageLoader::CachePath(url)), !age.expired);
    }
    ASSERT_NE(Fetch(url), nullptr);
    EXPECT_EQ(server.RequestCount("/promo/end.jpg"), 2);
    EXPECT_TRUE(Engine::FileSystem::Exists(ImageLoader::CachePath(url)));
}

TEST_F(ImageLoaderTest, TheTwentyFirstResourceEvictsTheLeastRecentlyUsed)
{
    server.ServeOthers({200, Picture()});
    std::vector<std::string> urls;
    for (int i = 0; i < 21; ++i)
        urls.push_back(server.Url("/p" + std::to_string(i) + ".png"));
    // Fills the memory to exactly its 20 entries, so nothing has been evicted yet and urls[0] is
    // the oldest.
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(Fetch(urls[i]), nullptr) << i;
    // The first becomes the most recent; the second is now the least recently used.
    ASSERT_TRUE(Loader().IsInMemory(urls[0]));
    // The lookup itself renews urls[0]. Without it, the 21st picture would push out urls[0]
    // instead of urls[1].
    Loader().GetImageAutoLoad(urls[0], false);
    ASSERT_NE(Fetch(urls[20]), nullptr);
    const struct
    {
        int index;
        bool inMemory;
    } expected[] = {{0, true}, {1, false}, {2, true}, {19, true}, {20, true}};
    // Checked before the lookup below, which fetches urls[1] from its file.
    for (const auto& e : expected)
        EXPECT_EQ(Loader().IsInMemory(urls[e.index]), e.inMemory) << e.index;
    Engine::LogCapture log;
    // Eviction drops the entry from memory alone; the file stays, so the picture is found with
    // downloads off.
    EXPECT_NE(Loader().GetImageAutoLoad(urls[1], false), nullptr);  // from its file
    EXPECT_TRUE(log.Contains("ImageLoader: load image from local, url=" + urls[1]));
}

TEST_F(ImageLoaderTest, AFailedDownloadLeavesNoFileNoListEntryAndOneLogLine)
{
    const std::string picture = Picture(0x102030FF, 8, 8);
    server.Serve("/missing.png", {404, "not found"});
    // The held answer outlasts the client's 1.5 s timeout, so this case takes that long for each
    // request.
    server.Serve("/slow.png", {200, picture, /*hold=*/true});
    server.Serve("/cut.png", {200, picture, false, /*truncate=*/true});
    server.Serve("/page.png", {200, "<html>a page, not a picture</html>"});
    struct Case
    {
        std::string path;
        std::string logged;
        bool retried;  // the next lookup downloads again (not for an answer without a picture)
    };
    const Case cases[] = {
        {"/missing.png", "HTTP status 404", true},
        {"/slow.png", "timed out", true},
        {"/cut.png", "TextureRequest: the download of", true},
        {"/page.png", "is not a picture", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const std::string url = server.Url(c.path);
        Engine::LogCapture log;
        EXPECT_EQ(Fetch(url), nullptr);
        // Counted before the second lookup further down, which would add its own failure line for
        // the URLs that are retried.
        EXPECT_EQ(LinesAbout(log, url), 1);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains(url));
        EXPECT_FALSE(Engine::FileSystem::Exists(ImageLoader::CachePath(url)));
        EXPECT_FALSE(Listed(url));
        // A page answered with status 200 leaves its URL marked as requested, and that mark is
        // what keeps later lookups from downloading it again. The other three failures clear it.
        EXPECT_EQ(Loader().IsRequesting(url), !c.retried);
        Loader().GetImageOrLoad(url);
        // Without a condition, Settle runs until the client has no request left, so a second
        // download would have reached the server by the time it is counted.
        Settle();
        EXPECT_EQ(server.RequestCount(c.path), c.retried ? 2 : 1);
    }
    // The listing ignores a folder that does not exist and gives an empty list, so this holds
    // whether or not the cache folder was ever created.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
}

TEST_F(ImageLoaderTest, HostileUrlsNameFilesInsideTheCacheFolder)
{
    // The server answers any path with a picture, so a null result has to come from the client's
    // refusal.
    server.ServeOthers({200, Picture()});
    const struct
    {
        std::string url;
        bool downloaded;  // addresses above 2048 bytes are refused by the HTTP client
    } cases[] = {
        {server.Url("/a/../../../../etc/x.png"), true},
        {server.Url("/a/%2e%2e/%2e%2e/%2E%2E/x.png"), true},
        {server.Url("/x?" + std::string(1900, 'q') + "/../y.png"), true},
        {server.Url("/x?name=/tmp/evil&f=..%2f..%2fz.png"), true},
        {server.Url("/x?" + std::string(10000, 'q') + "/../../y.png"), false},
    };
    const std::regex sha1("[0-9a-f]{40}");
    int downloaded = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url.substr(0, 80));
        // The path depends on the URL alone, so it can be checked before anything is downloaded,
        // and for the refused address too.
        const std::filesystem::path file = ImageLoader::CachePath(c.url);
        EXPECT_EQ(file.parent_path(), ImageLoader::CacheDirectory());
        // The whole name is 40 hex digits without an extension, so no slash, dot or escape from
        // the URL can reach the file system.
        EXPECT_TRUE(std::regex_match(file.filename().string(), sha1));
        Engine::LogCapture log;
        EXPECT_EQ(Fetch(c.url) != nullptr, c.downloaded);
        EXPECT_EQ(Engine::FileSystem::Exists(file), c.downloaded);
        if (!c.downloaded)
        {
            // The refusal of an overlong address is logged with the same words as that of a wrong
            // scheme.
            EXPECT_TRUE(log.Contains("only http and https addresses"));
        }
        downloaded += c.downloaded ? 1 : 0;
    }
    const std::vector<std::string> files = CacheFiles();
    // Equal counts also show that no two of the URLs share a file: four downloads, four files.
    EXPECT_EQ(static_cast<int>(files.size()), downloaded);
    for (const std::string& name : files)
        EXPECT_TRUE(std::regex_match(name, sha1)) << name;  // no temporary left behind
    // Nothing but the cache folder and the preference store in the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "ImageCache" || name.starts_with("prefs")) << name;
    }
}

TEST_F(ImageLoaderTest, TwoLookupsOfOneUrlMakeOneDownloadAndAVideoIsKeptAsItsFile)
{
    // The length is given because the text starts with zero bytes, where a plain C string would
    // end: 4 bytes plus 20 characters make 24. The literal is split after \x18 because the f of
    // ftyp is a hex digit and would be read as part of the escape.
    server.Serve("/promo/v1.mp4", {200, std::string("\0\0\0\x18"
                                                    "ftypmp42 video bytes",
                                                    24)});
    const std::string url = server.Url("/promo/v1.mp4");
    Engine::LogCapture log;
    EXPECT_EQ(Loader().GetImageOrLoad(url), nullptr);
    EXPECT_EQ(Loader().GetImageOrLoad(url), nullptr);
    const auto resource = Fetch(url);
    EXPECT_EQ(server.RequestCount("/promo/v1.mp4"), 1);
    auto* video = dynamic_cast<VideoResource*>(resource.get());
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(log.Contains("video download success,url=" + url));
    EXPECT_TRUE(video->isLocal);
    // The resource holds no bytes of the video; it points to the cached file, whose path serves as
    // its URL.
    EXPECT_TRUE(video->VideoData.empty());
    EXPECT_EQ(video->VideoUrl(), ImageLoader::CachePath(url).string());
    // A video's file keeps its extension, unlike the files of pictures, whose names are the bare
    // hash.
    EXPECT_EQ(ImageLoader::CachePath(url).extension(), ".mp4");
    EXPECT_EQ(FileText(ImageLoader::CachePath(url)).size(), 24u);
    EXPECT_TRUE(ImageLoader::HasFileInRAM(url));

    Restart();
    const auto local = Loader().GetImageAutoLoad(url, false);
    ASSERT_NE(dynamic_cast<VideoResource*>(local.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<VideoResource*>(local.get())->isLocal);
}

TEST_F(ImageLoaderTest, UrlsWithoutAHandlerAndDamagedOrMissingFiles)
{
    server.ServeOthers({200, Picture()});
    // The extension is matched with its case, so .PNG finds no handler, just like .gif or no
    // extension at all.
    for (const std::string path : {"/anim.gif", "/upper.PNG", "/plain"})
    {
        SCOPED_TRACE(path);
        const std::string url = server.Url(path);
        Engine::LogCapture log;
        EXPECT_EQ(Loader().GetImageOrLoad(url), nullptr);
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, "ImageLoader: Could not find requester for " + url));
    }
    EXPECT_EQ(server.TotalRequests(), 0);

    // A listed picture whose file is damaged: one line, none answered, nothing downloaded.
    const std::string damaged = server.Url("/damaged.png");
    const std::string missing = server.Url("/missing-file.png");
    ASSERT_NE(Fetch(damaged), nullptr);
    ASSERT_NE(Fetch(missing), nullptr);
    // Both URLs are now listed and have files but are no longer in memory, so the damage done next
    // is met by the following lookups.
    Restart();
    // The temporary stream closes at the end of the statement, so the new content is on disk
    // before the lookup reads it.
    std::ofstream(ImageLoader::CachePath(damaged), std::ios::trunc) << "not a picture";
    std::filesystem::remove(ImageLoader::CachePath(missing));
    {
        Engine::LogCapture log;
        EXPECT_EQ(Loader().GetImageOrLoad(damaged), nullptr);
        EXPECT_TRUE(log.Contains("cannot read preloaded image " + damaged + ", exception: "));
        // A damaged file does not lead to a new download, while a missing one does, as the next
        // check shows.
        EXPECT_FALSE(Loader().IsRequesting(damaged));
    }
    // A listed picture whose file is gone is fetched again and saved again, listed once.
    ASSERT_NE(Fetch(missing), nullptr);
    EXPECT_EQ(server.RequestCount("/missing-file.png"), 2);
    EXPECT_TRUE(Engine::FileSystem::Exists(ImageLoader::CachePath(missing)));
    const auto list = UserPrefs::GetCollectionAsList(ImageLoader::kLocalCacheKey, {});
    // The URL was still listed from its first download, so saving it again must not add a second
    // entry.
    EXPECT_EQ(std::count(list.begin(), list.end(), missing), 1);
}
