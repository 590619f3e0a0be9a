#pragma once

#include "api/workout_template.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// A named group of pre-made workouts: the host names it and its tags, and the templates that
// share a tag with it fill it.
struct WorkoutCategory {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(std::vector<mh::WorkoutTemplate> workoutTemplates MEMBER workoutTemplates)

public:
    QString name;
    std::vector<QString> tags;
    std::vector<WorkoutTemplate> workoutTemplates;

    bool operator==(const WorkoutCategory&) const = default;

    static WorkoutCategory fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutCategory& category, size_t seed = 0) noexcept;

} // namespace mh
