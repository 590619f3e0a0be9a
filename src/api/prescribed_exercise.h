#pragma once

#include "api/exercise_cue.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// One prescribed exercise with its media: a looping clip, a picture, the spoken form tips and
// the spoken name.
struct PrescribedExercise {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isBilateral MEMBER isBilateral)
    Q_PROPERTY(qint64 recommendedDuration MEMBER recommendedDuration)
    Q_PROPERTY(QString exerciseVideo MEMBER exerciseVideo)
    Q_PROPERTY(QString exerciseImage MEMBER exerciseImage)
    Q_PROPERTY(QString exerciseAudioCue MEMBER exerciseAudioCue)
    Q_PROPERTY(QString exerciseAudioName MEMBER exerciseAudioName)
    Q_PROPERTY(std::vector<mh::ExerciseCue> exerciseCues MEMBER exerciseCues)
    // The written instructions, one line per cue, in order.
    Q_PROPERTY(std::vector<QString> cueLabels READ cueLabels)
public:
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    qint64 recommendedDuration = 0; // seconds
    QString exerciseVideo;
    QString exerciseImage;
    QString exerciseAudioCue;
    QString exerciseAudioName;
    std::vector<ExerciseCue> exerciseCues;

    std::vector<QString> cueLabels() const;

    bool operator==(const PrescribedExercise&) const = default;

    static PrescribedExercise fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const PrescribedExercise& exercise, size_t seed = 0) noexcept;

} // namespace mh
