import QtQuick
import MovementHealth

// The demo's first pre-made session, loaded as the sessions page loads it and started from its
// overview, then moved to the screen to show.
Item {
    id: gallery

    // "phase", "comingUp", "exercise", "complete", "leave" or "audio".
    property string mode: "phase"
    property bool started: false
    // The held phase or coming-up screen's count-down, and its state.
    readonly property int heldSeconds: 600
    property workoutSessionState heldState
    // The session's page once the screen to show is up.
    property var sessionPage: null
    readonly property SelectedWorkoutId selectedWorkoutId: selected.controller

    // The session's step, and the exercise screen's dialogs once its playing screen is made.
    function show(page) {
        const controller = page.controller;
        if (gallery.mode === "comingUp")
            controller.showComingUp();
        else if (gallery.mode === "complete")
            controller.showSuccess();
        else if (gallery.mode !== "phase")
            controller.showExercise();
    }

    function openDialog(page) {
        const content = page.screen ? page.screen.content : null;
        if (!content)
            return false;
        if (gallery.mode === "leave")
            content.back();
        else if (gallery.mode === "audio")
            content.openAudioSettings();
        return true;
    }

    SelectedWorkoutIdWatch {
        id: selected
    }

    Navigator {
        id: navigator
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            gallery.selectedWorkoutId.select(1);
            navigator.push(gallery, "buildr-session-loading", {});
        }
    }

    // The gallery is a tool: it looks at the stack until the session is up.
    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            const stack = navigator.stackOf(gallery);
            const page = stack ? stack.currentItem : null;
            if (!page || stack.busy)
                return;
            if (page.routeName === "buildr-session-overview" && !gallery.started) {
                gallery.started = true;
                page.getStarted();
            } else if (page.routeName === "workout-session-screen" && page.screen) {
                if (page.screen.sessionState.step === WorkoutSessionStep.Value.showPhase && gallery.mode !== "phase")
                    gallery.show(page);
                else if ((gallery.mode !== "leave" && gallery.mode !== "audio") || gallery.openDialog(page)) {
                    running = false;
                    if (gallery.mode === "phase" || gallery.mode === "comingUp")
                        gallery.holdScreen(page);
                    gallery.sessionPage = page;
                }
            }
        }
    }

    // The phase or coming-up screen made again with a count-down that outlasts a look or a
    // measurement, so that only the screen itself moves (its count-down, and the coming-up
    // screen's clip): a session's step moves on after a few seconds, and the gallery's way back
    // to it would make the next screens and their players each time.
    function holdScreen(page) {
        gallery.heldState = page.screen.sessionState;
        gallery.heldState.seconds = gallery.heldSeconds;
        const loader = page.screen.parent as Loader;
        loader.setSource(loader.source, {
                "sessionState": gallery.heldState,
                "controller": page.controller
            });
    }

    // A phase or coming-up screen comes again when its count-down ends, so that it stays for as
    // long as it is looked at or measured.
    Connections {
        function onSessionStateChanged() {
            Qt.callLater(gallery.holdStep);
        }

        target: gallery.sessionPage
        enabled: gallery.mode === "phase" || gallery.mode === "comingUp"
    }

    function holdStep() {
        const page = gallery.sessionPage;
        const step = page.sessionState.step;
        if (gallery.mode === "phase" && step !== WorkoutSessionStep.Value.showPhase)
            page.controller.showPhase();
        else if (gallery.mode === "comingUp" && step !== WorkoutSessionStep.Value.comingUp)
            page.controller.showComingUp();
    }
}
