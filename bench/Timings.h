#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

/// The times of single runs of something, given as the median and the 99th percentile.
class Timings {
public:
    template <class Work>
    void Time(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        milliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds_);
        state.counters["medianMs"] = milliseconds_.at(milliseconds_.size() / 2);
        state.counters["p99Ms"] = milliseconds_.at(milliseconds_.size() * 99 / 100);
    }

private:
    std::vector<double> milliseconds_;
};
