#pragma once

#include "features/health_score/user_body_flag.h"

#include <algorithm>

#include <QObject>
#include <vector>

namespace mh {

// What the health score screen shows.
struct HealthScoreState {
    Q_GADGET
    Q_PROPERTY(qint64 score MEMBER score)
    Q_PROPERTY(std::vector<mh::UserBodyFlag> userBodyFlags MEMBER userBodyFlags)
    Q_PROPERTY(int totalBodyFlags MEMBER totalBodyFlags)
    Q_PROPERTY(bool hasMoreFlags READ hasMoreFlags)
    Q_PROPERTY(int shownScore READ shownScore)

public:
    qint64 score = 0;                        // 0 when the backend sends none
    std::vector<UserBodyFlag> userBodyFlags; // the short or the full list, whichever is shown
    int totalBodyFlags = 0;                  // how many flags the backend sent

    // At most this many flags are all shown collapsed; a longer list shows shortListLength.
    static constexpr int collapsedLimit = 4;
    static constexpr int shortListLength = 3;

    bool operator==(const HealthScoreState&) const = default;

    // More flags than the collapsed list shows: the screen offers "SEE ALL".
    bool hasMoreFlags() const { return totalBodyFlags > collapsedLimit; }
    // The score as the ring shows it, out of 100: a backend's value beyond either end is drawn
    // at that end.
    int shownScore() const { return int(std::clamp<qint64>(score, 0, 100)); }
    QString toString() const;
};

size_t qHash(const HealthScoreState& state, size_t seed = 0) noexcept;

} // namespace mh
