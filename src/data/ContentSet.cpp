/*
 * Builds a ContentSet from a resource tree in four passes: tables, GlobalConfig, one dictionary
 * per language, then the asset table. Each pass reads its file as text and hands it to a parser,
 * and the results go into the set. A missing or rejected file adds a line to the caller's problems
 * list and the next file is still tried, so one run can report several faults. The set is returned
 * either way, so callers must look at problems to learn whether it is complete.
 */
#include "data/ContentSet.h"

#include <pugixml.hpp>

#include "data/ConfigFormat.h"
#include "data/DataTableFormat.h"
#include "platform/engine/FileSystem.h"
#include "platform/framework/Language.h"

namespace Mirova
{
namespace
{
// Each name serves as part of a file name and as the key in Dictionaries: "English" reads
// Localization/uiText_English.csv. Adding a name here makes its file required.
constexpr const char* kLanguages[] = {"English", "Japanese",   "German", "PortuguesePortugal", "Spanish", "Indonesian",
                                      "Russian", "Thai",       "Korean", "French",             "Vietnamese"};
}

ContentSet ContentSet::Read(const std::filesystem::path& root, std::vector<std::string>& problems)
{
    ContentSet set;
    // The lambda runs once per row type, so the return inside it skips only the current table.
    ForEachTableRowType([&]<class Row>() {
        std::filesystem::path bytes = root / "DataTables" / (std::string(Row::kTableName) + ".bytes");
        std::filesystem::path text = root / "DataTables" / (std::string(Row::kTableName) + ".txt");
        // The .bytes file wins whenever it exists. If it then can't be read or parsed, the .txt
        // file is not tried in its place.
        bool binary = Engine::FileSystem::Exists(bytes);
        auto contents = Engine::FileSystem::ReadAllText(binary ? bytes : text);
        if (!contents)
        {
            problems.push_back(std::string("table ") + Row::kTableName + ": no DataTables/" + Row::kTableName +
                               ".bytes or .txt");
            return;
        }
        std::string error;
        std::vector<Row>& rows = set.Rows<Row>();
        bool ok = binary ? DataTableFormat::ParseBinary(DataTableFormat::AsBytes(*contents), rows, error)
                         : DataTableFormat::ParseText(*contents, rows, error);
        if (!ok)
            problems.push_back(std::string("table ") + Row::kTableName + ": " + error);
    });

    if (auto config = Engine::FileSystem::ReadAllText(root / "Configs/GlobalConfig.csv"))
    {
        std::vector<Framework::ConfigEntry> entries;
        std::string error;
        if (ConfigFormat::ParseText(*config, entries, error))
            for (auto& e : entries)
                set.Config[e.name] = e;
        else
            problems.push_back("Configs/GlobalConfig.csv: " + error);
    }
    else
    {
        problems.push_back("Configs/GlobalConfig.csv is missing");
    }

    for (const char* language : kLanguages)
    {
        std::string file = std::string("Localization/uiText_") + language + ".csv";
        auto text = Engine::FileSystem::ReadAllText(root / file);
        if (!text)
        {
            problems.push_back(file + " is missing");
            continue;
        }
        std::vector<std::pair<std::string, std::string>> entries;
        std::string error;
        if (!ConfigFormat::ParseDictionary(*text, entries, error))
        {
            problems.push_back(file + ": " + error);
            continue;
        }
        // The language gets its map only after its file has parsed, so a language absent from
        // Dictionaries had a missing or rejected file.
        auto& dictionary = set.Dictionaries[language];
        for (auto& [key, value] : entries)
            dictionary[key] = value;
    }

    if (auto xml = Engine::FileSystem::ReadAllText(root / "Configs/AssetTable.xml"))
    {
        pugi::xml_document document;
        pugi::xml_node holder;
        // When the load fails or the element is absent, holder stays a null node. pugixml gives a
        // null node no children, so the loop below simply does not run.
        if (document.load_string(xml->c_str()))
            holder = document.child("AssetTable").first_child();
        if (!holder)
            problems.push_back("Configs/AssetTable.xml: no AssetTable rows");
        for (pugi::xml_node info : holder.children("AssetInfo"))
        {
            std::string id = info.attribute("AID").value();
            std::string rpa = info.attribute("RPA").value();
            std::string ext = info.attribute("EXT").value();
            // The dot is added only with an extension: "UI", "Main" and "prefab" give
            // "UI/Main.prefab", and an empty EXT gives "UI/Main".
            std::string path = rpa + "/" + info.attribute("NWE").value() + (ext.empty() ? "" : "." + ext);
            int value = 0;
            // Converting back to text rejects spellings that ParseInt accepts, such as "007" or
            // "+7", so an id has one written form. A missing AID reads as empty text and is
            // reported here too.
            if (!DataCodec::ParseInt(id, value) || std::to_string(value) != id)
                problems.push_back("Configs/AssetTable.xml: AID '" + id + "' is not an asset id");
            else if (!set.Assets.emplace(value, path).second)
                problems.push_back("Configs/AssetTable.xml: asset id " + id + " is listed twice");
        }
    }
    else
    {
        problems.push_back("Configs/AssetTable.xml is missing");
    }
    return set;
}

}  // namespace Mirova
