#include "data/ConfigFormat.h"

#include <set>

#include "data/DataCodec.h"

namespace Mirova::ConfigFormat
{
namespace
{
std::string_view Trim(std::string_view text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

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
    entry.stringValue = std::move(value);
    return entry;
}

bool ParseText(std::string_view text, std::vector<Framework::ConfigEntry>& entries, std::string& error)
{
    std::vector<Framework::ConfigEntry> parsed;
    std::set<std::string, std::less<>> names;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size())
    {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos
                    ? text.size()
                    : end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> columns;
        std::size_t from = 0;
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
        if (!AddUnique(parsed, names, std::string(columns[2]), std::string(columns[3]), error))
            return false;
    }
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
    std::size_t start = 0;
    bool header = true;
    while (start < text.size())
    {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos
                    ? text.size()
                    : end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        if (header)
        {
            header = false;
            continue;
        }
        line = Trim(line);
        std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            continue;
        std::size_t secondBar = line.find('|', bar + 1);
        std::string_view keyText = line.substr(0, bar);
        std::string_view valueText =
            line.substr(bar + 1, secondBar == std::string_view::npos ? std::string_view::npos : secondBar - bar - 1);
        int key = 0;
        if (!DataCodec::ParseInt(keyText, key))
            key = 0;
        if (key <= 0)
            continue;
        std::string value(Trim(valueText));
        for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1))
            value.replace(at, 2, "\n");
        std::string keyString = std::to_string(key);
        if (!keys.insert(keyString).second)
        {
            error = "the dictionary defines key '" + keyString + "' twice";
            return false;
        }
        parsed.emplace_back(std::move(keyString), std::move(value));
    }
    entries = std::move(parsed);
    return true;
}

}  // namespace Mirova::ConfigFormat
