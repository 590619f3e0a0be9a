/*
 * Appends the prescription shots to the caller's list: one of the app itself and four of gallery
 * pages, each showing one part of the feature.
 */
#include "gallery_shots.h"

namespace mh::features::prescriptions {

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    // The first entry names no page and instead sets "startingPage"; it is also the only one using
    // the flagged backend.
    shots += {
        {"prescriptions.png",
         settings({kFlaggedBackend, R"("startingPage":"prescriptions")"}),
         {},
         2000},
        {"prescription-timer.png", settings({kBackend}), galleryPage("PrescriptionGalleryPage"),
         2500},
        {"prescription-instructions.png", settings({kBackend}),
         galleryPage("PrescriptionInstructionsGalleryPage"), 3000},
        {"prescription-audio-settings.png", settings({kBackend}),
         galleryPage("PrescriptionAudioGalleryPage"), 3000},
        {"prescription-preview.png", settings({kBackend}),
         galleryPage("PrescriptionPreviewGalleryPage"), 3000},
    };
}

} // namespace mh::features::prescriptions
