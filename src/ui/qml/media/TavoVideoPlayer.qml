import QtQuick
import QtMultimedia
import MovementHealth

// A clip of the view's own, on the cached file of the URL when there is one and on the network
// URL otherwise: looping, playing as soon as it can, at its own volume. It shows in its own
// aspect ratio once initialised, with the loading skeleton until then.
Item {
    id: root

    property string url
    property bool autoPlay: true
    readonly property alias player: player

    implicitWidth: 375
    implicitHeight: 375

    VideoPlayerItem {
        id: player

        url: root.url
        autoPlay: root.autoPlay
        videoSink: output.videoSink
    }

    VideoOutput {
        id: output

        objectName: "tavoVideoPlayerOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        visible: player.initialised
    }

    VideoLoading {
        anchors.fill: parent
        visible: !player.initialised
    }
}
