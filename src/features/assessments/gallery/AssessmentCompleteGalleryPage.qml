import QtQuick

// The "Complete" dialog of the assessment that the settings start on.
AssessmentGalleryPage {
    mode: "complete"
}
