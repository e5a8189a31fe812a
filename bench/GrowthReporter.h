#pragma once
// A console reporter that also keeps the times of one benchmark family taken at several
// sizes (its single argument) and then prints how the time grows: the ratio of each size to
// the one before it, and the exponent k of the least-squares fit time = c * size^k.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class GrowthReporter : public benchmark::ConsoleReporter {
public:
    explicit GrowthReporter(std::string family) : family_(std::move(family)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintGrowth() const;

private:
    std::string family_;
    std::map<long, std::vector<double>> times_;  // size -> real time of each repetition (ms)
};

}  // namespace bench
