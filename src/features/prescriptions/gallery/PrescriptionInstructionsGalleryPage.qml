import QtQuick

// The playing screen with the exercise's written instructions in place of the control bar.
PrescriptionGalleryPage {
    mode: "instructions"
}
