import QtQuick
import MovementHealth

// One prescribed exercise, loaded by its id, at its place in the playlist (index).
Item {
    id: page

    property string routeName: "prescription"
    required property real exerciseId
    required property int index
    readonly property bool failed: exercise.hasError
    readonly property bool ready: !failed && exercise.hasValue

    function showScreen() {
        if (page.ready && !screen.item)
            screen.setSource(Qt.resolvedUrl("PrescriptionScreen.qml"), {
                    "prescribedExercise": exercise.value,
                    "index": page.index
                });
    }

    onReadyChanged: page.showScreen()
    Component.onCompleted: page.showScreen()

    PrescribedExerciseWatch {
        id: exercise

        exerciseId: page.exerciseId
    }

    Loader {
        anchors.fill: parent
        active: !page.failed && !page.ready
        sourceComponent: PrescriptionLoading {
        }
    }

    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    // Made once the exercise is there, since it is required.
    Loader {
        id: screen

        anchors.fill: parent
    }
}
