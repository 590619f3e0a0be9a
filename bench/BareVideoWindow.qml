import QtQuick
import QtMultimedia

// Looping by hand, as Qt 6.4's FFmpeg backend ignores loops; the restart comes after the
// backend's report, as a restart inside it ends at once.
Window {
    id: root

    property url clip

    width: 375
    height: 812
    visible: true
    color: "white"

    MediaPlayer {
        id: player

        source: root.clip
        videoOutput: output
        audioOutput: AudioOutput {
            volume: 0
        }
        function restart() {
            if (mediaStatus === MediaPlayer.EndOfMedia) {
                position = 0;
                play();
            }
        }

        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                Qt.callLater(restart);
        }
        Component.onCompleted: play()
    }

    VideoOutput {
        id: output

        anchors.centerIn: parent
        width: 300
        height: 300
        fillMode: VideoOutput.PreserveAspectFit
    }
}
