// WebImageLoader: a UI component showing a web picture by URL through WebImageManager, and its
// kinds: CommonImageLoader (also local pictures of the app's own resources, a default picture
// while the web one is missing) and UIWebImageLoader (shows in the raw image on its object).
// The shown picture is kept on the component (GetShownTexture); a disabled or destroyed loader
// is detached from its entry. Depends on WebImageManager.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "media/WebImageManager.h"
#include "platform/engine/Component.h"

namespace Mirova
{

class WebImageLoader : public Engine::Component
{
    MIROVA_COMPONENT(WebImageLoader)

public:
    using Downloaded = std::function<void(CachedImage&)>;
    using Failed = std::function<void(CachedImage&, CachedImage::DownloadStatus)>;

    std::string Url;

    virtual std::string Tag() const { return "WebImageLoader"; }
    // False for an empty URL, else what WebImageManager::Load answers.
    virtual bool LoadTexture(Downloaded onTextureDownloaded, Failed onTextureErrorLoading);
    // Detaches from the previous URL's entry, takes the new URL and shows its picture, or the
    // default one while it is not there.
    virtual void Load(const std::string& url, Downloaded onTextureDownloaded = nullptr,
                      Failed onTextureErrorLoading = nullptr);
    virtual void SetDefaultTexture() {}
    virtual void SetTexture(std::shared_ptr<Engine::Texture2D> texture) { m_Shown = std::move(texture); }
    void SetTextureFromCachedImage(std::shared_ptr<Engine::Texture2D> texture)
    {
        SetTexture(std::move(texture));
    }

    const std::shared_ptr<Engine::Texture2D>& GetShownTexture() const { return m_Shown; }

protected:
    void OnDisable() override { WebImageManager::Remove(*this); }
    void OnDestroy() override { WebImageManager::Remove(*this); }

    std::shared_ptr<Engine::Texture2D> m_Shown;
};

class CommonImageLoader final : public WebImageLoader
{
    MIROVA_COMPONENT(CommonImageLoader)

public:
    static constexpr const char* WebUrlProof = "://";

    std::shared_ptr<Engine::Texture2D> DefaultTexture;

    std::string Tag() const override { return "CommonImageLoader"; }
    // A URL without "://" is a picture of the resource tree (a path inside it): shown, or the
    // default picture when there is none. Others go the web way.
    void Load(const std::string& url, Downloaded onTextureDownloaded = nullptr,
              Failed onTextureErrorLoading = nullptr) override;
    void SetDefaultTexture() override;
    void SetTexture(std::shared_ptr<Engine::Texture2D> texture) override;

protected:
    void OnDestroy() override;

private:
    bool m_Destroyed = false;
};

class UIWebImageLoader final : public WebImageLoader
{
    MIROVA_COMPONENT(UIWebImageLoader)
};

}  // namespace Mirova
