// Fuzz target: the binary form of the Theme data table (DRTheme rows).
// Depends on data/DataTableFormat.h through DataTableFuzz.h.
#include "DataTableFuzz.h"
#include "data/rows/DRTheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MirovaFuzz::FuzzTableBinary<Mirova::DRTheme>(data, size);
    return 0;
}
