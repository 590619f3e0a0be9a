import QtQuick
import QtQuick.Controls
import QtMultimedia
import MovementHealth

// The shared silent looping player of a URL in a box 375 high, content centred: a progress
// indicator until the clip is ready, the empty-video stand-in when it fails.
Item {
    id: root

    property string url
    readonly property alias player: player

    implicitWidth: 375
    implicitHeight: 375

    VideoPlayerItem {
        id: player

        mode: VideoPlayerItem.SharedNotifier
        url: root.url
        videoSink: output.videoSink
    }

    VideoOutput {
        id: output

        objectName: "cachedVideoPlayerWidgetOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        visible: player.initialised && !player.hasError
    }

    BusyIndicator {
        objectName: "cachedVideoPlayerWidgetLoading"
        anchors.centerIn: parent
        running: !player.hasError && !player.initialised
        visible: running
        palette.dark: Theme.primary
    }

    EmptyVideo {
        anchors.fill: parent
        visible: player.hasError
    }
}
