import QtQuick
import MovementHealth

// A clip through the file cache: the loading skeleton while the cache is asked, a short notice
// when that fails, and then the clip from the cached file or, the first time, from the network
// while the cache fills. Without a URL there is nothing to wait for: the empty-video stand-in.
Item {
    id: root

    property string url
    // False while the URL is held back, as a hidden sheet does to let its player go.
    property bool active: true
    readonly property bool hasVideo: root.url !== ""

    implicitWidth: 375
    implicitHeight: 375

    TavoVideoPlayer {
        id: video

        anchors.fill: parent
        visible: root.hasVideo && !video.player.loading && !video.player.hasError
        url: root.active ? root.url : ""
    }

    VideoLoading {
        anchors.fill: parent
        visible: root.hasVideo && video.player.loading
    }

    EmptyVideo {
        anchors.fill: parent
        visible: !root.hasVideo
    }

    ScreenText {
        objectName: "cachedVideoPlayerError"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: root.hasVideo && !video.player.loading && video.player.hasError
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Oops, something unexpected happened")
        font: Theme.bodyMedium
        color: Theme.textColor
    }
}
