import QtQuick

// The first exercise playing.
WorkoutSessionGalleryPage {
    mode: "exercise"
}
