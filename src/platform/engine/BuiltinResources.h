// The built-in resources: files of the resource root (build/<preset>/Resources, or
// --resources DIR), loaded by short name ("Configs/AssetTable"). A short name is looked up
// with a preferred extension first, then with every known extension. Names never leave the
// root: absolute names and ".." steps are refused.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Asset.h"

namespace Engine
{

class BuiltinResources
{
public:
    // Loads the asset at `shortName`; null when there is no such file, it is of another type,
    // or it cannot be parsed. `error` (when given) says why.
    static std::shared_ptr<Asset> Load(std::string_view shortName, AssetType type = AssetType::Any,
                                       std::string_view preferredExtension = {}, std::string* error = nullptr);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view shortName, std::string_view preferredExtension = {},
                                   std::string* error = nullptr)
    {
        return std::static_pointer_cast<T>(Load(shortName, T::kType, preferredExtension, error));
    }

    // The file a short name resolves to, or nothing (with the reason in `error`).
    static std::optional<std::filesystem::path> Resolve(std::string_view shortName, AssetType type,
                                                        std::string_view preferredExtension, std::string* error);
    // A name is safe when it is relative, has no "..", "." or empty step and no backslash.
    static bool IsSafeName(std::string_view name);
    // The asset type a file extension (without the dot, any case) stands for; Any when unknown.
    static AssetType TypeOfExtension(std::string_view extension);
};

}  // namespace Engine
