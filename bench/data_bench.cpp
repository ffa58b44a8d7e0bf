// Loading the 22 shipped tables: from their binary form versus their text form, in one run.
// Reports both and the ratio. Reads the files once up front, so only parsing is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "data/DataRowTypes.h"
#include "data/DataTableFormat.h"
#include "platform/engine/FileSystem.h"

namespace
{
// The two lists run in parallel: entry i of each belongs to the i-th row type that
// ForEachTableRowType visits. ParseAll finds its data by that position alone, so both must be
// filled in visiting order and without gaps.
struct Files
{
    std::vector<std::string> text, binary;
};

Files& Loaded()
{
    // A function-local static runs its initialiser on the first call only, so the disk is read
    // once and later calls hand out the same strings.
    static Files files = [] {
        Files f;
        Mirova::ForEachTableRowType([&]<class Row>() {
            std::string base = std::string(MIROVA_RESOURCES_DIR) + "/DataTables/" + Row::kTableName;
            // An unreadable file still adds an entry, an empty string, because skipping it would
            // shift the data of all the tables after it.
            f.text.push_back(Engine::FileSystem::ReadAllText(base + ".txt").value_or(""));
            f.binary.push_back(Engine::FileSystem::ReadAllText(base + ".bytes").value_or(""));
        });
        return f;
    }();
    return files;
}

// Parses all 22 tables; answers the number of rows.
std::size_t ParseAll(bool binary)
{
    const Files& files = Loaded();
    std::size_t index = 0, rows = 0;
    Mirova::ForEachTableRowType([&]<class Row>() {
        std::vector<Row> parsed;
        std::string error;
        const std::string& data = binary ? files.binary[index] : files.text[index];
        bool ok = binary ? Mirova::DataTableFormat::ParseBinary(Mirova::DataTableFormat::AsBytes(data), parsed, error)
                         : Mirova::DataTableFormat::ParseText(data, parsed, error);
        // A failed table is reported but does not stop the run, and index still advances, so the
        // tables after it keep their own data.
        if (!ok)
            std::fprintf(stderr, "%s: %s\n", Row::kTableName, error.c_str());
        rows += parsed.size();
        ++index;
    });
    return rows;
}

void BM_LoadAllTablesBinary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAll(true));
    // One more parse after the timed loop supplies the row count without adding to the measured
    // time.
    state.counters["rows"] = static_cast<double>(ParseAll(true));
}
BENCHMARK(BM_LoadAllTablesBinary)->Unit(benchmark::kMicrosecond);

void BM_LoadAllTablesText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAll(false));
    state.counters["rows"] = static_cast<double>(ParseAll(false));
}
BENCHMARK(BM_LoadAllTablesText)->Unit(benchmark::kMicrosecond);

// Sorts 51 timings and takes index 25, which has 25 samples on either side, so a few runs slowed
// by other work on the machine hardly move the result.
double MedianMicros(bool binary)
{
    std::vector<double> samples;
    for (int i = 0; i < 51; ++i)
    {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ParseAll(binary));
        samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    double binary = MedianMicros(true), text = MedianMicros(false);
    // The ratio is above 1 when the binary form is faster: 300 us of text against 100 us of binary
    // prints 3.00x.
    std::printf("all 22 tables: binary %.1f us, text %.1f us, text/binary %.2fx\n", binary, text, text / binary);
    benchmark::Shutdown();
    return 0;
}
