// Timing a piece of work, and summing up many such times.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace ff::bench {

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Processor time of every thread of the process, which other work on the machine hardly moves.
inline double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Processor time of the calling thread alone.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

class Samples {
public:
    void Add(double value) { _sorted.insert(std::ranges::upper_bound(_sorted, value), value); }
    size_t Count() const { return _sorted.size(); }

    // The least sample that this many in a hundred do not exceed.
    double Percentile(size_t percent) const {
        if (_sorted.empty()) {
            throw std::logic_error("nothing was measured");
        }
        return _sorted[(_sorted.size() * percent + 99) / 100 - 1];
    }
    double Median() const { return Percentile(50); }
    double Mean() const { return std::reduce(_sorted.begin(), _sorted.end()) / static_cast<double>(Count()); }

private:
    std::vector<double> _sorted;
};

}  // namespace ff::bench
