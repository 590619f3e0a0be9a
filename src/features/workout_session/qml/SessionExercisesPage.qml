import QtQuick
import MovementHealth

// The guided session: the screen of the session's state, made afresh for every state so that
// each starts its own count-down and players. The module's back does what the shown screen's
// back button does.
Item {
    id: page

    property string routeName: "workout-session-screen"
    readonly property workoutSessionState sessionState: session.value
    readonly property WorkoutSessionController controller: session.controller
    readonly property SessionScreen screen: screenLoader.item as SessionScreen
    readonly property bool ownBack: true

    // The module's back: what the shown screen's back button does.
    signal backRequested

    function screenBack() {
        if (page.screen)
            page.screen.back();
        else
            page.leave();
    }

    // Back to the session overview.
    function leave() {
        navigator.back(page);
    }

    // Back past the overview, to the page the session was chosen on.
    function close() {
        navigator.popPast(page, "buildr-session-overview");
    }

    function showState() {
        if (!session.hasValue)
            return;
        // The state just published: the page's own binding to it may not have caught up yet.
        const state = session.value;
        const files = {};
        files[WorkoutSessionStep.Value.showPhase] = "WorkoutSessionShowPhaseScreen.qml";
        files[WorkoutSessionStep.Value.comingUp] = "WorkoutSessionComingUpScreen.qml";
        files[WorkoutSessionStep.Value.showExercise] = "WorkoutSessionShowExerciseScreen.qml";
        files[WorkoutSessionStep.Value.sessionComplete] = "WorkoutSessionCompleteScreen.qml";
        files[WorkoutSessionStep.Value.noExercises] = "WorkoutSessionEmptyScreen.qml";
        screenLoader.setSource(Qt.resolvedUrl(files[state.step]), {
                "sessionState": state,
                "controller": page.controller
            });
    }

    onBackRequested: page.screenBack()

    WorkoutSessionWatch {
        id: session

        onChanged: page.showState()
    }

    Navigator {
        id: navigator
    }

    Connections {
        function onLeave() {
            page.leave();
        }

        function onClose() {
            page.close();
        }

        target: page.screen
    }

    Loader {
        id: screenLoader

        objectName: "sessionScreen"
        anchors.fill: parent
    }
}
