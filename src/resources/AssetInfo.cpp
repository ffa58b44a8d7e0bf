// AssetInfo: normalises the table's texts and derives the name and paths once.
#include "resources/AssetInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace Mirova
{

namespace
{

// GUIDs written with and without dashes become the same text; letter case is left alone.
std::string WithoutDashes(std::string_view text)
{
    std::string out(text);
    std::erase(out, '-');
    return out;
}

// "UI\Forms" and "UI/Forms" both give "UI_Forms", the form AssetFileInfo::GroupBundleName
// produces.
std::string BundleNameOf(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    std::replace(out.begin(), out.end(), '/', '_');
    return out;
}

}  // namespace

// The name and resourceDir are stored as given, so backslashes in the folder would stay in the
// derived paths.
AssetInfo::AssetInfo(int assetId, std::string_view guid, std::string_view nameWithoutExtension,
                     std::string_view bundleName, std::string_view resourceDir, AssetExtension extension)
    : mAssetID(assetId),
      mGUID(WithoutDashes(guid)),
      mNameWithotExtension(nameWithoutExtension),
      mBundleName(BundleNameOf(bundleName)),
      mResourceDir(resourceDir),
      mExtension(extension)
{
    // Holds its own dot, so an asset without an extension gets no trailing one.
    const std::string suffix =
        extension == AssetExtension::none ? std::string() : "." + std::string(AssetExtensionName(extension));
    mName = mNameWithotExtension + suffix;
    // Needed before mProjectPath, which extends it. "Main#10001" in "UI" as a prefab gives
    // "UI/Main#10001" here and "UI/Main#10001.prefab" below.
    mResourcePath = mResourceDir.empty() ? mNameWithotExtension : mResourceDir + "/" + mNameWithotExtension;
    mProjectPath = mResourcePath + suffix;
}

// Table text takes on the enumeration's spelling: "PNG" ends up as ".png" in the paths.
AssetInfo::AssetInfo(int assetId, std::string_view guid, std::string_view nameWithoutExtension,
                     std::string_view bundleName, std::string_view resourceDir, std::string_view extension)
    : AssetInfo(assetId, guid, nameWithoutExtension, bundleName, resourceDir, ParseAssetExtension(extension))
{
}

std::string_view AssetInfo::Extension() const
{
    // AssetExtensionName would answer the word "none" here, which must not appear as an extension.
    return mExtension == AssetExtension::none ? std::string_view() : AssetExtensionName(mExtension);
}

std::string AssetInfo::ToString() const
{
    return fmt::format(
        "[AssetInfo:\n AssetID={0}, GUID={1},\n Name={2},\n NameWithoutExtension={3},\n Extension={4},\n "
        "BundleName={5},\n ProjectPath={6},\n ResourcePath={7}\n]",
        mAssetID, mGUID, mName, mNameWithotExtension, Extension(), mBundleName, mProjectPath, mResourcePath);
}

}  // namespace Mirova
