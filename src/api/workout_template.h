/*
 * Declares the pre-made workout record that WorkoutCategory collects, with its JSON, text and hash
 * support.
 */
#pragma once

#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// A pre-made workout as the template list gives it.
struct WorkoutTemplate {
    // Only the fields named as properties are visible to QML; numExercises, modality, areaOfBody,
    // equipmentNeeded and tags are for C++ alone.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString linkToImage MEMBER linkToImage)
    Q_PROPERTY(qint64 duration MEMBER duration)
    Q_PROPERTY(QString description MEMBER description)

public:
    qint64 id = 0;
    QString name;
    qint64 numExercises = 0;
    QString linkToImage;
    QString modality;
    qint64 duration = 0; // minutes
    QString areaOfBody;
    std::vector<qint64> equipmentNeeded; // equipment ids
    std::vector<QString> tags;
    QString description;

    // Compares all ten fields, so two records with the same id are unequal when their descriptions
    // differ.
    bool operator==(const WorkoutTemplate&) const = default;

    static WorkoutTemplate fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutTemplate& workoutTemplate, size_t seed = 0) noexcept;

} // namespace mh
