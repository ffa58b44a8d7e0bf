/*
 * Parses the global configuration from text or bytes, and a dictionary from text, into flat entry
 * lists. Both configuration parsers send their pairs through AddUnique, which refuses a repeated
 * name and has MakeEntry build the typed entry; the dictionary parser keeps its own key set. Each
 * parser collects into a local list and moves it into the caller's only at the end, so a failed
 * parse sets the error text and leaves the caller's entries as they were.
 */
#include "data/ConfigFormat.h"

#include <set>
#include <utility>

#include "data/DataCodec.h"

namespace Mirova::ConfigFormat
{
namespace
{
// The set gets a copy of the name, so the original is still whole for the error message or for the
// move into the entry.
bool AddUnique(std::vector<Framework::ConfigEntry>& entries, std::set<std::string, std::less<>>& names,
               std::string name, std::string value, std::string& error)
{
    if (!names.insert(name).second)
    {
        error = "the configuration defines '" + name + "' twice";
        return false;
    }
    entries.push_back(MakeEntry(std::move(name), std::move(value)));
    return true;
}
}  // namespace

Framework::ConfigEntry MakeEntry(std::string name, std::string value)
{
    Framework::ConfigEntry entry;
    entry.name = std::move(name);
    if (!DataCodec::ParseBool(value, entry.boolValue))
        entry.boolValue = false;
    if (!DataCodec::ParseInt(value, entry.intValue))
        entry.intValue = 0;
    if (!DataCodec::ParseFloat(value, entry.floatValue))
        entry.floatValue = 0;
    // The text is moved only now because the three parses above read it. A value such as "abc"
    // that fits no type keeps false, 0 and 0.0 beside its text.
    entry.stringValue = std::move(value);
    return entry;
}

bool ParseText(std::string_view text, std::vector<Framework::ConfigEntry>& entries, std::string& error)
{
    std::vector<Framework::ConfigEntry> parsed;
    std::set<std::string, std::less<>> names;
    int lineNumber = 0;
    text = DataCodec::WithoutByteOrderMark(text);
    bool ok = DataCodec::ForEachLine(text, [&](std::string_view line) {
        // Blank and "#" lines are counted too, which keeps the number in the error message in step
        // with the lines handed in.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            return true;
        std::vector<std::string_view> columns;
        std::size_t from = 0;
        // Cuts at every bar and keeps empty columns: "||Speed|5" gives "", "", "Speed" and "5". A
        // bar inside a value makes a fifth column and fails the line.
        while (true)
        {
            std::size_t bar = line.find('|', from);
            columns.push_back(line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
            if (bar == std::string_view::npos)
                break;
            from = bar + 1;
        }
        if (columns.size() != 4)
        {
            error = "configuration line " + std::to_string(lineNumber) + " has " + std::to_string(columns.size()) +
                    " columns, not 4";
            return false;
        }
        return AddUnique(parsed, names, std::string(columns[2]), std::string(columns[3]), error);
    });
    if (!ok)
        return false;
    entries = std::move(parsed);
    return true;
}

bool ParseBinary(std::span<const std::uint8_t> bytes, std::vector<Framework::ConfigEntry>& entries, std::string& error)
{
    std::vector<Framework::ConfigEntry> parsed;
    std::set<std::string, std::less<>> names;
    DataCodec::ByteReader reader(bytes);
    while (reader.Remaining() > 0)
    {
        std::string name, value;
        // Reading goes on until no bytes remain, so a name without its value counts as truncation,
        // not as the end.
        if (!reader.ReadString(name) || !reader.ReadString(value))
        {
            error = "the binary configuration is truncated at byte " + std::to_string(reader.Position());
            return false;
        }
        if (!AddUnique(parsed, names, std::move(name), std::move(value), error))
            return false;
    }
    entries = std::move(parsed);
    return true;
}

bool ParseDictionary(std::string_view text, std::vector<std::pair<std::string, std::string>>& entries,
                     std::string& error)
{
    std::vector<std::pair<std::string, std::string>> parsed;
    std::set<std::string, std::less<>> keys;
    bool header = true;
    text = DataCodec::WithoutByteOrderMark(text);
    bool ok = DataCodec::ForEachLine(text, [&](std::string_view line) {
        if (std::exchange(header, false))
            return true;
        line = DataCodec::Trim(line);
        std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            return true;
        std::size_t secondBar = line.find('|', bar + 1);
        std::string_view keyText = line.substr(0, bar);
        // A second bar ends the text and the rest is dropped: in "12|Hello|note" the bars are at 2
        // and 8, so 5 characters are taken from position 3.
        std::string_view valueText =
            line.substr(bar + 1, secondBar == std::string_view::npos ? std::string_view::npos : secondBar - bar - 1);
        int key = 0;
        // Unlike the configuration, a line without a positive number as key is skipped, not
        // treated as a fault.
        if (!DataCodec::ParseInt(keyText, key) || key <= 0)
            return true;
        std::string value(DataCodec::Trim(valueText));
        // Turns each written backslash-n pair into a real line break.
        for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1))
            value.replace(at, 2, "\n");
        // The key is rebuilt from the parsed number, so the duplicate test compares numbers, not
        // spellings.
        std::string keyString = std::to_string(key);
        if (!keys.insert(keyString).second)
        {
            error = "the dictionary defines key '" + keyString + "' twice";
            return false;
        }
        parsed.emplace_back(std::move(keyString), std::move(value));
        return true;
    });
    if (!ok)
        return false;
    entries = std::move(parsed);
    return true;
}

}  // namespace Mirova::ConfigFormat
