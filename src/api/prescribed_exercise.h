#pragma once

#include "api/exercise_cue.h"
#include "foundation/record.h"

#include <QString>

#include <vector>

namespace mh {

// One prescribed exercise with its media: a looping clip, a picture, the spoken form tips and
// the spoken name.
struct PrescribedExercise {
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    qint64 recommendedDuration = 0; // seconds
    QString exerciseVideo;
    QString exerciseImage;
    QString exerciseAudioCue;
    QString exerciseAudioName;
    std::vector<ExerciseCue> exerciseCues;

    bool operator==(const PrescribedExercise&) const = default;

    static PrescribedExercise fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const PrescribedExercise& exercise, size_t seed = 0) noexcept;

} // namespace mh
