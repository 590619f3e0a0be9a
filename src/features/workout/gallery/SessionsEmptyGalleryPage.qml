import QtQuick
import MovementHealth

// The pre-made sessions page with nothing to list.
WorkoutPregeneratedContent {
    sessionsState: nothing

    property workoutPregeneratedState nothing
}
