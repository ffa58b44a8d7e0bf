// Fuzz target: the binary form of the BodyParts data table (DRBodyParts rows).
// Depends on data/DataTableFormat.h through DataTableFuzz.h.
#include "DataTableFuzz.h"
#include "data/rows/DRBodyParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MirovaFuzz::FuzzTableBinary<Mirova::DRBodyParts>(data, size);
    return 0;
}
