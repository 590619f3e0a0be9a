import QtQuick

// The information sheet of the assessment that the settings start on.
AssessmentGalleryPage {
    mode: "information"
}
