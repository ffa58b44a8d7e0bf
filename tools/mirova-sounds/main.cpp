// mirova-sounds: writes a sound for every row of the sound table into the resource tree, at the
// path its asset-table row names. A sound authored in the content folder at that path is kept;
// every other one is synthesised from its asset name (SoundRecipes.h), the same bytes each run.
//   mirova-sounds CONTENT_DIR OUT_ROOT [--verbose]
// Reads CONTENT_DIR/DataTables/Sound.txt and CONTENT_DIR/Configs/AssetTable.xml.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "SoundRecipes.h"
#include "Synth.h"
#include "data/DataTableFormat.h"
#include "data/rows/DRSound.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "resources/AssetInfo.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"

namespace fs = std::filesystem;
using namespace Mirova;

namespace
{
using Provider = AssetTableXMLProvider;

constexpr std::string_view kUsage = "usage: mirova-sounds CONTENT_DIR OUT_ROOT [--verbose]\n";

// Returns the exit status so that callers can report and leave in one statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 1;
}

// Leaves the exit status alone: Run warns about a sound and moves on, and can still return 0.
void Warn(const std::string& message)
{
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

// The name must be null-terminated, because pugixml takes a C string; the callers pass the
// provider's tag constants. A missing attribute reads as an empty string.
std::string Attr(const pugi::xml_node& node, std::string_view name)
{
    return node.attribute(name.data()).value();
}

// The asset table's rows by id; none when the file cannot be read as the table.
std::optional<std::map<int, AssetInfo>> ReadAssetTable(const fs::path& file, std::string& error)
{
    auto text = Engine::FileSystem::ReadAllText(file);
    if (!text)
    {
        error = "cannot read '" + file.string() + "'";
        return std::nullopt;
    }
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size()))
    {
        error = "'" + file.string() + "' is not XML";
        return std::nullopt;
    }
    std::map<int, AssetInfo> rows;
    // Rows are looked for under the table's first child, whatever that is called. If the table
    // element is missing, pugixml hands back an empty node and the result is an empty map rather
    // than an error.
    const pugi::xml_node holder = document.child(Provider::TAG_ASSET_TABLE.data()).first_child();
    for (const pugi::xml_node& node : holder.children(Provider::TAG_ASSET_INFO.data()))
    {
        int id = 0;
        if (!DataCodec::ParseInt(Attr(node, Provider::TAG_ASSET_ID), id))
            continue;  // the content check reports malformed rows
        // Keeps the first row when an id appears twice, since emplace does not overwrite.
        rows.emplace(id,
                     AssetInfo(id, Attr(node, Provider::TAG_GUID), Attr(node, Provider::TAG_NAME_WITHOUT_EXT),
                               Attr(node, Provider::TAG_BUNDLE_NAME), Attr(node, Provider::TAG_RESOURCE_PATH),
                               std::string_view(Attr(node, Provider::TAG_EXTENSION))));
    }
    return rows;
}

// The asset's place below the resource root, or none when its path would lead outside it.
std::optional<fs::path> InsideTree(const AssetInfo& info)
{
    std::string_view path = info.ProjectPath();
    if (!path.starts_with(AssetTable::RESOURCE_ASSETS_PATH))
        return std::nullopt;
    // Normalising first folds inner steps back: "a/../b" becomes "b", while "a/../../b" becomes
    // "../b".
    fs::path relative =
        fs::path(std::string(path.substr(AssetTable::RESOURCE_ASSETS_PATH.size()))).lexically_normal();
    // After normalising, any climb out of the tree is left at the front, so testing the first
    // component is enough. The empty test has to come before begin() is read.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    return relative;
}

