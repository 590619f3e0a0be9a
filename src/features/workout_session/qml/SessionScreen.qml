import QtQuick
import MovementHealth

// One screen of the guided session, made for one state. Its back button, and the module's back,
// call back(): by default the session's back rule, leaving the page where the rule says so.
Item {
    id: screen

    required property workoutSessionState sessionState
    required property WorkoutSessionController controller

    // Back to the session overview.
    signal leave
    // Back past the overview, to the page the session was chosen on.
    signal close

    function back() {
        if (!screen.controller.back())
            screen.leave();
    }
}
