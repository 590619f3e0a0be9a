/*
 * Builds the state's text and hash from its three stored fields, the same ones the defaulted
 * equality compares; a new field belongs in both.
 */
#include "features/health_score/health_score_state.h"

namespace mh {

QString HealthScoreState::toString() const {
    return RecordText("HealthScoreState")
        .field("score", score)
        .field("userBodyFlags", userBodyFlags)
        .field("totalBodyFlags", totalBodyFlags)
        .done();
}

size_t qHash(const HealthScoreState& state, size_t seed) noexcept {
    return hashFields(seed, state.score, state.userBodyFlags, state.totalBodyFlags);
}

} // namespace mh
