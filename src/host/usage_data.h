#pragma once

#include "foundation/record.h"

namespace mh {

// What the user did inside the module, handed to the host on exit.
struct UsageData {
    int assessmentsStarted = 0;
    int assessmentsSubmitted = 0;
    int exercisesViewed = 0; // exercises that a prescription screen began to play
    int workoutsStarted = 0;
    int workoutsCompleted = 0;

    struct Changes {
        std::optional<int> assessmentsStarted;
        std::optional<int> assessmentsSubmitted;
        std::optional<int> exercisesViewed;
        std::optional<int> workoutsStarted;
        std::optional<int> workoutsCompleted;
    };
    UsageData copyWith(const Changes& changes) const;

    bool operator==(const UsageData&) const = default;
    QString toString() const;
    // The five counters in this order, as JSON integers.
    Json toMap() const;
    // Compact JSON text of toMap().
    QString toJson() const;
};

size_t qHash(const UsageData& usage, size_t seed = 0) noexcept;

} // namespace mh
