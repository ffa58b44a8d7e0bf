// IRequest: one kind of remote resource the cache knows (chosen by the URL's ending): how to read
// it from its cache file, fetch it from the network and write it to its file. Fetches go through
// the media HTTP client (MediaHttp); their callbacks run on the main loop, in a later frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "media/MediaResources.h"

namespace Mirova
{

class IRequest
{
public:
    using SuccessAction = std::function<void(std::shared_ptr<IResource>)>;
    using ErrorAction = std::function<void(const std::string& error)>;

    virtual ~IRequest() = default;
    virtual bool Hit(std::string_view url) const = 0;
    // None when the file does not give a resource; may throw on a file it cannot read.
    virtual std::shared_ptr<IResource> GetResourceFromLocal(const std::filesystem::path& cachePath) = 0;
    // Exactly one of the actions runs, later, on the main loop; or neither when the answer holds
    // no resource (said in one log line).
    virtual void StartRequestResourceFromRemote(const std::string& url, SuccessAction successAction,
                                                ErrorAction errorAction) = 0;
    // `cachePath` is the cache file of the URL without any suffix.
    virtual bool SaveResoureToLocal(const std::filesystem::path& cachePath, IResource& resource) = 0;
};

class TextureRequest final : public IRequest
{
public:
    bool Hit(std::string_view url) const override;
    std::shared_ptr<IResource> GetResourceFromLocal(const std::filesystem::path& cachePath) override;
    void StartRequestResourceFromRemote(const std::string& url, SuccessAction successAction,
                                        ErrorAction errorAction) override;
    bool SaveResoureToLocal(const std::filesystem::path& cachePath, IResource& resource) override;
};

class VideoRequest final : public IRequest
{
public:
    static constexpr std::string_view kSuffix = ".mp4";

    bool Hit(std::string_view url) const override;
    std::shared_ptr<IResource> GetResourceFromLocal(const std::filesystem::path& cachePath) override;
    void StartRequestResourceFromRemote(const std::string& url, SuccessAction successAction,
                                        ErrorAction errorAction) override;
    bool SaveResoureToLocal(const std::filesystem::path& cachePath, IResource& resource) override;
};

}  // namespace Mirova
