// The built-in resources: files of the resource root (build/<preset>/Resources, or
// --resources DIR), loaded by short name ("Configs/AssetTable"). A name asked for with an
// extension is that file and no other: "DataTables/Theme" with "bytes" never falls back to
// Theme.txt. Without one it is looked up with every known extension, in a fixed order. An
// extension matches whatever its letter case (asset kinds are named in lower case, files may
// not be). Names never leave the root: absolute names and ".." steps are refused.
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
    // Loads the asset at `shortName` (with `extension` when given, else any known one); null
    // when there is no such file, it is of another type, or it cannot be parsed. `error` (when
    // given) says why.
    static std::shared_ptr<Asset> Load(std::string_view shortName, AssetType type = AssetType::Any,
                                       std::string_view extension = {}, std::string* error = nullptr);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view shortName, std::string_view extension = {},
                                   std::string* error = nullptr)
    {
        return std::static_pointer_cast<T>(Load(shortName, T::kType, extension, error));
    }

    // The file a short name resolves to, or nothing (with the reason in `error`).
    static std::optional<std::filesystem::path> Resolve(std::string_view shortName, AssetType type,
                                                        std::string_view extension, std::string* error);
    // The regular file "<stem>.<extension>": that spelling when it exists, else the file whose
    // extension differs in letter case only (the first by name when several do).
    static std::optional<std::filesystem::path> FindWithExtension(const std::filesystem::path& stem,
                                                                  std::string_view extension);
    // A name is safe when it is relative, has no "..", "." or empty step and no backslash.
    static bool IsSafeName(std::string_view name);
    // The asset type a file extension (without the dot, any case) stands for; Any when unknown.
    static AssetType TypeOfExtension(std::string_view extension);
};

}  // namespace Engine
