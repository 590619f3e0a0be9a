import QtQuick
import QtMultimedia
import MovementHealth

// The video-slider answer: the frame of the assessment video at the slider position, over a
// slider across the video's whole seconds. The video never plays; a drag reports the whole
// seconds and shows that second. Until the player is ready there is only an empty box.
Column {
    id: slider

    // What a screen reader calls the slider: the assessment's name.
    property string accessibleName
    property string videoUrl: ""
    property real position: 0
    readonly property bool ready: player.initialised
    // The frame's shape once known; square until then.
    readonly property real aspectRatio: output.sourceRect.width > 0 ? output.sourceRect.width / output.sourceRect.height : 1

    signal changed(string value)

    function drag(value: real) {
        slider.position = value;
        slider.changed(InputControlValues.videoSliderAnswer(value));
        player.seek(InputControlValues.videoSeekPositionMs(value));
    }

    objectName: "videoSliderValues"
    spacing: 30

    VideoPlayerItem {
        id: player

        url: slider.videoUrl
        autoPlay: false
        videoSink: output.videoSink
    }

    Item {
        objectName: "videoSliderVideo"
        width: parent.width
        height: Math.min(width / slider.aspectRatio, 420)

        VideoOutput {
            id: output

            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
            visible: slider.ready
        }
    }

    CustomSlider {
        objectName: "videoSlider"
        Accessible.name: slider.accessibleName
        width: parent.width
        visible: slider.ready
        min: 0
        // qmllint disable type
        max: InputControlValues.videoSliderMaximum(player.duration) // a qint64, which the linter cannot type
        // qmllint enable type
        values: [slider.position]
        onDragging: value => slider.drag(value)
    }
}
