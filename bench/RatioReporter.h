#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zr9::bench {

// A ratio to print: the real time of `Measured` over that of `Baseline`, beside its goal.
struct TRatio {
    std::string Measured;
    std::string Baseline;
    double Goal = 0;  // the largest ratio the goal allows; 0 for a ratio only shown
};

// Prints the usual table, then for each ratio the real times of its two benchmarks in this
// run divided, beside its goal. With --benchmark_repetitions the medians are compared: a
// flush to disk now and then takes far longer than the rest, and one run of either side says
// little. A timing cannot fail a build: a ratio over its goal is only marked. No colours: the
// lines are read in logs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<TRatio> ratios)
        : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                seconds_[name] = run.GetAdjustedRealTime();
            } else if (run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const bool ofMedians = !medians_.empty();
        std::map<std::string, double>& seconds = ofMedians ? medians_ : seconds_;
        for (const TRatio& ratio : ratios_) {
            if (seconds.count(ratio.Measured) && seconds.count(ratio.Baseline) &&
                seconds[ratio.Baseline] > 0) {
                const double value = seconds[ratio.Measured] / seconds[ratio.Baseline];
                std::cout << "ratio " << ratio.Measured << " / " << ratio.Baseline
                          << (ofMedians ? " (medians)" : "") << " = " << value;
                if (ratio.Goal > 0) {
                    std::cout << "; goal: at most " << ratio.Goal
                              << (value > ratio.Goal ? "  <-- over the goal" : "");
                }
                std::cout << "\n";
            }
        }
    }

  private:
    std::vector<TRatio> ratios_;
    std::map<std::string, double> seconds_;  // of the last run of each benchmark
    std::map<std::string, double> medians_;
};

// Both sides of a ratio run in memory that the process has used before. Left to itself, the
// C library gives freed memory back to the system when more than about twice the largest
// block freed so far lies free at the top of the heap: a side that frees more than that at
// the end of an iteration (a loaded model and the bytes of its save) would take every page
// anew from the system in the next, while a plain read of the same bytes keeps its pages,
// and the ratio would measure the system's page faults, not the work.
inline void KeepFreedMemory() {
    // Blocks up to 32 MiB, the most glibc accepts here, come from the heap and stay there.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// Runs the registered benchmarks and prints the ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<TRatio> ratios) {
    benchmark::Initialize(&argc, argv);
    KeepFreedMemory();
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace zr9::bench
