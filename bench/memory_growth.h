#pragma once

// How a process's memory grows over many rounds of the same use (pages or exercises opened and
// closed), from one sample after each round.

#include "process_memory.h"

#include <vector>

namespace mh::bench {

// The rounds after which the memory should stay flat: caches, pools and the first clips fill
// during them.
inline constexpr int kSettledRounds = 30;

// The least-squares slope of the resident memory after the settled rounds, in MiB per 100
// rounds: one round's sample rises and falls by a few MiB with what the allocator happens to
// hold at that moment. Needs more samples than kSettledRounds.
double growthMiBPer100(const std::vector<ProcessMemory>& samples);

// Prints the samples after the first, the settled, the middle and the last round, and the
// growth against the budget; round names one round ("page", "exercise").
void printGrowth(const std::vector<ProcessMemory>& samples, const char* round, double budget);

} // namespace mh::bench
