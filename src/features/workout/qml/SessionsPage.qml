import QtQuick
import MovementHealth

// The pre-made sessions: a skeleton while they load, the common error screen when they cannot
// be loaded (or a host category is not one), and then the sessions to pick from.
Item {
    id: page

    property string routeName: "minis"
    readonly property bool failed: sessions.hasError
    readonly property bool ready: !page.failed && sessions.hasValue
    readonly property workoutPregeneratedState sessionsState: sessions.value
    readonly property SelectedWorkoutId selectedWorkoutId: selected.controller

    // Fetches the picked template's workout on the loading page.
    function pick(workoutTemplateId: real) {
        page.selectedWorkoutId.select(workoutTemplateId);
        navigator.push(page, "buildr-session-loading", {});
    }

    WorkoutPregeneratedWatch {
        id: sessions
    }

    SelectedWorkoutIdWatch {
        id: selected
    }

    Navigator {
        id: navigator
    }

    Loader {
        anchors.fill: parent
        active: !page.failed && !page.ready
        sourceComponent: WorkoutPregeneratedLoading {
        }
    }

    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    WorkoutPregeneratedContent {
        anchors.fill: parent
        visible: page.ready
        sessionsState: page.sessionsState
        onPicked: workoutTemplateId => page.pick(workoutTemplateId)
    }
}
