/*
 * Turns a short resource name into a file under the resource root, and that file into a typed
 * asset. Load asks Resolve for the path, then picks the asset class from the extension of the file
 * found. Resolve vets the name with IsSafeName, tries exact spellings and only then scans the
 * folder ignoring letter case. One extension table drives both the type lookup and the search
 * order. The resource root must be set beforehand, since an empty one fails the lookup. Failures
 * come back as null or nullopt, with the reason in the caller's error string if one was passed.
 */
#include "platform/engine/BuiltinResources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/engine/DataPaths.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Material.h"

namespace Engine
{
namespace
{
struct KnownExtension
{
    // Kept in lower case and without the dot, because it is compared with text that went through
    // Lower.
    std::string_view extension;
    AssetType type;
};

// Search order for a short name without a preferred extension.
constexpr std::array<KnownExtension, 14> kKnownExtensions = {{
    {"prefab", AssetType::ObjectTemplate},
    {"scene", AssetType::Scene},
    {"txt", AssetType::Text},
    {"bytes", AssetType::Text},
    {"csv", AssetType::Text},
    {"xml", AssetType::Text},
    {"json", AssetType::Text},
    {"asset", AssetType::Text},
    {"html", AssetType::Text},
    {"wav", AssetType::Audio},
    {"ogg", AssetType::Audio},
    {"mp3", AssetType::Audio},
    {"mat", AssetType::Material},
    {"png", AssetType::Picture},
}};

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a signed char holds for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void SetError(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
}

std::filesystem::path PathWith(const std::filesystem::path& stem, std::string_view extension)
{
    std::filesystem::path path = stem;
    // Appending keeps dots already in the name: "a.b" with "txt" gives "a.b.txt", where
    // replace_extension would give "a.txt".
    path += ".";
    path += std::string(extension);
    return path;
}

std::optional<std::filesystem::path> IsFile(const std::filesystem::path& path)
{
    if (FileSystem::Exists(path) && !FileSystem::IsDirectory(path))
        return path;
    return std::nullopt;
}
// The regular file "<stem>.<ext>" whose lower-cased ext ranks best (rankOf: -1 = not wanted), in
// one pass over the folder; on a tie of ranks the smaller path.
template <typename RankOf>
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& stem, RankOf rankOf)
{
    // The dot belongs to the prefix, so "Theme" does not pick up "ThemeDark.txt". The name part is
    // matched in its exact case; only the extension ignores case.
    const std::string prefix = stem.filename().string() + ".";
    const std::filesystem::path folder = stem.parent_path();
    std::optional<std::filesystem::path> found;
    int foundRank = -1;
    std::error_code ec;
    // A folder that cannot be opened, or a failed step, sets ec and ends the loop without
    // throwing; whatever was found so far is still returned.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const int rank = rankOf(Lower(std::string_view(name).substr(prefix.size())));
        // A lower rank wins. Directory order is unspecified, so ties go to the smaller path to
        // keep the result repeatable: "A.PNG" beats "A.Png".
        if (rank < 0 || (found && (rank > foundRank || (rank == foundRank && !(it->path() < *found)))))
            continue;
        // Kept apart from ec so that one entry whose type cannot be read is skipped without ending
        // the scan. The check comes before found is changed, so a folder named like a better match
        // cannot displace a file.
        std::error_code typeError;
        if (it->is_regular_file(typeError))
        {
            found = it->path();
            foundRank = rank;
        }
    }
    return found;
}
}  // namespace

const char* AssetTypeName(AssetType type)
{
    switch (type)
    {
        case AssetType::Any: return "Any";
        case AssetType::Text: return "Text";
        case AssetType::ObjectTemplate: return "ObjectTemplate";
        case AssetType::Scene: return "Scene";
        case AssetType::Audio: return "Audio";
        case AssetType::Material: return "Material";
        case AssetType::Picture: return "Picture";
    }
    return "?";
}

ObjectTemplateAsset::ObjectTemplateAsset(std::string name, std::unique_ptr<nlohmann::json> json)
    : Asset(std::move(name)), m_Json(std::move(json))
{
}
// Defined here because destroying the unique_ptr needs the complete nlohmann::json type.
ObjectTemplateAsset::~ObjectTemplateAsset() = default;

SceneAsset::SceneAsset(std::string name, std::unique_ptr<nlohmann::json> json)
    : Asset(std::move(name)), m_Json(std::move(json))
{
}
SceneAsset::~SceneAsset() = default;

// Any doubles as "unknown" here, so Resolve turns down an unlisted extension when a specific type
// is asked for.
AssetType BuiltinResources::TypeOfExtension(std::string_view extension)
{
    std::string lower = Lower(extension);
    for (const KnownExtension& known : kKnownExtensions)
        if (known.extension == lower)
            return known.type;
    return AssetType::Any;
}

