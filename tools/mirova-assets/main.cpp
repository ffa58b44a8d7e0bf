// mirova-assets: builds the asset table (Configs/AssetTable.xml) from the ids in the content's
// file names ("<notes>#<id>.<ext>"), or checks a hand-written table against the files.
// Uses the game's AssetFileInfo/AssetInfo rules, pugixml for the XML and SHA-1 for the GUIDs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/engine/BuiltinResources.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "resources/AssetFileInfo.h"
#include "resources/AssetInfo.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "util/CryptoUtils.h"

namespace fs = std::filesystem;
using namespace Mirova;

namespace
{

// "Assets/GameMain/Resources" followed by the folder below it, if any.
std::string ProjectFolder(const std::string& resourceDir)
{
    std::string root(AssetTable::RESOURCE_ASSETS_PATH);
    root.pop_back();  // no trailing "/"
    return resourceDir.empty() ? root : root + "/" + resourceDir;
}

// A project path as a path below the content folder.
std::string InsideResources(const std::string& projectPath)
{
    std::string_view prefix = AssetTable::RESOURCE_ASSETS_PATH;
    return projectPath.starts_with(prefix) ? projectPath.substr(prefix.size()) : projectPath;
}

// Whether the row's file is there as the game's resolver finds it: the table names extensions
// by their lower-case kind, the file may spell its extension otherwise ("Click#3.WAV").
bool NamesAFile(const fs::path& contentDir, const AssetInfo& info)
{
    const fs::path stem = contentDir / InsideResources(info.ResourcePath());
    if (info.Extension().empty())
        return Engine::FileSystem::Exists(stem);
    return Engine::BuiltinResources::FindWithExtension(stem, info.Extension()).has_value();
}

using Provider = AssetTableXMLProvider;

constexpr std::string_view kUsage =
    "usage: mirova-assets table CONTENT_DIR OUT_XML   write the asset table of the ids in file names\n"
    "       mirova-assets check CONTENT_DIR XML [--allow-missing]\n"
    "                                                 check that every row of a table names a file\n";

// The element that holds the rows; the game reads whichever element comes first.
constexpr const char* kHolderTag = "AssetInfos";

struct Problems
{
    std::vector<std::string> errors;

    void Add(std::string message) { errors.push_back(std::move(message)); }
    // Prints every error; answers the exit code.
    int Report() const
    {
        for (const std::string& error : errors)
            std::fprintf(stderr, "error: %s\n", error.c_str());
        return errors.empty() ? 0 : 1;
    }
};

struct Row
{
    AssetFileInfo file;
    std::string relativePath;
};

// pugixml takes C strings; every name passed here is a TAG_ literal, terminated.
std::string Attr(const pugi::xml_node& node, std::string_view name)
{
    return node.attribute(name.data()).value();
}

// Every regular file below the folder, as paths relative to it with "/" separators, sorted so
// messages come out in the same order on every machine. Dot files and folders are skipped.
std::vector<std::string> ContentFiles(const fs::path& contentDir, Problems& problems)
{
    std::vector<std::string> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(contentDir, ec);
    if (ec)
        problems.Add(
            fmt::format("cannot read the content folder '{}': {}", contentDir.string(), ec.message()));
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->path().filename().string().starts_with('.'))
        {
            if (it->is_directory(ec))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec))
            files.push_back(it->path().lexically_relative(contentDir).generic_string());
    }
    if (ec)
        problems.Add(fmt::format("walking '{}' failed: {}", contentDir.string(), ec.message()));
    std::sort(files.begin(), files.end());
    return files;
}

// The files that carry an id, by id; duplicates and ids that do not read as integers are errors.
std::map<int, Row> CollectAssets(const fs::path& contentDir, Problems& problems)
{
    std::map<int, Row> rows;
    for (const std::string& relative : ContentFiles(contentDir, problems))
    {
        AssetFileInfo file(std::string(AssetTable::RESOURCE_ASSETS_PATH) + relative);
        if (!file.HasIdMark() || file.IsMeta())
            continue;
        if (!file.HasAssetID())
        {
            problems.Add(
                fmt::format("'{}': the text after '#' in the name must be an asset id "
                            "(a decimal integer, digits only)",
                            relative));
            continue;
        }
        if (file.Extension() == AssetExtension::none && !file.ExtensionText().empty())
            std::fprintf(stderr,
                         "warning: '%s': '.%s' is not an asset file kind; the table names the file "
                         "without its extension\n",
                         relative.c_str(), file.ExtensionText().c_str());
        const int id = file.AssetID();
        if (const auto existing = rows.find(id); existing != rows.end())
        {
            problems.Add(fmt::format("asset id {} is used by both '{}' and '{}'", id,
                                     existing->second.relativePath, relative));
            continue;
        }
        rows.emplace(id, Row{file, relative});
    }
    return rows;
}

std::string TableXml(const std::map<int, Row>& rows)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node holder = document.append_child(Provider::TAG_ASSET_TABLE.data()).append_child(kHolderTag);
    for (const auto& [id, row] : rows)
    {
        const AssetFileInfo& file = row.file;
        // Stable across builds and machines: derived from the project path alone.
        const std::string guid = CryptoUtils::Sha1(file.Path()).substr(0, 32);
        pugi::xml_node node = holder.append_child(Provider::TAG_ASSET_INFO.data());
        const std::pair<std::string_view, std::string> attributes[] = {
            {Provider::TAG_ASSET_ID, std::to_string(id)},
            {Provider::TAG_NAME_WITHOUT_EXT, file.NameWithoutExtension()},
            {Provider::TAG_GUID, guid},
            {Provider::TAG_BUNDLE_NAME, file.GroupBundleName()},
            // The project path's folder: what the resource service loads starts with "Assets/".
            {Provider::TAG_RESOURCE_PATH, ProjectFolder(file.ResourceDir())},
            {Provider::TAG_EXTENSION, file.Extension() == AssetExtension::none
                                          ? std::string()
                                          : std::string(AssetExtensionName(file.Extension()))},
        };
        for (const auto& [name, value] : attributes)
            node.append_attribute(name.data()) = value.c_str();
    }
    struct StringWriter : pugi::xml_writer
    {
        std::string text;
        void write(const void* data, size_t size) override
        {
            text.append(static_cast<const char*>(data), size);
        }
    } writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.text;
}

