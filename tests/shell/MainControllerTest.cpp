// The web-image service inside the running start scene: its step runs at the end of every frame
// and a pause of the app writes what it downloaded, which the next start restores.
#include "StartSceneFixture.h"

#include "media/ImageLoader.h"
#include "media/MediaServices.h"
#include "media/WebImageManager.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Texture2D.h"
#include "platform/services/HttpClient.h"
#include "support/TestHttpServer.h"
#include "util/CryptoUtils.h"

using namespace Mirova;

namespace
{
class MainControllerTest : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        WebImageManager::Reset();
        MediaHttp::Set(&http);
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        MediaHttp::Set(nullptr);
        WebImageManager::Reset();
    }

    TestSupport::TestHttpServer server;
    Services::HttpClient http{std::chrono::seconds(5)};
};
}  // namespace

TEST_F(MainControllerTest, APauseWritesTheDownloadedWebPicturesAndTheNextStartRestoresThem)
{
    Engine::Texture2D picture(2, 2);
    const std::string png = *picture.EncodeToPNG();
    server.Serve("/icon.png", {200, png});
    const std::string url = server.Url("/icon.png");
    Start();
    WebImageManager::Preload(url, nullptr);
    for (int i = 0; i < 200 && !WebImageManager::GetLoadingImages().empty(); ++i)
    {
        http.WaitForFinished(std::chrono::milliseconds(50));
        Frames(1);  // the frame's end runs the service's step
    }
    ASSERT_TRUE(WebImageManager::GetLoadingImages().empty());
    const std::filesystem::path file = ImageLoader::CacheDirectory() / CryptoUtils::Sha1(url);
    EXPECT_FALSE(Engine::FileSystem::Exists(file));

    world->SetApplicationPaused(true);
    EXPECT_EQ(FileText(file), png);
    EXPECT_EQ(UserPrefs::GetCollectionAsList(WebImageManager::UrlsPref, {}), std::vector<std::string>{url});

    // The next launch: GameEntry's start-up step restores the list.
    world.reset();
    ResetProcessState();
    WebImageManager::Reset();
    Start();
    const std::shared_ptr<CachedImage> restored = WebImageManager::Find(url);
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(restored->Texture, nullptr);
    EXPECT_EQ(restored->Texture->GetWidth(), 2);
    EXPECT_EQ(server.RequestCount("/icon.png"), 1);
}
