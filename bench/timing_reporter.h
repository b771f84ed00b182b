#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rimbench {

// The usual console table, keeping each benchmark's real time per iteration (the single
// run, or the median when repeated) for a summary printed after the table.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Nanoseconds per iteration of "BM_Name" or "BM_Name/arg"; negative when it did not run.
    double ns(const std::string& name) const;

private:
    std::map<std::string, double> ns_;
};

// Runs the benchmarks the command line selects, then `summary` with their times.
int runWithSummary(int argc, char** argv,
                   const std::function<void(const TimingReporter&)>& summary);

}  // namespace rimbench
