import QtQuick

// The end of the programme, after its first answer and its exercise.
ReliefFlowGalleryPage {
    steps: [{
            "2": "4"
        }, {}]
}
