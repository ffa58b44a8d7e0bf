// Where the game's data assets live, as project paths below "Assets/GameMain/Resources/".
#pragma once

#include <string>
#include <string_view>

namespace Mirova::AssetUtility
{

inline constexpr std::string_view AssetRoot = "Assets/GameMain/Resources/";
inline constexpr std::string_view SceneExtension = "scene";
inline constexpr std::string_view UIFormFolder = "UI/UIForms/";
inline constexpr std::string_view TemplateExtension = "prefab";

// "{root}Configs/{name}.bytes" or ".csv"
std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
// "{root}DataTables/{name}.bytes" or ".txt"
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
// "{root}Localization/{name}.bytes" or ".csv"
std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);
// "{root}Configs/{name}.xml"
std::string GetAssetTable(std::string_view assetName);
std::string GetFontAsset(std::string_view assetName);
std::string GetShaderAsset(std::string_view assetName);
// The name followed by the scene-file extension.
std::string GetSceneAsset(std::string_view assetName);
// "{root}UI/UIForms/{name}.prefab"
std::string GetUIFormAsset(std::string_view assetName);

}  // namespace Mirova::AssetUtility
