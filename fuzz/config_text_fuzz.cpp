// Fuzz target: the global configuration's text form (four "|" columns a row).
// Depends on data/ConfigFormat.h.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "data/ConfigFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<Framework::ConfigEntry> entries;
    std::string error;
    Mirova::ConfigFormat::ParseText(MirovaFuzz::AsText(data, size), entries, error);
    return 0;
}
