#pragma once

#include "api/prescribed_exercise.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// The exercises prescribed for one body segment.
struct BodySegmentExercise {
    Q_GADGET
    Q_PROPERTY(qint64 bodySegmentId MEMBER bodySegmentId)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(std::vector<mh::PrescribedExercise> prescribedExercises MEMBER prescribedExercises)
public:
    qint64 bodySegmentId = 0;
    QString status; // as the backend reports it
    QString label;
    std::vector<PrescribedExercise> prescribedExercises;

    bool operator==(const BodySegmentExercise&) const = default;

    // The exercises stand under "prescribed_execises", spelled so on the wire.
    static BodySegmentExercise fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const BodySegmentExercise& segment, size_t seed = 0) noexcept;

} // namespace mh
