import QtQuick

// The programme's exercise after a high first answer, playing.
ReliefFlowGalleryPage {
    steps: [{
            "2": "4"
        }]
}
