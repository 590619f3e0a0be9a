#pragma once

#include "foundation/record.h"

#include <QDateTime>
#include <QString>

namespace mh::workout {

// One form tip of a workout exercise. The prescription feature has a record of the same name
// without the two dates.
struct ExerciseCue {
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const ExerciseCue&) const = default;

    static ExerciseCue fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const ExerciseCue& cue, size_t seed = 0) noexcept;

} // namespace mh::workout
