/*
 * Appends the health score page's shot to the caller's list, keeping the entries already there.
 */
#include "gallery_shots.h"

namespace mh::features::health_score {

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    shots += {
        {"health-score.png", settings({kFlaggedBackend}),
         QStringLiteral("qrc:/MovementHealth/qml/health_score/HealthScorePage.qml"), 2500},
    };
}

} // namespace mh::features::health_score
