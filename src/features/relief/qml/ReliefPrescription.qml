import QtQuick
import MovementHealth

// A prescription page of a relief programme: the exercise's playing screen outside any
// playlist, whose next button and end go on to the flow's next page.
Item {
    id: view

    required property real pageId
    required property ReliefFlowController controller
    readonly property bool failed: exerciseWatch.hasError
    readonly property bool ready: !failed && exerciseWatch.hasValue

    function showScreen() {
        if (view.ready && !screen.item)
            screen.setSource(Qt.resolvedUrl("../prescriptions/PrescriptionScreen.qml"), {
                    "prescribedExercise": exerciseWatch.value,
                    "previewsNext": false
                });
    }

    function goOn() {
        view.controller.fetchNextPage();
    }

    onReadyChanged: view.showScreen()
    Component.onCompleted: view.showScreen()

    PrescribedExerciseWatch {
        id: exerciseWatch

        exerciseId: view.pageId
    }

    Loader {
        anchors.fill: parent
        active: !view.failed && !view.ready
        sourceComponent: PrescriptionLoading {
        }
    }

    Loader {
        anchors.fill: parent
        active: view.failed
        sourceComponent: ErrorScreen {
        }
    }

    // Made once the exercise is there, since it is required.
    Loader {
        id: screen

        anchors.fill: parent
    }

    Connections {
        function onExerciseFinished() {
            view.goOn();
        }

        target: screen.item as PrescriptionScreen
    }
}
