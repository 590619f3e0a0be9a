import QtQuick

// The completion screen.
WorkoutSessionGalleryPage {
    mode: "complete"
}
