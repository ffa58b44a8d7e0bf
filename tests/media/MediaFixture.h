// Fixture of the media-cache tests: a world, a preference store and a data folder of their own,
// a loopback HTTP server serving pictures and videos, and an HTTP client (short timeout) that
// the media caches use instead of the shared one. Restart() plays the next launch over the same
// folder (memory gone, files and preferences kept).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../platform/engine/TempFolder.h"
#include "media/ImageLoader.h"
#include "media/MediaServices.h"
#include "media/WebImageManager.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/World.h"
#include "platform/services/HttpClient.h"
#include "shell/EventManager.h"
#include "state/UserPrefs.h"
#include "support/TestHttpServer.h"

namespace TestSupport
{

class MediaFixture : public ::testing::Test
{
protected:
    static constexpr std::chrono::milliseconds kTimeout{1500};

    void SetUp() override
    {
        Engine::DataPaths::SetPersistentDataPath(data.Path());
        Mirova::MediaClock::Set(nullptr);
        http = std::make_unique<Services::HttpClient>(kTimeout);
        Mirova::MediaHttp::Set(http.get());
        Launch();
    }

    void TearDown() override
    {
        Close();
        Mirova::MediaHttp::Set(nullptr);
        http.reset();
        Mirova::MediaClock::Set(nullptr);
        Engine::DataPaths::SetPersistentDataPath({});
    }

    void Restart()
    {
        Close();
        Launch();
    }

    // A w × h picture of one colour, PNG-encoded (or JPEG when asked).
    static std::string Picture(std::uint32_t rgba = 0x336699FF, int w = 2, int h = 2, bool jpeg = false)
    {
        Engine::Texture2D texture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                texture.SetPixel(x, y, rgba);
        return *(jpeg ? texture.EncodeToJPG(95) : texture.EncodeToPNG());
    }

    Mirova::ImageLoader& Loader() { return *Mirova::ImageLoader::Instance(); }

    // Hands answers over until `done` holds or no request is left in the client (at most 20 s
    // of waiting for the server).
    void Settle(const std::function<bool()>& done = [] { return false; })
    {
        for (int i = 0; i < 400 && !done(); ++i)
        {
            if (http->GetPendingCount() == 0)
                break;
            http->WaitForFinished(std::chrono::milliseconds(50));
            world->Tick(0.02);
        }
        world->Tick(0.02);
    }

    // Files directly in the cache folder.
    std::vector<std::string> CacheFiles() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(Mirova::ImageLoader::CacheDirectory(), ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestHttpServer server;
    TempFolder data;
    std::unique_ptr<Services::HttpClient> http;
    std::unique_ptr<Engine::PreferenceStore> prefs;
    std::unique_ptr<Engine::World> world;

private:
    void Launch()
    {
        prefs = std::make_unique<Engine::PreferenceStore>(data.Path());
        Mirova::UserPrefs::SetStore(prefs.get());
        Mirova::EventManager::DestroyInstance();
        Mirova::WebImageManager::Reset();
        world = std::make_unique<Engine::World>();
    }

    void Close()
    {
        Mirova::ImageLoader::DestoryInstance();
        Mirova::WebImageManager::Reset();
        world.reset();
        Mirova::EventManager::DestroyInstance();
        Mirova::UserPrefs::SetStore(nullptr);
        prefs.reset();
    }
};

}  // namespace TestSupport
