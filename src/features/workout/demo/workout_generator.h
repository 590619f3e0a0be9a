#pragma once

#include "workout_catalogue.h"

#include <QSet>
#include <QString>

#include <optional>

namespace mh {

// What a generated workout is made for.
struct WorkoutChoice {
    qint64 duration = 0;    // minutes
    QString areaOfBody;     // empty: any area
    QString modality;       // empty: any focus
    QSet<qint64> equipment; // the pieces at hand
    QString name;           // empty: named after the area and the focus
    QString description;    // empty: one that says what the session holds
};

// The "workout_template_body" of a workout for choice: a warm-up of mobility exercises, one or
// two main blocks of exercises that serve the area and the focus and need nothing but the given
// equipment, repeated to fill the duration, and a cool-down. None when no exercise fits.
std::optional<Json> generateWorkoutBody(const WorkoutCatalogue& catalogue,
                                        const WorkoutChoice& choice);

// The number of exercise entries of a workout body, each block's counted once.
int exerciseEntryCount(const Json& body);

} // namespace mh
