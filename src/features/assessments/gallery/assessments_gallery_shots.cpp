/*
 * Adds the gallery's screenshots of the assessment pages to the list the caller passes in. Each
 * entry joins a file name with settings built from JSON member fragments and, except for the
 * first, a named gallery page.
 */
#include "gallery_shots.h"

namespace mh::features::assessments {

namespace {

// Gives two JSON members without braces, for joining with others in settings(): 4 becomes
// "startingPage":"assessment","assessmentId":4.
QString assessmentStart(int id) {
    return QStringLiteral(R"("startingPage":"assessment","assessmentId":%1)").arg(id);
}

} // namespace

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    // Appends, so shots already in the list stay. Some entries start on the same assessment and
    // differ in the page shown: id 1 serves both the drop-down and the information shot.
    shots += {
        {"assessments.png", settings({kBackend, R"("startingPage":"assessments")"}), {}, 2000},
        {"assessment-drop-down.png", settings({kBackend, assessmentStart(1)}),
         galleryPage("AssessmentGalleryPage"), 2000},
        {"assessment-multiple-choice.png", settings({kBackend, assessmentStart(2)}),
         galleryPage("AssessmentGalleryPage"), 2500},
        {"assessment-discrete-slider.png", settings({kBackend, assessmentStart(4)}),
         galleryPage("AssessmentGalleryPage"), 2000},
        {"assessment-video-slider.png", settings({kBackend, assessmentStart(3)}),
         galleryPage("AssessmentGalleryPage"), 2500},
        {"assessment-information.png", settings({kBackend, assessmentStart(1)}),
         galleryPage("AssessmentInformationGalleryPage"), 2500},
        {"assessment-information-close-icon.png",
         settings({kBackend, assessmentStart(8),
                   R"("theme":{"colors":{"show_assessment_preview_close_icon":true}})"}),
         galleryPage("AssessmentInformationGalleryPage"), 2500},
        {"assessment-complete.png", settings({kBackend, assessmentStart(2)}),
         galleryPage("AssessmentCompleteGalleryPage"), 2500},
        {"assessment-series.png", settings({kBackend}), galleryPage("AssessmentSeriesGalleryPage"),
         2000},
        // Reached from the dashboard's card; the user's answers flag some body segments.
    };
}

} // namespace mh::features::assessments
