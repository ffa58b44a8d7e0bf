// AssetInfo: one row of the asset table (id, GUID, file name, bundle, folder, kind) and the
// paths derived from it, which the resource component loads by. Depends on AssetExtension only.
#pragma once

#include <string>
#include <string_view>

#include "resources/AssetExtension.h"

namespace Mirova
{

class AssetInfo
{
public:
    // guid loses every "-"; bundleName has "\" turned into "/" and then "/" into "_".
    AssetInfo(int assetId, std::string_view guid, std::string_view nameWithoutExtension,
              std::string_view bundleName, std::string_view resourceDir, AssetExtension extension);
    // As above with the extension given as table text ("PNG", "" or unknown -> none).
    AssetInfo(int assetId, std::string_view guid, std::string_view nameWithoutExtension,
              std::string_view bundleName, std::string_view resourceDir, std::string_view extension);

    int AssetID() const { return mAssetID; }
    const std::string& GUID() const { return mGUID; }
    const std::string& NameWithoutExtension() const { return mNameWithotExtension; }
    const std::string& BundleName() const { return mBundleName; }
    const std::string& ResourceDir() const { return mResourceDir; }
    AssetExtension ExtensionType() const { return mExtension; }
    // The extension's name, or empty text for none.
    std::string_view Extension() const;
    // NameWithoutExtension, then "." and Extension unless the extension is none.
    const std::string& Name() const { return mName; }
    // ResourceDir + "/" + NameWithoutExtension; just the name when ResourceDir is empty, so a
    // file at the top of the resources never reads as an absolute path.
    const std::string& ResourcePath() const { return mResourcePath; }
    // ResourcePath, then "." and Extension unless none: the name the resource component loads.
    const std::string& ProjectPath() const { return mProjectPath; }

    std::string ToString() const;

    friend bool operator==(const AssetInfo&, const AssetInfo&) = default;

private:
    int mAssetID;
    std::string mGUID;
    std::string mNameWithotExtension;
    std::string mBundleName;
    std::string mResourceDir;
    AssetExtension mExtension;
    // Derived once at construction (every field above is fixed for the object's life).
    std::string mName;
    std::string mProjectPath;
    std::string mResourcePath;
};

}  // namespace Mirova