bool BuiltinResources::IsSafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts
    // at 2, the size, and finds an empty step.
    while (start <= name.size())
    {
        std::size_t slash = name.find('/', start);
        std::string_view step = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Whole steps are compared, so "a/../b" is refused while a name such as "..a" passes.
        if (step.empty() || step == "." || step == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> BuiltinResources::Resolve(std::string_view shortName, AssetType type,
                                                               std::string_view extension, std::string* error)
{
    if (!IsSafeName(shortName))
    {
        SetError(error, "Resource name '" + std::string(shortName) +
                            "' is refused: names are relative to the resource root and may not contain '..'.");
        return std::nullopt;
    }
    std::filesystem::path root = DataPaths::GetResourceRoot();
    if (root.empty())
    {
        SetError(error, "No resource root is set.");
        return std::nullopt;
    }
    // With type Any, even an extension outside the table fits; Load then rejects the file once it
    // finds no asset class for it.
    auto fits = [&](std::string_view ext) { return type == AssetType::Any || TypeOfExtension(ext) == type; };
    const std::filesystem::path stem = root / std::string(shortName);
    if (!extension.empty())
    {
        const std::string file = std::string(shortName) + "." + std::string(extension);
        // A type mismatch is reported before the disk is searched, so this message does not tell
        // whether the file exists.
        if (!fits(extension))
        {
            SetError(error, "Resource '" + file + "' is not of type " + AssetTypeName(type) + ".");
            return std::nullopt;
        }
        if (auto path = FindWithExtension(stem, extension))
            return path;
        SetError(error, "No resource '" + file + "'.");
        return std::nullopt;
    }
    // Exact spellings first: a letter-case search reads the folder, and most names hit here.
    for (const KnownExtension& known : kKnownExtensions)
        if (fits(known.extension))
            if (auto path = IsFile(PathWith(stem, known.extension)))
                return path;
    // Then the letter-case search, over the folder once for every kind that fits.
    auto rankOf = [&](std::string_view lower) {
        // The table index serves as the rank: with "Theme.TXT" (2) and "Theme.JSON" (6) in the
        // folder, the text file is chosen.
        for (std::size_t i = 0; i < kKnownExtensions.size(); ++i)
            if (kKnownExtensions[i].extension == lower)
                return fits(lower) ? static_cast<int>(i) : -1;
        return -1;
    };
    // Reached only when no exact spelling exists, so an exact "Theme.json" beats "Theme.TXT"
    // although txt stands earlier in the table.
    if (auto path = FindIgnoringCase(stem, rankOf))
        return path;
    SetError(error, "No resource '" + std::string(shortName) + "' of type " + AssetTypeName(type) + ".");
    return std::nullopt;
}

std::optional<std::filesystem::path> BuiltinResources::FindWithExtension(const std::filesystem::path& stem,
                                                                         std::string_view extension)
{
    if (auto exact = IsFile(PathWith(stem, extension)))
        return exact;
    const std::string wanted = Lower(extension);
    // Every match has rank 0, which leaves the choice between several spellings to the path order.
    return FindIgnoringCase(stem, [&](std::string_view lower) { return lower == wanted ? 0 : -1; });
}

std::shared_ptr<Asset> BuiltinResources::Load(std::string_view shortName, AssetType type,
                                              std::string_view askedExtension, std::string* error)
{
    auto path = Resolve(shortName, type, askedExtension, error);
    if (!path)
        return nullptr;
    // The file's own extension decides the form (a ".bytes" file is handed over as bytes).
    std::string extension = Lower(path->extension().string().substr(1));
    // The asset carries the short name as asked for, without the extension, so "Theme.txt" and
    // "Theme.json" both give an asset named "Theme".
    std::string name(shortName);
    // Audio and picture assets are handed the path instead of the contents, so they return before
    // the text read below.
    if (TypeOfExtension(extension) == AssetType::Audio)
        return std::make_shared<AudioClipAsset>(name, path->string());
    if (TypeOfExtension(extension) == AssetType::Picture)
        return std::make_shared<PictureAsset>(name, path->string());
    auto contents = FileSystem::ReadAllText(*path);
    if (!contents)
    {
        SetError(error, "Could not read '" + path->string() + "'.");
        return nullptr;
    }
    switch (TypeOfExtension(extension))
    {
        case AssetType::Text:
            return std::make_shared<TextAsset>(name, std::move(*contents), extension == "bytes");
        case AssetType::ObjectTemplate:
        case AssetType::Scene:
        {
            // The last argument turns exceptions off: malformed text yields a discarded value,
            // which the next check catches. Valid JSON that is not an object, such as "[1]", is
            // refused there too.
            auto json = std::make_unique<nlohmann::json>(nlohmann::json::parse(*contents, nullptr, false));
            if (json->is_discarded() || !json->is_object())
            {
                SetError(error, "'" + path->string() + "' is not a JSON object.");
                return nullptr;
            }
            // Scenes and templates share the parsing and differ only in the class that takes
            // ownership of the JSON.
            if (extension == "scene")
                return std::make_shared<SceneAsset>(name, std::move(json));
            return std::make_shared<ObjectTemplateAsset>(name, std::move(json));
        }
        case AssetType::Material:
        {
            auto json = nlohmann::json::parse(*contents, nullptr, false);
            std::string why;
            // FromJson runs only on parsed JSON. If it fails, its reason in why goes into the
            // message; for unparsed text why stays empty and "not JSON" is used.
            auto material = json.is_discarded() ? std::nullopt : Material::FromJson(json, &why);
            if (!material)
            {
                SetError(error, "'" + path->string() + "' is not a material: " +
                                    (json.is_discarded() ? std::string("not JSON") : why) + ".");
                return nullptr;
            }
            return std::make_shared<MaterialAsset>(name, std::make_shared<Material>(std::move(*material)));
        }
        case AssetType::Audio:
        case AssetType::Picture:
        case AssetType::Any:
            break;
    }
    // Reached for a file whose extension is not in the table, for example one asked for as "dat"
    // with type Any.
    SetError(error, "'" + path->string() + "' is of no known asset type.");
    return nullptr;
}

}  // namespace Engine
