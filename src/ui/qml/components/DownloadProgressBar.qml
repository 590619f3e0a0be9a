import QtQuick
import MovementHealth

// How much of a clip has arrived, for a loading screen: a thin bar and the share in per cent
// while the file cache downloads the clip (the text alone while its length is not known);
// nothing otherwise.
Column {
    id: bar

    property alias url: progress.url
    property color color: Theme.tavoNavy

    objectName: "downloadProgress"
    spacing: 8
    visible: progress.active

    DownloadProgress {
        id: progress
    }

    Rectangle {
        width: parent.width
        height: 6
        radius: height / 2
        visible: progress.fraction >= 0
        color: Theme.withAlpha(bar.color, 0.2)

        Rectangle {
            width: parent.width * Math.max(0, progress.fraction)
            height: parent.height
            radius: height / 2
            color: bar.color
        }
    }

    ScreenText {
        objectName: "downloadProgressText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: progress.fraction < 0 ? qsTr("Loading the video…") : qsTr("Loading the video… %1%").arg(Math.floor(progress.fraction * 100))
        font: Theme.bodyMedium
        color: Theme.textColor
    }
}
