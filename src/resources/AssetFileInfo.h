// AssetFileInfo: the naming rules of asset files for the tooling that writes the asset table:
// "<notes>#<id>.<ext>" below "Assets/GameMain/Resources/", and the bundle names derived from
// the folder. Pure text rules; depends on AssetExtension only.
#pragma once

#include <string>
#include <string_view>

#include "resources/AssetExtension.h"

namespace Mirova
{

class AssetFileInfo
{
public:
    static constexpr int NoAssetID = -1;

    // A project path such as "Assets/GameMain/Resources/UI/Forms/Main#10001.prefab";
    // backslashes count as "/".
    explicit AssetFileInfo(std::string_view path);

    // A decimal integer from 0 to INT_MAX, digits only (no sign or spaces); NoAssetID otherwise.
    static int ParseAssetID(std::string_view text);

    // The path with every "\" turned into "/".
    const std::string& Path() const { return m_Path; }
    // The last path segment ("Main#10001.prefab").
    const std::string& FileName() const { return m_FileName; }
    // FileName without its last ".ext" ("Main#10001"); a leading dot starts no extension.
    const std::string& NameWithoutExtension() const { return m_NameWithoutExtension; }
    // The extension as written, without the dot ("PNG"); empty when there is none.
    const std::string& ExtensionText() const { return m_ExtensionText; }
    // ExtensionText matched without regard to case; unknown text is none.
    AssetExtension Extension() const { return m_Extension; }

    // The part of the name before the first "#" (the whole name when there is no "#").
    const std::string& Notes() const { return m_Notes; }
    // True when the name holds a "#", whether or not an id follows it.
    bool HasIdMark() const { return m_HasIdMark; }
    // The part after the first "#" read by ParseAssetID.
    int AssetID() const { return m_AssetID; }
    bool HasAssetID() const { return m_AssetID != NoAssetID; }

    // "meta" side files of the editor are never assets.
    bool IsMeta() const { return m_Extension == AssetExtension::meta; }
    bool IsUnderResources() const { return m_IsUnderResources; }
    // Below "Assets/GameMain/Resources/", carrying an id, and not a side file.
    bool IsDynamicAsset() const { return m_IsUnderResources && HasAssetID() && !IsMeta(); }

    // The folder below "Assets/GameMain/Resources/", without leading or trailing "/"; empty for a
    // file directly in it or outside it.
    const std::string& ResourceDir() const { return m_ResourceDir; }
    // Grouped bundles: ResourceDir with "/" turned into "_".
    std::string GroupBundleName() const;
    // Single bundles: GroupBundleName + "_" + NameWithoutExtension (just the name when the
    // group name is empty).
    std::string SingleBundleName() const;

private:
    std::string m_Path;
    std::string m_FileName;
    std::string m_NameWithoutExtension;
    std::string m_ExtensionText;
    AssetExtension m_Extension = AssetExtension::none;
    std::string m_Notes;
    bool m_HasIdMark = false;
    int m_AssetID = NoAssetID;
    bool m_IsUnderResources = false;
    std::string m_ResourceDir;
};

}  // namespace Mirova
