/*
 * Flattens the segments' exercises into one playlist and finds the neighbours of a place in it.
 * firstPlaylistNumbers and prescriptionPlaylist must walk the segments in the same order, or the
 * numbers would point at the wrong exercises.
 */
#include "features/prescriptions/prescription_neighbours.h"

#include "foundation/record.h"

namespace mh {

namespace {

// False for every index when the playlist is empty, so both neighbour functions then return an
// empty result.
bool inside(const std::vector<PrescribedExercise>& playlist, qint64 index) {
    return index >= 0 && index < qint64(playlist.size());
}

} // namespace

QString NextPrescription::toString() const {
    return RecordText("NextPrescription")
        .field("nextIndex", nextIndex)
        .field("nextPrescribedExercise", nextPrescribedExercise)
        .done();
}

QString PreviousPrescription::toString() const {
    return RecordText("PreviousPrescription")
        .field("previousIndex", previousIndex)
        .field("previousPrescribedExercise", previousPrescribedExercise)
        .done();
}

// Covers the same two fields that equality compares, so equal positions hash alike.
size_t qHash(const PrescriptionPosition& p, size_t seed) noexcept {
    return hashFields(seed, p.exerciseId, p.index);
}

std::vector<qint64> firstPlaylistNumbers(const std::vector<BodySegmentExercise>& segments) {
    std::vector<qint64> numbers;
    numbers.reserve(segments.size());
    qint64 next = 0;
    for (const BodySegmentExercise& segment : segments) {
        // The number is stored before the segment's own exercises are added. Segments with 3, 0
        // and 2 exercises give 0, 3 and 3: an empty segment shares its number with the one after
        // it.
        numbers.push_back(next);
        next += qint64(segment.prescribedExercises.size());
    }
    return numbers;
}

std::vector<PrescribedExercise>
prescriptionPlaylist(const std::vector<BodySegmentExercise>& segments) {
    std::vector<PrescribedExercise> playlist;
    for (const BodySegmentExercise& segment : segments)
        playlist.insert(playlist.end(), segment.prescribedExercises.begin(),
                        segment.prescribedExercises.end());
    return playlist;
}

NextPrescription nextPrescription(const std::vector<PrescribedExercise>& playlist,
                                  std::optional<qint64> index) {
    if (!index || !inside(playlist, *index))
        return {};
    // In a playlist of three, index 1 leads to 2 and index 2 wraps to 0; a lone exercise is its
    // own next.
    const qint64 next = *index + 1 == qint64(playlist.size()) ? 0 : *index + 1;
    return {next, playlist[size_t(next)]};
}

PreviousPrescription previousPrescription(const std::vector<PrescribedExercise>& playlist,
                                          std::optional<qint64> index) {
    // There is no wrap backwards, so index 0 must stop here; otherwise the line below would read
    // at -1.
    if (!index || !inside(playlist, *index) || *index == 0)
        return {};
    return {*index - 1, playlist[size_t(*index - 1)]};
}

} // namespace mh
