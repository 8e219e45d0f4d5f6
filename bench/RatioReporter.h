#pragma once

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zr9::bench {

// Prints the usual table, then for each pair (measured, baseline) the ratio of their real
// times in this run: the figure a goal such as "within 2x of a plain read" is judged by. With
// --benchmark_repetitions the medians are compared: a flush to disk now and then takes far
// longer than the rest, and one run of either side says little.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs_(std::move(pairs)) {}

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
        for (const auto& [measured, baseline] : pairs_) {
            if (seconds.count(measured) && seconds.count(baseline) && seconds[baseline] > 0) {
                std::cout << "ratio " << measured << " / " << baseline
                          << (ofMedians ? " (medians)" : "") << " = "
                          << seconds[measured] / seconds[baseline] << "\n";
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> seconds_;  // of the last run of each benchmark
    std::map<std::string, double> medians_;
};

// Runs the registered benchmarks and prints the ratios of the given pairs.
inline int RunWithRatios(int argc, char** argv,
                         std::vector<std::pair<std::string, std::string>> pairs) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace zr9::bench
