#pragma once

#include "api/workout_block.h"
#include "api/workout_exercise.h"

#include <QtGlobal>

#include <vector>

namespace mh {

// The moves of a session in the order they play: block by block, each block's exercises as
// often as the block repeats. Moves are found by position, not laid out one by one, so that a
// block repeated millions of times costs no more than one played once. Positions count from 0;
// the moves beyond the largest int are dropped, as no counter of the screens reaches them.
class SessionTimeline {
public:
    SessionTimeline() = default;
    explicit SessionTimeline(std::vector<WorkoutBlock> blocks);

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // The move at position (0 <= position < size()), with the name of the block it plays in.
    WorkoutExercise at(int position) const;

private:
    // The moves of one block that has any, from start on.
    struct Span {
        int start = 0;
        int length = 0;
        size_t block = 0;
    };

    std::vector<WorkoutBlock> m_blocks;
    std::vector<Span> m_spans;
    int m_size = 0;
};

} // namespace mh
