/*
 * Lays the blocks end to end as spans of start and length, then finds a move by searching the
 * spans and taking a remainder.
 */
#include "features/workout/session_timeline.h"

#include <algorithm>
#include <limits>

namespace mh {

SessionTimeline::SessionTimeline(std::vector<WorkoutBlock> blocks)
    : m_blocks(std::move(blocks)) {
    constexpr qint64 most = std::numeric_limits<int>::max();
    for (size_t i = 0; i < m_blocks.size() && m_size < most; ++i) {
        const qint64 exercises = qint64(m_blocks[i].workoutExercises.size());
        const qint64 repetitions = m_blocks[i].numberOfRepetitions;
        // A block without moves gets no span, which also keeps the divisions by its exercise count
        // from dividing by zero.
        if (exercises == 0 || repetitions <= 0)
            continue;
        // The room left, in whole rounds of the block, without multiplying past it.
        const qint64 rounds = std::min(repetitions, (most - m_size + exercises - 1) / exercises);
        // Three exercises repeated 2,000,000,000 times give 715,827,883 rounds, or 2,147,483,649
        // moves, cut here to 2,147,483,647.
        const int length = int(std::min(rounds * exercises, most - m_size));
        m_spans.push_back({.start = m_size, .length = length, .block = i});
        m_size += length;
    }
}

// With spans starting at 0 and 6 and two exercises in the second block, position 9 gives offset 3
// % 2 = 1, that block's second exercise.
WorkoutExercise SessionTimeline::at(int position) const {
    // The last span that starts at or before position.
    const auto span = std::prev(
        std::upper_bound(m_spans.begin(), m_spans.end(), position,
                         [](int value, const Span& candidate) { return value < candidate.start; }));
    const WorkoutBlock& block = m_blocks[span->block];
    const size_t offset = size_t(position - span->start) % block.workoutExercises.size();
    // A copy, so setting the block name below leaves the stored block as it was.
    WorkoutExercise entry = block.workoutExercises[offset];
    entry.blockName = block.blockName;
    return entry;
}

} // namespace mh
