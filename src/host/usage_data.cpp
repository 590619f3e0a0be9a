/*
 * Copies, prints, serializes and hashes the usage counters; the JSON text made here is what
 * exitSDK sends to the host.
 */
#include "host/usage_data.h"

namespace mh {

QString UsageData::toString() const {
    return RecordText("UsageData")
        .field("assessmentsStarted", assessmentsStarted)
        .field("assessmentsSubmitted", assessmentsSubmitted)
        .field("exercisesViewed", exercisesViewed)
        .field("workoutsStarted", workoutsStarted)
        .field("workoutsCompleted", workoutsCompleted)
        .done();
}

UsageData UsageData::copyWith(const Changes& c) const {
    // The values are matched by position, and since all are int, a swapped pair would compile and
    // silently mix up two counters. Keep the order of the members in the struct.
    return {c.assessmentsStarted.value_or(assessmentsStarted),
            c.assessmentsSubmitted.value_or(assessmentsSubmitted),
            c.exercisesViewed.value_or(exercisesViewed),
            c.workoutsStarted.value_or(workoutsStarted),
            c.workoutsCompleted.value_or(workoutsCompleted)};
}

Json UsageData::toMap() const {
    // Each inner pair starts with a string, so the JSON library builds an object rather than an
    // array of arrays. Counters still at 0 are written too.
    return {
        {"assessmentsStarted", assessmentsStarted}, {"assessmentsSubmitted", assessmentsSubmitted},
        {"exercisesViewed", exercisesViewed},       {"workoutsStarted", workoutsStarted},
        {"workoutsCompleted", workoutsCompleted},
    };
}

QString UsageData::toJson() const {
    return QString::fromStdString(toMap().dump());
}

size_t qHash(const UsageData& u, size_t seed) noexcept {
    return hashFields(seed, u.assessmentsStarted, u.assessmentsSubmitted, u.exercisesViewed,
                      u.workoutsStarted, u.workoutsCompleted);
}

} // namespace mh
