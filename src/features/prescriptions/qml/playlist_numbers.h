#pragma once

#include "api/body_segment_exercise.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace mh {

// The numbers the prescriptions list gives its tiles, as the QML singleton PlaylistNumbers.
class PlaylistNumbers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The playlist number of each segment's first exercise: the tiles count on across
    // segments.
    Q_INVOKABLE QList<qint64>
    firstNumbers(const std::vector<mh::BodySegmentExercise>& segments) const;
};

} // namespace mh
