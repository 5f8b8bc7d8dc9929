// What every benchmark program shares: its main, the floor it compares
// against (copying a whole 880 × 650 frame), and the ratios it prints after
// its runs.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>

namespace {

// The console's report, which also keeps the CPU time of every benchmark:
// the median of its repetitions, or its only run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                cpuTime[name] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, double> cpuTime;
};

// The summed times of the named benchmarks; negative when one did not run.
double summed(const std::map<std::string, double>& times, const std::vector<std::string>& names)
{
    double total = 0;
    for (const std::string& name : names) {
        const auto it = times.find(name);
        if (it == times.end())
            return -1;
        total += it->second;
    }
    return total;
}

} // namespace

int runBenchmarks(int argc, char** argv, const std::vector<BenchRatio>& ratios)
{
    initBenchPlatform(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << std::endl;
    for (const BenchRatio& ratio : ratios) {
        const double work = summed(reporter.cpuTime, ratio.work), floor = summed(reporter.cpuTime, ratio.floor);
        if (work < 0 || floor <= 0)
            continue; // filtered out of this run
        const double r = work / floor;
        std::cout << "ratio " << std::left << std::setw(44) << ratio.label << std::right << std::fixed
                  << std::setprecision(2) << std::setw(7) << r << " x  (limit " << std::setprecision(0) << ratio.limit
                  << " x) " << (r <= ratio.limit ? "within" : "OVER") << std::endl;
    }
    return 0;
}

namespace {

// The floor every benchmark program compares against: copying a whole frame.
void BM_CopyFrame(benchmark::State& state)
{
    BenchWorld w;
    for (auto _ : state) {
        w.m->offg(UnderPopupBuffer).drawPicture(w.m->offp(ScreenBuffer), 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFrame);

} // namespace
