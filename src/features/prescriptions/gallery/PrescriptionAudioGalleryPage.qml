import QtQuick

// The playing screen under its audio settings dialog.
PrescriptionGalleryPage {
    mode: "audio"
}
