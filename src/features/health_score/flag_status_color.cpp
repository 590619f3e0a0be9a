/*
 * Maps a status to an opaque colour by exact, case-sensitive comparison, so "red" falls through to
 * black.
 */
#include "features/health_score/flag_status_color.h"

namespace mh {

quint32 flagStatusColor(const QString& status) {
    if (status == QLatin1String("RED"))
        return 0xFFF05449;
    if (status == QLatin1String("YELLOW"))
        return 0xFFF1E643;
    if (status == QLatin1String("GREEN"))
        return 0xFF38BFA7;
    return 0xFF000000;
}

} // namespace mh
