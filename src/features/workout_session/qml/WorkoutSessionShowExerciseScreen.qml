import QtQuick
import MovementHealth

// An exercise of the session: its clip is looked up in the file cache first (the coming-up
// screen fetched it), then the playing screen plays the local file, or streams the clip when the
// cache cannot fetch it. A white page while the lookup runs, with how much of the clip has
// arrived while it downloads, and the error screen when it fails.
SessionScreen {
    id: screen

    readonly property bool failed: lookup.hasError
    readonly property bool ready: !failed && lookup.hasValue
    readonly property WorkoutSessionShowExerciseScreenContent content: contentLoader.item as WorkoutSessionShowExerciseScreenContent

    function back() {
        if (screen.content)
            screen.content.back();
        else
            screen.leave();
    }

    function showContent() {
        if (screen.ready && !contentLoader.item)
            contentLoader.setSource(Qt.resolvedUrl("WorkoutSessionShowExerciseScreenContent.qml"), {
                    "sessionState": screen.sessionState,
                    "controller": screen.controller,
                    "cachedFile": lookup.value
                });
    }

    onReadyChanged: screen.showContent()
    Component.onCompleted: screen.showContent()

    CachedFileWatch {
        id: lookup

        url: screen.sessionState.exerciseVideoUrl
    }

    // Under the playing screen's own opaque page it would only be drawn over.
    Rectangle {
        anchors.fill: parent
        visible: !contentLoader.item
        color: "white"

        DownloadProgressBar {
            anchors.centerIn: parent
            width: parent.width - 96
            url: screen.sessionState.exerciseVideoUrl
            color: Theme.session
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.failed
        sourceComponent: ErrorScreen {
        }
    }

    Connections {
        function onLeave() {
            screen.leave();
        }

        target: screen.content
    }

    // Made on the first finished lookup: one player for the screen's life.
    Loader {
        id: contentLoader

        anchors.fill: parent
    }
}
