/*
 * Gathers the times of one benchmark family as results are reported, then prints them as a table
 * with a fitted power law. ReportRuns files each time under its size, so PrintGrowth has something
 * to show only after the benchmarks have run. The map's ascending order is what lets each size be
 * compared with the next smaller one.
 */
#include "bench/GrowthReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// Takes a copy, so sorting leaves the caller's values in order. The list must not be empty; an
// even count averages the middle two, so 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

}  // namespace

void GrowthReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Each repetition, or only the median when the aggregates alone are reported.
        const bool repetition = run.run_type == Run::RT_Iteration;
        // If repetitions and their median both arrive, the extra value does no harm: adding a
        // set's median to it leaves the median unchanged.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((!repetition && !median) || run.error_occurred) continue;
        const std::string name = run.run_name.str();
        // The slash keeps out families whose names merely begin with this one.
        if (name.rfind(family_ + "/", 0) != 0) continue;
        // std::stol stops at the first non-digit, so a suffix after the size is ignored.
        const long size = std::stol(name.substr(family_.size() + 1));
        // Milliseconds per iteration whatever unit the benchmark prints in.
        const double ms = run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
        times_[size].push_back(ms);
    }
    ConsoleReporter::ReportRuns(runs);
}

void GrowthReporter::PrintGrowth() const {
    if (times_.size() < 2) return;
    std::printf("\n%s growth (median of repetitions):\n", family_.c_str());
    std::printf("%10s %12s %14s\n", "size", "ms/iter", "x prev size");
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0, worst = 0;
    const double n = static_cast<double>(times_.size());
    long lastSize = 0;
    double last = 0;
    for (const auto& [size, times] : times_) {
        const double ms = Median(times);
        if (last > 0) {
            // Normalised to a doubling when the sizes are not exactly twice apart.
            const double steps = std::log2(static_cast<double>(size) / static_cast<double>(lastSize));
            // Going from 250 to 1000 is two doublings; if the time grows ninefold, each doubling
            // counts as 9^(1/2) = 3.
            const double perDoubling = std::pow(ms / last, 1.0 / steps);
            worst = std::max(worst, perDoubling);
            std::printf("%10ld %12.3f %14.2f\n", size, ms, perDoubling);
        } else {
            std::printf("%10ld %12.3f %14s\n", size, ms, "-");
        }
        // In logarithms time = c * size^k is a straight line with slope k, which the sums below
        // fit.
        const double x = std::log(static_cast<double>(size)), y = std::log(ms);
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
        lastSize = size;
        last = ms;
    }
    // At least two distinct sizes are present here, so the divisor is not zero in exact
    // arithmetic. Time growing fourfold over one doubling gives k = 2.
    const double k = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
    std::printf("fitted: time ~ size^%.2f (1.00 is linear); worst doubling x%.2f\n", k, worst);
}

}  // namespace bench
