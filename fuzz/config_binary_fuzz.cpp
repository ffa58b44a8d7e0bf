// Fuzz target: the global configuration's binary form (name, value string pairs).
// Depends on data/ConfigFormat.h.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "data/ConfigFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<Framework::ConfigEntry> entries;
    std::string error;
    Mirova::ConfigFormat::ParseBinary(MirovaFuzz::AsBytes(data, size), entries, error);
    return 0;
}
