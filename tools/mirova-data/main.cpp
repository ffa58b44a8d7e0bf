// mirova-data: the content author's tool for tables, configuration and dictionaries.
//   mirova-data compile IN.txt OUT.bytes --table NAME
//   mirova-data dump --table NAME FILE        (text or binary by extension)
//   mirova-data config FILE                   (.csv text or .bytes binary)
//   mirova-data dict FILE
//   mirova-data check RESOURCE_ROOT
//   mirova-data characters BODYPARTS.txt BASE.json OUTDIR   (writes the character templates)
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/CharacterTemplates.h"
#include "data/ContentCheck.h"
#include "data/ConfigFormat.h"
#include "data/DataRowJson.h"
#include "data/DataRowTypes.h"
#include "data/DataTableFormat.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace
{
using namespace Mirova;

// Exit status 2 marks a command line that fits no command; Fail gives 1 for work that was tried
// and did not succeed.
int Usage()
{
    std::fprintf(stderr,
                 "usage: mirova-data compile IN.txt OUT.bytes --table NAME\n"
                 "       mirova-data dump --table NAME FILE\n"
                 "       mirova-data config FILE\n"
                 "       mirova-data dict FILE\n"
                 "       mirova-data check RESOURCE_ROOT\n"
                 "       mirova-data characters BODYPARTS.txt BASE.json OUTDIR\n");
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 1;
}

// The length test must come first: the sizes are unsigned, so a text shorter than the suffix would
// make the subtraction wrap to a huge offset.
bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Runs `action.template operator()<Row>()` for the row type of table `name`; false if none.
template <class Action>
bool WithTable(const std::string& name, Action&& action)
{
    // Set at the first match so that the action runs at most once, even if a later row type had
    // the same table name.
    bool found = false;
    auto visit = [&]<class Row>() {
        if (!found && name == Row::kTableName)
        {
            found = true;
            action.template operator()<Row>();
        }
    };
    ForEachTableRowType(visit);
    // DRPath gets its own try once the list has given no match, so its table name is accepted too.
    if (!found)
        visit.template operator()<DRPath>();
    return found;
}

template <class Row>
bool ReadRows(const std::string& path, std::vector<Row>& rows, std::string& error)
{
    // The extension alone picks the parser: a path ending in exactly ".bytes" is read as binary,
    // and any other ending, also ".BYTES", as text. On false the reason is in error.
    auto contents = Engine::FileSystem::ReadAllText(path);
    if (!contents)
    {
        error = "cannot read '" + path + "'";
        return false;
    }
    if (EndsWith(path, ".bytes"))
        return DataTableFormat::ParseBinary(DataTableFormat::AsBytes(*contents), rows, error);
    return DataTableFormat::ParseText(*contents, rows, error);
}

int Compile(const std::string& in, const std::string& out, const std::string& table)
{
    // The action's own return value is not passed back by WithTable, so the lambda leaves its exit
    // status here; it stays 0 unless a step fails. Nothing is written before the whole input has
    // parsed.
    int rc = 0;
    bool known = WithTable(table, [&]<class Row>() {
        std::vector<Row> rows;
        std::string error;
        if (!ReadRows(in, rows, error))
        {
            rc = Fail(in + ": " + error);
            return;
        }
        // "Theme.bytes" alone means the current folder: there is nothing to create.
        const std::filesystem::path folder = std::filesystem::path(out).parent_path();
        if (!folder.empty() && !Engine::FileSystem::CreateDirectories(folder))
            rc = Fail("cannot create the folder '" + folder.string() + "'");
        else if (!Engine::FileSystem::WriteAtomic(out, DataTableFormat::WriteBinary(rows), false))
            rc = Fail("cannot write '" + out + "'");
    });
    return known ? rc : Fail("no table is named '" + table + "'");
}

int Dump(const std::string& table, const std::string& file)
{
    // Works as in Compile: the lambda reports through rc, and an unknown table name is told apart
    // by WithTable's false.
    int rc = 0;
    bool known = WithTable(table, [&]<class Row>() {
        std::vector<Row> rows;
        std::string error;
        if (!ReadRows(file, rows, error))
        {
            rc = Fail(file + ": " + error);
            return;
        }
        std::printf("%s\n", RowsToJson(rows).dump(2).c_str());
    });
    return known ? rc : Fail("no table is named '" + table + "'");
}

int Config(const std::string& file)
{
    auto contents = Engine::FileSystem::ReadAllText(file);
    if (!contents)
        return Fail("cannot read '" + file + "'");
    std::vector<Framework::ConfigEntry> entries;
    std::string error;
    bool ok = EndsWith(file, ".bytes")
                  ? ConfigFormat::ParseBinary(DataTableFormat::AsBytes(*contents), entries, error)
                  : ConfigFormat::ParseText(*contents, entries, error);
    if (!ok)
        return Fail(file + ": " + error);
    // Made an object at once, since a default JSON value would print a file without entries as
    // null and not as {}. The ordered kind keeps the entries in file order.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // All four typed values of an entry are shown side by side. A name that comes twice keeps its
    // first place in the output but shows the values of its last entry.
    for (const auto& e : entries)
        out[e.name] = {{"bool", e.boolValue}, {"int", e.intValue}, {"float", e.floatValue}, {"string", e.stringValue}};
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
}

int Dict(const std::string& file)
{
    auto contents = Engine::FileSystem::ReadAllText(file);
    if (!contents)
        return Fail("cannot read '" + file + "'");
    // Tested after the read, so a path that cannot be read is reported as such whatever its
    // extension.
    if (EndsWith(file, ".bytes"))
        return Fail(file + ": a dictionary is read from its text form only");
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    if (!ConfigFormat::ParseDictionary(*contents, entries, error))
        return Fail(file + ": " + error);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // As in Config, a repeated key keeps its first place and takes the last text.
    for (const auto& [key, text] : entries)
        out[key] = text;
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
}
int Characters(const std::string& table, const std::string& base, const std::string& outDir)
{
    std::vector<std::string> warnings;
    // Warnings are printed but leave the exit status at 0; a single problem is enough to make it 1
    // and to hold back the closing message.
    std::vector<std::string> problems = CharacterTemplates::Generate(table, base, outDir, warnings);
    for (const std::string& w : warnings)
        std::fprintf(stderr, "warning: %s\n", w.c_str());
    for (const std::string& p : problems)
        std::fprintf(stderr, "error: %s\n", p.c_str());
    if (problems.empty())
        std::printf("mirova-data: character templates written to %s\n", outDir.c_str());
    return problems.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv)
{
    // Subscribed before any command runs, so that what the commands log as more than Info reaches
    // stderr while stdout carries just the result. The text is printed by its length because it is
    // not taken to end in a null character.
    Engine::Log::Subscribe([](const Engine::LogLine& line) {
        if (line.level != Engine::LogLevel::Info)
            std::fprintf(stderr, "%s: %.*s\n", Engine::LogLevelName(line.level), static_cast<int>(line.text.size()),
                         line.text.data());
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    const std::string& command = args[0];
    // Looks for the option from index `from` on; the bound i + 1 keeps the value after it inside
    // the list. For compile there are five arguments and the search starts at 3, so "--table" has
    // to be args[3] and the name args[4]. An empty result means the option is absent.
    auto tableOption = [&](std::size_t from) -> std::string {
        for (std::size_t i = from; i + 1 < args.size(); ++i)
            if (args[i] == "--table")
                return args[i + 1];
        return {};
    };
    if (command == "compile" && args.size() == 5 && !tableOption(3).empty())
        return Compile(args[1], args[2], tableOption(3));
    // Here the option has a fixed place, before the file.
    if (command == "dump" && args.size() == 4 && args[1] == "--table")
        return Dump(args[2], args[3]);
    if (command == "config" && args.size() == 2)
        return Config(args[1]);
    if (command == "dict" && args.size() == 2)
        return Dict(args[1]);
    if (command == "check" && args.size() == 2)
    {
        std::vector<std::string> notes;
        // Problems are this command's result, so they go to stdout like the notes; one or more of
        // them turns the exit status to 1.
        std::vector<std::string> problems = ContentCheck::Run(args[1], &notes);
        for (const std::string& n : notes)
            std::printf("note: %s\n", n.c_str());
        for (const std::string& p : problems)
            std::printf("%s\n", p.c_str());
        if (problems.empty())
            std::printf("mirova-data: the content set at %s is sound\n", args[1].c_str());
        return problems.empty() ? 0 : 1;
    }
    if (command == "characters" && args.size() == 4)
        return Characters(args[1], args[2], args[3]);
    // Also reached by a known command with the wrong number of arguments.
    return Usage();
}
