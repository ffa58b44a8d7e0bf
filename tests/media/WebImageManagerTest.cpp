// The web-image service against a loopback server: the per-frame budget, the error pause at the
// front, GIF refusal, pictures written only at a pause and restored at the next start, the
// week's expiry at a pause, and the loader components showing what arrives.
#include "MediaFixture.h"

#include <vector>

#include "media/WebImageLoader.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/SceneObject.h"

using namespace Mirova;
using Status = CachedImage::DownloadStatus;

namespace
{
class WebImageManagerTest : public TestSupport::MediaFixture
{
protected:
    // Frames of the service until `done` holds (answers are waited for between them).
    void Frames(const std::function<bool()>& done, float dt = 0.02f)
    {
        for (int i = 0; i < 400 && !done(); ++i)
        {
            http->WaitForFinished(std::chrono::milliseconds(50));
            WebImageManager::Step(dt);
        }
        ASSERT_TRUE(done());
    }

    static bool Loading(const std::string& url)
    {
        for (const auto& entry : WebImageManager::GetLoadingImages())
            if (entry->Url == url)
                return true;
        return false;
    }
};
}  // namespace

TEST_F(WebImageManagerTest, OnlyActionLimitDownloadsAreExaminedInAFrame)
{
    server.ServeOthers({200, Picture(), /*hold=*/true});
    WebImageManager::Init(8);
    for (int i = 0; i < 10; ++i)
        WebImageManager::Preload(server.Url("/w" + std::to_string(i) + ".png"), nullptr);
    WebImageManager::Step(0.02f);
    const auto& loading = WebImageManager::GetLoadingImages();
    ASSERT_EQ(loading.size(), 10u);
    for (std::size_t i = 0; i < loading.size(); ++i)
        EXPECT_EQ(loading[i]->Www != nullptr, i < 8) << i;
    server.Release();
    Frames([] { return WebImageManager::GetLoadingImages().empty(); });
    EXPECT_EQ(WebImageManager::GetCachedImages().size(), 10u);
}

TEST_F(WebImageManagerTest, AFailedEntryPausesHalfASecondAndHoldsBackTheEntriesBehindIt)
{
    server.Serve("/bad.png", {404, "not found"});
    server.Serve("/good.png", {200, Picture()});
    WebImageManager::Init(8);
    std::vector<Status> reports;
    WebImageManager::Preload(server.Url("/bad.png"), nullptr);
    auto bad = WebImageManager::Find(server.Url("/bad.png"));
    bad->OnTextureErrorLoading = [&](CachedImage&, Status status) { reports.push_back(status); };
    Frames([&] { return !reports.empty(); });
    EXPECT_EQ(reports, std::vector<Status>{Status::Error});
    // The pause began at 0.5 and the same frame, finding the entry at the front again, ran it.
    EXPECT_GT(bad->ErrorTimer, 0.0f);
    EXPECT_LE(bad->ErrorTimer, CachedImage::FailErrorTime);
    EXPECT_EQ(bad->Www, nullptr);

    // At the front in its pause: the new entry behind it is not even started.
    WebImageManager::Preload(server.Url("/good.png"), nullptr);
    WebImageManager::Step(0.3f);
    EXPECT_EQ(WebImageManager::Find(server.Url("/good.png"))->Www, nullptr);
    WebImageManager::Step(0.3f);  // the pause ends; this frame still stops
    EXPECT_EQ(WebImageManager::Find(server.Url("/good.png"))->Www, nullptr);
    WebImageManager::Step(0.02f);  // both run now
    EXPECT_NE(bad->Www, nullptr);
    EXPECT_NE(WebImageManager::Find(server.Url("/good.png"))->Www, nullptr);
    Frames([&] { return !Loading(server.Url("/good.png")); });
    EXPECT_TRUE(Loading(server.Url("/bad.png")));  // retried for ever
    Frames([&] { return reports.size() >= 3; }, 0.1f);
    EXPECT_EQ(reports, std::vector<Status>(reports.size(), Status::Error));
    EXPECT_EQ(server.RequestCount("/bad.png"), static_cast<int>(reports.size()));
}

TEST_F(WebImageManagerTest, GifIsRefusedOnceAndAnAnswerWithoutAPictureIsNeverFetchedAgain)
{
    server.Serve("/anim.png", {200, "GIF89a\x01\x00\x01\x00\x80"});
    server.Serve("/page.png", {200, "<html>no picture</html>"});
    WebImageManager::Init(8);
    std::vector<Status> gif, page;
    for (auto [path, reports] : {std::pair{"/anim.png", &gif}, std::pair{"/page.png", &page}})
    {
        WebImageManager::Preload(server.Url(path), nullptr);
        WebImageManager::Find(server.Url(path))->OnTextureErrorLoading =
            [reports](CachedImage&, Status status) { reports->push_back(status); };
    }
    Frames([&] { return page.size() >= 3; }, 0.25f);
    EXPECT_EQ(gif, std::vector<Status>{Status::FormatNotSupported});
    EXPECT_FALSE(Loading(server.Url("/anim.png")));
    EXPECT_EQ(page, (std::vector<Status>(page.size(), Status::Error)));
    EXPECT_TRUE(Loading(server.Url("/page.png")));
    EXPECT_EQ(server.RequestCount("/anim.png"), 1);
    EXPECT_EQ(server.RequestCount("/page.png"), 1);
}

