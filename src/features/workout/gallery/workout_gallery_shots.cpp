/*
 * Adds the workout screens' entries to the list of gallery shots. Each entry pairs an image file
 * name with a settings text and the page to open, and some end with a number. The settings are put
 * together from JSON fragments, so the category list is written as a bare key and value without
 * outer braces.
 */
#include "gallery_shots.h"

namespace mh::features::workout {

namespace {

// The demo's categories of pre-made sessions, by their tags.
const QString kCategories = QStringLiteral(
    R"("workout_categories":[{"name":"Quick Sessions","tags":["quick"]},)"
    R"({"name":"Mobility","tags":["mobility"]},{"name":"No Equipment","tags":["no-equipment"]},)"
    R"({"name":"Strength","tags":["strength"]}])");

} // namespace

// Appends to the list the caller passes in, so entries already there stay in place and in order.
void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    // The entries with an empty page set startingPage in their settings instead.
    // session-loading.png and session-overview.png share page and settings and differ only in the
    // last number, 1200 against 4000, so changing that page affects both pictures.
    shots += {
        {"session-builder-loading.png", settings({}),
         QStringLiteral("qrc:/MovementHealth/qml/workout/SessionBuilderLoading.qml")},
        {"session-builder-locked.png",
         settings({kBackend, R"("startingPage":"workout")"}),
         {},
         1500},
        {"session-builder-open.png", settings({kBackend}), galleryPage("SessionBuilderGalleryPage"),
         2000},
        {"session-builder-answered.png", settings({kBackend}),
         galleryPage("SessionBuilderAnsweredGalleryPage"), 2000},
        {"session-loading.png", settings({kBackend}), galleryPage("SessionLoadingGalleryPage"),
         1200},
        {"session-loading-error.png", settings({kBackend}),
         galleryPage("SessionLoadingErrorGalleryPage"), 3000},
        {"session-overview.png", settings({kBackend}), galleryPage("SessionLoadingGalleryPage"),
         4000},
        {"sessions.png", settings({kBackend, R"("startingPage":"minis")"}), {}, 2000},
        {"sessions-categories.png",
         settings({kBackend, R"("startingPage":"minis")", kCategories}),
         {},
         2000},
        {"sessions-categories-end.png", settings({kBackend, kCategories}),
         galleryPage("SessionsScrolledGalleryPage"), 2500},
        {"sessions-empty.png", settings({}), galleryPage("SessionsEmptyGalleryPage")},
        {"sessions-loading.png", settings({}),
         QStringLiteral("qrc:/MovementHealth/qml/workout/WorkoutPregeneratedLoading.qml")},
    };
}

} // namespace mh::features::workout
