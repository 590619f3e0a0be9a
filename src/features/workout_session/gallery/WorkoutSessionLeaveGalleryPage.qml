import QtQuick

// The first exercise under the question whether to leave.
WorkoutSessionGalleryPage {
    mode: "leave"
}
