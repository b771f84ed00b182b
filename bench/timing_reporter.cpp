/*
 * Stores a time per benchmark as the library reports its runs, while still passing them on to the
 * console table, so that the summary can look the times up by name once all benchmarks have
 * finished.
 */
#include "bench/timing_reporter.h"

namespace rimbench {

void TimingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        bool single = r.run_type == Run::RT_Iteration && r.iterations > 0;
        bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        if (!single && !median) continue;
        std::string name = r.run_name.function_name;
        if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
        // Dividing by the unit's multiplier gives seconds, then 1e9 gives nanoseconds: 2.5 ms is
        // 2.5 / 1000 * 1e9 = 2,500,000. A later run of the same name replaces the earlier value.
        ns_[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
    }
    ConsoleReporter::ReportRuns(runs);
}

double TimingReporter::ns(const std::string& name) const {
    auto it = ns_.find(name);
    return it == ns_.end() ? -1.0 : it->second;
}

int runWithSummary(int argc, char** argv,
                   const std::function<void(const TimingReporter&)>& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace rimbench
