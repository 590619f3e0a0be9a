import QtQuick

// The count-down before the first exercise.
WorkoutSessionGalleryPage {
    mode: "comingUp"
}
