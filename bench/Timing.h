#pragma once
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// How the benchmarks time their work.
namespace bench {

inline double msOf(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The times of `runs` runs of the work, one after another.
inline std::vector<double> timesOf(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(msOf(work));
    return times;
}

// The median of samples with their spread: the fastest and the slowest.
inline void printSpread(const char *what, const std::vector<double> &times)
{
    std::printf("  %-48s median %8.2f ms  (%.2f - %.2f, %zu runs)\n", what, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                times.size());
}

// Runs the pieces of work in turn, `runs` times over, so that all of them
// meet the same load of the machine; the times of each. One warm-up round
// first fills the page cache and the statement cache.
inline std::vector<std::vector<double>> interleavedTimes(const std::vector<std::function<void()>> &work, int runs = 15)
{
    for (const auto &w : work)
        w();
    std::vector<std::vector<double>> times(work.size());
    for (int run = 0; run < runs; ++run)
        for (size_t i = 0; i < work.size(); ++i)
            times[i].push_back(msOf(work[i]));
    return times;
}

// The median time of each piece of work, run as interleavedTimes runs them.
inline std::vector<double> interleavedMedianMs(const std::vector<std::function<void()>> &work, int runs = 15)
{
    std::vector<double> medians;
    for (const auto &t : interleavedTimes(work, runs))
        medians.push_back(median(t));
    return medians;
}

}  // namespace bench
