// The global configuration's text form (rows of exactly four "|" columns: ignored, ignored,
// name, value) and binary form (pool-string pairs name, value to the end of the file), and
// the dictionary's text form (a header line, then "key|text" lines).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/ConfigComponent.h"

namespace Mirova::ConfigFormat
{

// Each value parsed as bool, int and float (false, 0, 0.0 when it does not parse) and kept as
// text. A row of another column count or a repeated name fails the whole parse.
bool ParseText(std::string_view text, std::vector<Framework::ConfigEntry>& entries, std::string& error);
bool ParseBinary(std::span<const std::uint8_t> bytes, std::vector<Framework::ConfigEntry>& entries,
                 std::string& error);
Framework::ConfigEntry MakeEntry(std::string name, std::string value);

// Keys are positive integers stored as their decimal text; a repeated key fails the parse.
bool ParseDictionary(std::string_view text, std::vector<std::pair<std::string, std::string>>& entries,
                     std::string& error);

}  // namespace Mirova::ConfigFormat
