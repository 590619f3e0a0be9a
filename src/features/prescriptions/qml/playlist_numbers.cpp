/*
 * Hands the first playlist number of each body segment to QML, copying firstPlaylistNumbers()'s
 * vector into a QList in the same order.
 */
#include "features/prescriptions/qml/playlist_numbers.h"

#include "features/prescriptions/prescription_neighbours.h"

namespace mh {

QList<qint64>
PlaylistNumbers::firstNumbers(const std::vector<BodySegmentExercise>& segments) const {
    const std::vector<qint64> numbers = firstPlaylistNumbers(segments);
    return QList<qint64>(numbers.begin(), numbers.end());
}

} // namespace mh
