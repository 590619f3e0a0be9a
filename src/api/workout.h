/*
 * Declares the record that wraps a workout's content with its id, partner and dates; QML sees just
 * the content.
 */
#pragma once

#include "api/workout_template_body.h"
#include "foundation/record.h"

#include <QDateTime>
#include <QObject>

namespace mh {

// One generated workout, as the generation endpoints give it.
struct Workout {
    // Q_GADGET ends in a private section, so the public: below is needed for the fields to be
    // reachable.
    Q_GADGET
    Q_PROPERTY(mh::WorkoutTemplateBody workoutTemplateBody MEMBER workoutTemplateBody)

public:
    qint64 id = 0;
    WorkoutTemplateBody workoutTemplateBody;
    qint64 partnerId = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const Workout&) const = default;

    static Workout fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const Workout& workout, size_t seed = 0) noexcept;

} // namespace mh
