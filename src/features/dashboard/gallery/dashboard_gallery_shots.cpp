/*
 * Adds the dashboard's screenshots, varying the settings around one starting page: no card list
 * given, two chosen cards, no shadow and no cards.
 */
#include "gallery_shots.h"

namespace mh::features::dashboard {

namespace {

const QString kDashboard = QStringLiteral(R"("startingPage":"movement-health-dashboard")");

} // namespace

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    // Only dashboard-empty.png gives an empty card list, which dashboardItemsFor turns into no
    // cards at all.
    shots += {
        {"dashboard.png", settings({kDashboard}), {}},
        {"dashboard-health-score-and-assessments.png",
         settings({kDashboard, R"("dashboard_items":["health-score","assessments"])"}),
         {}},
        {"dashboard-no-shadow.png", settings({kDashboard, kNoShadow}), {}},
        {"dashboard-empty.png", settings({kDashboard, R"("dashboard_items":[])"}), {}},
    };
}

} // namespace mh::features::dashboard
