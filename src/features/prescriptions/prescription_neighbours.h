#pragma once

#include "api/body_segment_exercise.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

// The exercise after the current one in the playlist; both members set, or both none.
struct NextPrescription {
    Q_GADGET
    Q_PROPERTY(bool hasNext READ hasNext)
    Q_PROPERTY(qint64 index READ index)
    Q_PROPERTY(mh::PrescribedExercise exercise READ exercise)
public:
    std::optional<qint64> nextIndex;
    std::optional<PrescribedExercise> nextPrescribedExercise;

    bool hasNext() const { return nextIndex && nextPrescribedExercise; }
    qint64 index() const { return nextIndex.value_or(0); }
    PrescribedExercise exercise() const {
        return nextPrescribedExercise.value_or(PrescribedExercise{});
    }

    bool operator==(const NextPrescription&) const = default;
    QString toString() const;
};

// The exercise before the current one; both members set, or both none.
struct PreviousPrescription {
    Q_GADGET
    Q_PROPERTY(bool hasPrevious READ hasPrevious)
    Q_PROPERTY(qint64 index READ index)
    Q_PROPERTY(mh::PrescribedExercise exercise READ exercise)
public:
    std::optional<qint64> previousIndex;
    std::optional<PrescribedExercise> previousPrescribedExercise;

    bool hasPrevious() const { return previousIndex && previousPrescribedExercise; }
    qint64 index() const { return previousIndex.value_or(0); }
    PrescribedExercise exercise() const {
        return previousPrescribedExercise.value_or(PrescribedExercise{});
    }

    bool operator==(const PreviousPrescription&) const = default;
    QString toString() const;
};

// Where an exercise on screen stands: its id (only a key) and its place in the playlist, none
// when it was opened outside the playlist.
struct PrescriptionPosition {
    qint64 exerciseId = 0;
    std::optional<qint64> index;

    bool operator==(const PrescriptionPosition&) const = default;
};

size_t qHash(const PrescriptionPosition& position, size_t seed = 0) noexcept;

// The number of each segment's first exercise in the playlist.
std::vector<qint64> firstPlaylistNumbers(const std::vector<BodySegmentExercise>& segments);

// The playlist: every segment's exercises, segment by segment, in order.
std::vector<PrescribedExercise>
prescriptionPlaylist(const std::vector<BodySegmentExercise>& segments);

// After the last exercise comes the first. An index outside the playlist has no neighbour.
NextPrescription nextPrescription(const std::vector<PrescribedExercise>& playlist,
                                  std::optional<qint64> index);
// Before the first exercise comes none.
PreviousPrescription previousPrescription(const std::vector<PrescribedExercise>& playlist,
                                          std::optional<qint64> index);

} // namespace mh
