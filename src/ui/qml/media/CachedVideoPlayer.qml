import QtQuick
import MovementHealth

// A clip through the file cache: the loading skeleton while the cache is asked, a short notice
// when that fails, and then the clip from the cached file or, the first time, from the network
// while the cache fills.
Item {
    id: root

    property string url

    implicitWidth: 375
    implicitHeight: 375

    TavoVideoPlayer {
        id: video

        anchors.fill: parent
        visible: !video.player.loading && !video.player.hasError
        url: root.url
    }

    VideoLoading {
        anchors.fill: parent
        visible: video.player.loading
    }

    Text {
        objectName: "cachedVideoPlayerError"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: !video.player.loading && video.player.hasError
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Oops, something unexpected happened"
        font: Theme.bodyMedium
        color: Theme.textColor
    }
}
