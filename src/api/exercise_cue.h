/*
 * Carries one cue as a copyable value that QML can read, with the id of its exercise.
 */
#pragma once

#include "foundation/record.h"

#include <QObject>
#include <QString>

namespace mh {

// One written instruction line of a prescribed exercise.
struct ExerciseCue {
    // Leaves the access private, so public: has to follow the properties.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 exerciseId MEMBER exerciseId)
    Q_PROPERTY(QString label MEMBER label)
public:
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;

    bool operator==(const ExerciseCue&) const = default;

    static ExerciseCue fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const ExerciseCue& cue, size_t seed = 0) noexcept;

} // namespace mh
