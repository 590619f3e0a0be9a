#pragma once

#include "api/equipment.h"
#include "api/workout_exercise_cue.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace mh {

// The exercise of a workout slot: what it is called, how it is shown and spoken. Every key may
// be left out.
struct ExerciseData {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString exerciseVideoUrl MEMBER exerciseVideoUrl)
    Q_PROPERTY(QString exerciseImageUrl MEMBER exerciseImageUrl)

public:
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    std::vector<QString> tags;
    qint64 recommendedDuration = 0;
    QString exerciseVideoUrl;
    QString exerciseImageUrl;
    std::vector<Equipment> exerciseEquipment;
    std::vector<workout::ExerciseCue> exerciseCues;
    QString exerciseAudioCueUrl;
    QString exerciseAudioNameUrl;

    bool operator==(const ExerciseData&) const = default;

    // The labels of the form tips, in list order.
    QStringList getExerciseCues() const;

    static ExerciseData fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const ExerciseData& data, size_t seed = 0) noexcept;

} // namespace mh