// Both tables are loaded before the loop, so a failure to read either ends the run with nothing
// written. Inside the loop, problems with a single asset warn and skip it, but a failed write
// stops the run.
int Run(const fs::path& contentDir, const fs::path& outRoot, bool verbose)
{
    const fs::path tablePath = contentDir / "DataTables/Sound.txt";
    auto tableText = Engine::FileSystem::ReadAllText(tablePath);
    if (!tableText)
        return Fail("cannot read '" + tablePath.string() + "'");
    std::vector<DRSound> sounds;
    std::string error;
    if (!DataTableFormat::ParseText(*tableText, sounds, error))
        return Fail(tablePath.string() + ": " + error);
    auto assets = ReadAssetTable(contentDir / "Configs/AssetTable.xml", error);
    if (!assets)
        return Fail(error);

    int written = 0, authored = 0;
    std::uintmax_t bytes = 0;
    std::set<int> done;
    for (const DRSound& sound : sounds)
    {
        // Several sounds may share an asset. Marking it before the other checks means it is
        // written, counted or warned about once, on behalf of the first sound that uses it.
        if (!done.insert(sound.AssetId).second)
            continue;
        auto asset = assets->find(sound.AssetId);
        if (asset == assets->end())
        {
            Warn(fmt::format("Sound {}: asset {} has no asset-table row; nothing written", sound.Id(),
                             sound.AssetId));
            continue;
        }
        const AssetInfo& info = asset->second;
        const std::optional<fs::path> relative = InsideTree(info);
        if (!relative)
        {
            Warn(fmt::format("Sound {}: asset {} names '{}', which is not below '{}'; nothing written",
                             sound.Id(), sound.AssetId, info.ProjectPath(),
                             AssetTable::RESOURCE_ASSETS_PATH));
            continue;
        }
        // Tested before the extension, so an authored file in another format is kept without a
        // warning. The same relative path serves both trees: looked up under the content folder
        // here, written under the output root below.
        if (Engine::FileSystem::Exists(contentDir / *relative))
        {
            ++authored;
            continue;
        }
        if (info.ExtensionType() != AssetExtension::wav)
        {
            Warn(fmt::format("Sound {}: asset {} is a .{} file, and only WAV is synthesised; nothing written",
                             sound.Id(), sound.AssetId, info.Extension()));
            continue;
        }
        // "music_beach#31001" -> "music_beach"
        const std::string& fileName = info.NameWithoutExtension();
        // With no '#' in the name, find returns npos and substr keeps all of it. Names that differ
        // just after the '#' therefore share a recipe and its samples.
        const std::string name = fileName.substr(0, fileName.find('#'));
        MirovaSounds::Rendered rendered = MirovaSounds::Render(name);
        // The fallback sound is still encoded and written; the warning carries its recipe text.
        if (!rendered.known)
            Warn(fmt::format("Sound {}: no recipe for '{}'; {}", sound.Id(), name, rendered.recipe));
        const std::string wav = MirovaSounds::EncodeWav(rendered.track);
        const fs::path target = outRoot / *relative;
        // The folder has to exist before the write, and || skips the write when creating it fails.
        // Files written earlier in the run stay in place.
        if (!Engine::FileSystem::CreateDirectories(target.parent_path()) ||
            !Engine::FileSystem::WriteAtomic(target, wav, false))
            return Fail("cannot write '" + target.string() + "'");
        ++written;
        bytes += wav.size();
        if (verbose)
            std::printf("%s  %.2f s  %zu bytes  (%s)\n", relative->generic_string().c_str(),
                        rendered.track.Seconds(), wav.size(), rendered.recipe.c_str());
    }
    // The temporary string made by fmt::format lives until the end of this full statement, so its
    // c_str() stays valid during the printf call. Moving it to a separate pointer variable would
    // leave that pointer dangling.
    std::printf("mirova-sounds: %d sounds written to %s (%.1f MB)%s\n", written, outRoot.string().c_str(),
                static_cast<double>(bytes) / (1024.0 * 1024.0),
                authored ? fmt::format(", {} authored kept", authored).c_str() : "");
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    // Subscribed before Run so that log lines from the file and table code it calls can reach
    // stderr. Info lines are dropped; the explicit length prints the text without relying on a
    // terminating null.
    Engine::Log::Subscribe(
        [](const Engine::LogLine& line)
        {
            if (line.level != Engine::LogLevel::Info)
                std::fprintf(stderr, "%s: %.*s\n", Engine::LogLevelName(line.level),
                             static_cast<int>(line.text.size()), line.text.data());
        });
    // These views point into argv, which lasts for the whole run.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The flag is accepted in third place alone; any other shape prints the usage and exits with
    // 2, distinct from the 1 that Fail returns.
    if (args.size() == 2 || (args.size() == 3 && args[2] == "--verbose"))
        return Run(fs::path(args[0]), fs::path(args[1]), args.size() == 3);
    std::fputs(kUsage.data(), stderr);
    return 2;
}
