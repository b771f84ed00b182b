// Parsing a content file that is one long array of small objects, at 25k, 100k and 400k
// objects. The time per object should stay flat as the array grows: the summary prints
// it for each size and the ratio of the largest to the smallest.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/timing_reporter.h"
#include "platform/core/scenes/content_json.h"

namespace {

constexpr int kSizes[] = {25000, 100000, 400000};

std::string arrayOfObjects(int count) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < count; ++i) {
        if (i) text += ",\n";
        text += "  {\"id\": " + std::to_string(i) + ", \"name\": \"n" + std::to_string(i) +
                "\", \"at\": [1.5, 2, 3]}";
    }
    return text + "\n]}\n";
}

void BM_ParseArrayOfObjects(benchmark::State& state) {
    const std::string text = arrayOfObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<rim::SceneFileError> errors;
        std::optional<rim::Json> doc = rim::parseContentJson(text, "bench.json", errors);
        if (!doc || !errors.empty()) state.SkipWithError("the text did not parse");
        benchmark::DoNotOptimize(doc);
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseArrayOfObjects)
    ->Arg(kSizes[0])
    ->Arg(kSizes[1])
    ->Arg(kSizes[2])
    ->Unit(benchmark::kMillisecond);

void printSummary(const rimbench::TimingReporter& times) {
    std::printf("\nparse time per object:\n");
    double first = -1, last = -1;
    for (int n : kSizes) {
        double ns = times.ns("BM_ParseArrayOfObjects/" + std::to_string(n));
        if (ns < 0) return;
        std::printf("  %7d objects  %8.1f ms  %6.0f ns/object\n", n, ns / 1e6, ns / n);
        if (first < 0) first = ns / n;
        last = ns / n;
    }
    std::printf("  per-object cost, largest over smallest: %.2f (1.00 is linear)\n", last / first);
}

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, printSummary);
}
