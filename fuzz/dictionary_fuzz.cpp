// Fuzz target: the dictionary's text form (a header line, then "key|text" lines).
// Depends on data/ConfigFormat.h.
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "data/ConfigFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    Mirova::ConfigFormat::ParseDictionary(MirovaFuzz::AsText(data, size), entries, error);
    return 0;
}
