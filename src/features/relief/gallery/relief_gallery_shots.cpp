/*
 * Lists the relief feature's gallery screenshots, each with its file name, app settings and, for
 * the flow pages, the gallery page to show. All shots share the same backend and relief settings.
 */
#include "gallery_shots.h"

namespace mh::features::relief {

namespace {

// The demo's relief programme.
const QString kRelief = QStringLiteral(R"("startingPage":"relief","reliefId":1)");

} // namespace

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    // The first shot names no gallery page: its settings already make relief the starting page.
    shots += {
        {"relief.png", settings({kBackend, kRelief}), {}, 1500},
        {"relief-flow-assessment.png", settings({kBackend, kRelief}),
         galleryPage("ReliefFlowGalleryPage"), 2500},
        {"relief-flow-two-sided.png", settings({kBackend, kRelief}),
         galleryPage("ReliefTwoSidedGalleryPage"), 2500},
        {"relief-flow-prescription.png", settings({kBackend, kRelief}),
         galleryPage("ReliefPrescriptionGalleryPage"), 3000},
        {"relief-flow-confirmation.png", settings({kBackend, kRelief}),
         galleryPage("ReliefConfirmationGalleryPage"), 2500},
    };
}

} // namespace mh::features::relief
