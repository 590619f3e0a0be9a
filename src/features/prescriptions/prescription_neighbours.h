#pragma once

#include "api/body_segment_exercise.h"

#include <QString>

#include <optional>
#include <vector>

namespace mh {

// The exercise after the current one in the playlist; both members set, or both none.
struct NextPrescription {
    std::optional<qint64> nextIndex;
    std::optional<PrescribedExercise> nextPrescribedExercise;

    bool operator==(const NextPrescription&) const = default;
    QString toString() const;
};

// The exercise before the current one; both members set, or both none.
struct PreviousPrescription {
    std::optional<qint64> previousIndex;
    std::optional<PrescribedExercise> previousPrescribedExercise;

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
