import QtQuick
import MovementHealth

// The prescription page while its exercise or the clip's cache entry loads: skeletons of the
// header card, the time, the video and the control bar, and over the video how much of the clip
// at videoUrl has arrived while it downloads.
TavoScaffold {
    id: loading

    property string videoUrl

    objectName: "prescriptionLoading"
    backgroundColor: Theme.prescriptionsLight
    panelTop: 72
    contentTop: 48

    Shimmer {
        x: 24
        width: parent.width - 48

        Rectangle {
            x: parent.width / 2 - 90
            width: 180
            height: 52
            radius: Theme.smallRadius
        }

        Rectangle {
            x: parent.width / 2 - 60
            y: 80
            width: 120
            height: 48
            radius: Theme.smallRadius
        }

        Rectangle {
            y: 150
            width: parent.width
            height: 300
            radius: Theme.mediumRadius
        }

        Rectangle {
            y: 470
            width: parent.width
            height: 125
            radius: Theme.mediumRadius
        }
    }

    DownloadProgressBar {
        x: 48
        y: 150 + 150 - height / 2
        width: parent.width - 96
        url: loading.videoUrl
        color: Theme.prescriptions
    }
}