TEST_F(WebImageManagerTest, APictureIsWrittenAtThePauseRestoredAtTheNextStartAndExpiresAfterAWeek)
{
    const std::string bytes = Picture(0x00FF00FF, 4, 3, /*jpeg=*/true);
    server.Serve("/banner.jpg", {200, bytes});
    const std::string url = server.Url("/banner.jpg");
    WebImageManager::Init(8);
    Engine::SceneObject* object = world->CreateObject("banner");
    auto* loader = object->AddComponent<CommonImageLoader>();
    loader->DefaultTexture = std::make_shared<Engine::Texture2D>(1, 1);
    loader->Load(url);
    EXPECT_EQ(loader->GetShownTexture(), loader->DefaultTexture);
    Frames([&] { return !Loading(url); });
    ASSERT_NE(loader->GetShownTexture(), loader->DefaultTexture);
    EXPECT_EQ(loader->GetShownTexture()->GetWidth(), 4);

    const auto entry = WebImageManager::Find(url);
    EXPECT_FALSE(Engine::FileSystem::Exists(entry->CacheFilePath));  // only at a pause
    WebImageManager::SaveCachedImages();
    EXPECT_EQ(FileText(entry->CacheFilePath), bytes);  // the bytes as downloaded
    EXPECT_EQ(entry->CacheFilePath.parent_path(), ImageLoader::CacheDirectory());
    EXPECT_EQ(UserPrefs::GetCollectionAsList(WebImageManager::UrlsPref, {}), std::vector<std::string>{url});

    // The next start: restored with its picture; a second loader gets it at once.
    Restart();
    WebImageManager::Init(8);
    auto* again = world->CreateObject("again")->AddComponent<UIWebImageLoader>();
    EXPECT_TRUE((again->Load(url), again->GetShownTexture() != nullptr));
    EXPECT_EQ(again->GetShownTexture()->GetHeight(), 3);
    EXPECT_EQ(server.RequestCount("/banner.jpg"), 1);

    // Exactly seven days old it stays; later it is deleted at the pause and drops from the list.
    const auto written = *Engine::FileSystem::GetLastWriteTime(entry->CacheFilePath);
    MediaClock::Set([=] { return written + std::chrono::hours(7 * 24); });
    WebImageManager::SaveCachedImages();
    EXPECT_TRUE(Engine::FileSystem::Exists(entry->CacheFilePath));
    MediaClock::Set([=] { return written + std::chrono::hours(7 * 24) + std::chrono::seconds(1); });
    WebImageManager::SaveCachedImages();
    EXPECT_FALSE(Engine::FileSystem::Exists(entry->CacheFilePath));
    EXPECT_EQ(WebImageManager::Find(url), nullptr);
    EXPECT_EQ(UserPrefs::GetCollectionAsList(WebImageManager::UrlsPref, {"x"}), std::vector<std::string>{});
    WebImageManager::SaveCachedImages();  // a later pause does not write it back
    EXPECT_FALSE(Engine::FileSystem::Exists(entry->CacheFilePath));
}

TEST_F(WebImageManagerTest, ALoaderDestroyedBeforeItsPictureArrivesIsNotShownIt)
{
    server.Serve("/late.png", {200, Picture()});
    const std::string url = server.Url("/late.png");
    WebImageManager::Init(8);
    Engine::SceneObject* object = world->CreateObject("late");
    auto* loader = object->AddComponent<UIWebImageLoader>();
    loader->Load(url);
    EXPECT_EQ(WebImageManager::Find(url)->WebImageLoaders.size(), 1u);
    world->Destroy(object);
    world->Tick(0.02);  // destroyed at the end of the frame
    EXPECT_TRUE(WebImageManager::Find(url)->WebImageLoaders.empty());
    Frames([&] { return !Loading(url); });  // no loader is touched (the sanitizer would say)
}

TEST_F(WebImageManagerTest, CommonImageLoaderShowsLocalPicturesOfTheResourceTree)
{
    TempFolder resources;
    Engine::FileSystem::CreateDirectories(resources.Path() / "Art");
    Engine::FileSystem::WriteAllText(resources.Path() / "Art/logo.png", Picture(0xFF00FFFF, 5, 5));
    Engine::DataPaths::SetResourceRoot(resources.Path());
    auto* loader = world->CreateObject("logo")->AddComponent<CommonImageLoader>();
    loader->DefaultTexture = std::make_shared<Engine::Texture2D>(1, 1);
    const struct
    {
        std::string url;
        int width;  // of the picture shown; 1 is the default
    } cases[] = {
        {"Art/logo", 5}, {"Art/logo.png", 5}, {"Art/none", 1}, {"../Art/logo.png", 1}, {"/etc/passwd", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        loader->Load(c.url);
        ASSERT_NE(loader->GetShownTexture(), nullptr);
        EXPECT_EQ(loader->GetShownTexture()->GetWidth(), c.width);
    }
    EXPECT_EQ(server.TotalRequests(), 0);
    Engine::DataPaths::SetResourceRoot({});
}