int WriteTable(const fs::path& contentDir, const fs::path& outXml)
{
    Problems problems;
    if (!Engine::FileSystem::IsDirectory(contentDir))
        problems.Add(fmt::format("'{}' is not a folder", contentDir.string()));
    const std::map<int, Row> rows =
        problems.errors.empty() ? CollectAssets(contentDir, problems) : std::map<int, Row>();
    if (problems.errors.empty())
    {
        const fs::path folder = outXml.parent_path();
        if (!folder.empty() && !Engine::FileSystem::CreateDirectories(folder))
            problems.Add(fmt::format("cannot create the folder '{}'", folder.string()));
        else if (!Engine::FileSystem::WriteAtomic(outXml, TableXml(rows), false))
            problems.Add(fmt::format("cannot write '{}'", outXml.string()));
    }
    if (!problems.errors.empty())
    {
        // A table from an earlier build would no longer match the content: never leave it behind.
        std::error_code ec;
        fs::remove(outXml, ec);
        return problems.Report();
    }
    std::printf("mirova-assets: %zu assets in %s\n", rows.size(), outXml.string().c_str());
    return 0;
}

// With `allowMissing`, rows whose file is not authored yet are counted, not errors: the table
// is the id plan and may run ahead of the art and templates.
int CheckTable(const fs::path& contentDir, const fs::path& xmlPath, bool allowMissing)
{
    int missing = 0;
    Problems problems;
    const std::optional<std::string> text = Engine::FileSystem::ReadAllText(xmlPath);
    if (!text)
    {
        problems.Add(fmt::format("cannot read '{}'", xmlPath.string()));
        return problems.Report();
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed)
        problems.Add(fmt::format("'{}' is not XML: {} at byte {}", xmlPath.string(), parsed.description(),
                                 parsed.offset));
    const pugi::xml_node root = document.child(Provider::TAG_ASSET_TABLE.data());
    const pugi::xml_node holder =
        root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (parsed && !holder)
        problems.Add(fmt::format("'{}' needs a root '{}' whose first element holds the '{}' rows",
                                 xmlPath.string(), Provider::TAG_ASSET_TABLE, Provider::TAG_ASSET_INFO));

    std::map<std::string, int> lineOfId;
    int index = 0;
    for (const pugi::xml_node& node : holder.children(Provider::TAG_ASSET_INFO.data()))
    {
        ++index;
        const std::string idText = Attr(node, Provider::TAG_ASSET_ID);
        const int id = AssetFileInfo::ParseAssetID(idText);
        if (id == AssetFileInfo::NoAssetID || std::to_string(id) != idText)
        {
            problems.Add(fmt::format("row {}: {}=\"{}\" is not an asset id the game can ask for", index,
                                     Provider::TAG_ASSET_ID, idText));
            continue;
        }
        if (const auto [first, added] = lineOfId.emplace(idText, index); !added)
            problems.Add(fmt::format("row {}: asset id {} repeats row {}; the game only sees the first",
                                     index, idText, first->second));
        const AssetInfo info(id, Attr(node, Provider::TAG_GUID), Attr(node, Provider::TAG_NAME_WITHOUT_EXT),
                             Attr(node, Provider::TAG_BUNDLE_NAME), Attr(node, Provider::TAG_RESOURCE_PATH),
                             Attr(node, Provider::TAG_EXTENSION));
        if (!NamesAFile(contentDir, info))
        {
            if (allowMissing)
            {
                ++missing;
                continue;
            }
            problems.Add(fmt::format("row {}: asset {} names '{}', which is not in '{}'", index, idText,
                                     info.ProjectPath(), contentDir.string()));
        }
    }
    if (problems.errors.empty() && missing == 0)
        std::printf("mirova-assets: %d assets in %s all name files\n", index, xmlPath.string().c_str());
    else if (problems.errors.empty())
        std::printf("mirova-assets: %d assets in %s; %d of them have no file yet\n", index, xmlPath.string().c_str(),
                    missing);
    return problems.Report();
}

}  // namespace

int main(int argc, char** argv)
{
    // The engine's file helpers report through the log; a tool shows those lines on stderr.
    Engine::Log::Subscribe(
        [](const Engine::LogLine& line)
        {
            if (line.level != Engine::LogLevel::Info)
                std::fprintf(stderr, "%s: %.*s\n", Engine::LogLevelName(line.level),
                             static_cast<int>(line.text.size()), line.text.data());
        });
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "table")
        return WriteTable(fs::path(args[1]), fs::path(args[2]));
    if (args.size() == 3 && args[0] == "check")
        return CheckTable(fs::path(args[1]), fs::path(args[2]), false);
    if (args.size() == 4 && args[0] == "check" && args[3] == "--allow-missing")
        return CheckTable(fs::path(args[1]), fs::path(args[2]), true);
    std::fputs(kUsage.data(), stderr);
    return 2;
}
