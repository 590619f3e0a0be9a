import QtQuick

// The first exercise under its audio settings dialog.
WorkoutSessionGalleryPage {
    mode: "audio"
}
