/*
 * Adds the guided session's entries to the list of gallery shots, one for each screen or dialog
 * state, each with a gallery page of its own.
 */
#include "gallery_shots.h"

namespace mh::features::workout_session {

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    // All six use the same backend settings, so the pictures differ by page and by the closing
    // number, 5000 or 6000.
    shots += {
        {"workout-session-phase.png", settings({kBackend}),
         galleryPage("WorkoutSessionGalleryPage"), 5000},
        {"workout-session-coming-up.png", settings({kBackend}),
         galleryPage("WorkoutSessionComingUpGalleryPage"), 5000},
        {"workout-session-exercise.png", settings({kBackend}),
         galleryPage("WorkoutSessionExerciseGalleryPage"), 6000},
        {"workout-session-leave.png", settings({kBackend}),
         galleryPage("WorkoutSessionLeaveGalleryPage"), 6000},
        {"workout-session-audio-settings.png", settings({kBackend}),
         galleryPage("WorkoutSessionAudioGalleryPage"), 6000},
        {"workout-session-complete.png", settings({kBackend}),
         galleryPage("WorkoutSessionCompleteGalleryPage"), 5000},
    };
}

} // namespace mh::features::workout_session
