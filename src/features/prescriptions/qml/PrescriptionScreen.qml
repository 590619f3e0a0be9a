import QtQuick
import MovementHealth

// An exercise whose clip is fetched into the file cache first: the playing screen plays the
// cached file, or streams the clip when it cannot be downloaded. The end of the exercise emits
// exerciseFinished(); without previewsNext, the preview of the next one does not show.
Item {
    id: screen

    required property prescribedExercise prescribedExercise
    property int index: -1
    property bool previewsNext: true
    readonly property bool failed: lookup.hasError
    readonly property bool ready: !failed && lookup.hasValue

    function showContent() {
        if (screen.ready && !content.item)
            content.setSource(Qt.resolvedUrl("PrescriptionContent.qml"), {
                    "prescribedExercise": screen.prescribedExercise,
                    "cachedFile": lookup.value,
                    "index": screen.index,
                    "previewsNext": screen.previewsNext
                });
    }

    signal exerciseFinished

    onReadyChanged: screen.showContent()
    Component.onCompleted: screen.showContent()

    CachedFileWatch {
        id: lookup

        url: screen.prescribedExercise.exerciseVideo
    }

    Loader {
        anchors.fill: parent
        active: !screen.failed && !screen.ready
        sourceComponent: PrescriptionLoading {
            videoUrl: screen.prescribedExercise.exerciseVideo // qmllint disable unqualified
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.failed
        sourceComponent: ErrorScreen {
        }
    }

    // Made on the first finished lookup: one player for the screen's life.
    Loader {
        id: content

        anchors.fill: parent
    }

    Connections {
        function onExerciseFinished() {
            screen.exerciseFinished();
        }

        target: content.item as PrescriptionContent
    }
}
