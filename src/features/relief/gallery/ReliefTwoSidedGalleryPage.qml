import QtQuick

// The programme's two-sided assessment, which a low first answer leads to.
ReliefFlowGalleryPage {
    steps: [{
            "2": "1"
        }]
}
