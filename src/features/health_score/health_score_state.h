#pragma once

#include "features/health_score/user_body_flag.h"

#include <vector>

namespace mh {

// What the health score screen shows.
struct HealthScoreState {
    qint64 score = 0;                        // 0 when the backend sends none
    std::vector<UserBodyFlag> userBodyFlags; // the short or the full list, whichever is shown
    int totalBodyFlags = 0;                  // how many flags the backend sent

    bool operator==(const HealthScoreState&) const = default;
    QString toString() const;
};

size_t qHash(const HealthScoreState& state, size_t seed = 0) noexcept;

} // namespace mh
