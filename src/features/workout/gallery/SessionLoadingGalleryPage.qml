import QtQuick
import MovementHealth

// A pre-made session picked as the sessions page picks one: the loading page, then the
// overview in its place, or the loading page's error for a template the backend does not have.
Item {
    id: gallery

    property real workoutTemplateId: 1
    readonly property SelectedWorkoutId selectedWorkoutId: selected.controller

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
            gallery.selectedWorkoutId.select(gallery.workoutTemplateId);
            navigator.push(gallery, "buildr-session-loading", {});
        }
    }
}
