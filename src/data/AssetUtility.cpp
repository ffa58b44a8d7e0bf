/*
 * Builds asset paths by setting a name between AssetRoot, a fixed folder and an extension. Nothing
 * is looked up, so a missing file gets a path too. The name goes in as given and must carry no
 * extension of its own.
 */
#include "data/AssetUtility.h"

#include <fmt/format.h>

namespace Mirova::AssetUtility
{

std::string GetConfigAsset(std::string_view assetName, bool fromBytes)
{
    return fmt::format("{0}Configs/{1}.{2}", AssetRoot, assetName, fromBytes ? "bytes" : "csv");
}

std::string GetDataTableAsset(std::string_view assetName, bool fromBytes)
{
    return fmt::format("{0}DataTables/{1}.{2}", AssetRoot, assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes)
{
    return fmt::format("{0}Localization/{1}.{2}", AssetRoot, assetName, fromBytes ? "bytes" : "csv");
}

std::string GetAssetTable(std::string_view assetName) { return fmt::format("{0}Configs/{1}.xml", AssetRoot, assetName); }
std::string GetFontAsset(std::string_view assetName) { return fmt::format("{0}Fonts/{1}.otf", AssetRoot, assetName); }
std::string GetShaderAsset(std::string_view assetName) { return fmt::format("{0}Shader/{1}.shader", AssetRoot, assetName); }
// Unlike its neighbours this adds neither root nor folder: "Main" gives "Main.scene".
std::string GetSceneAsset(std::string_view assetName) { return fmt::format("{0}.{1}", assetName, SceneExtension); }

std::string GetUIFormAsset(std::string_view assetName)
{
    return fmt::format("{0}{1}{2}.{3}", AssetRoot, UIFormFolder, assetName, TemplateExtension);
}

}  // namespace Mirova::AssetUtility
