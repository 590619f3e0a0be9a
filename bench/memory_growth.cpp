/*
 * Fits a straight line through the resident memory of the later rounds and prints it beside a few
 * single samples, so that the trend can be compared with a budget.
 */
#include "memory_growth.h"

#include <cstdio>
#include <set>

namespace mh::bench {

namespace {

double mib(qint64 kb) {
    return double(kb) / 1024;
}

} // namespace

double growthMiBPer100(const std::vector<ProcessMemory>& samples) {
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    const int rounds = int(samples.size());
    // The last settled round is the fit's first point: 31 samples give n = 2, at indexes 29 and
    // 30. With 30 there is one point and the divisor below is 0.
    const int n = rounds - kSettledRounds + 1;
    for (int at = kSettledRounds - 1; at < rounds; ++at) {
        const double y = mib(samples[at].rssKb);
        sumX += at;
        sumY += y;
        sumXX += double(at) * at;
        sumXY += at * y;
    }
    // With 100 MiB at index 29 and 100.05 at 30 this is 100 * 0.05 / 1 = 5.
    return 100 * (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

void printGrowth(const std::vector<ProcessMemory>& samples, const char* round, double budget) {
    const int rounds = int(samples.size());
    // The set sorts the indexes and merges equal ones: 59 samples print rounds 1, 30 and 59.
    std::set<int> shown{0, kSettledRounds - 1, (rounds - 1) / 2, rounds - 1};
    for (int at : shown)
        std::printf("  after %s %d: RSS %.1f MiB, of it %.1f MiB in %d per-thread arenas\n", round,
                    at + 1, mib(samples[at].rssKb), mib(samples[at].arenaRssKb),
                    samples[at].arenas);
    std::printf("  growth after the first %d (fitted): %.2f MiB per 100 %ss (budget %.0f)\n",
                kSettledRounds, growthMiBPer100(samples), round, budget);
}

} // namespace mh::bench
