import QtQuick

// The playing screen under the preview of the next exercise.
PrescriptionGalleryPage {
    mode: "preview"
}
