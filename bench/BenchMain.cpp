// The benchmarks' main: runs them as benchmark's own main does, then prints how the cost of
// a game frame grows with the number of enemies (each doubling's cost ratio and the exponent
// of the fitted power curve), measured rather than assumed.
#include <benchmark/benchmark.h>

#include "bench/GrowthReporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::GrowthReporter reporter("BM_GameFrame");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGrowth();
    benchmark::Shutdown();
    return 0;
}
