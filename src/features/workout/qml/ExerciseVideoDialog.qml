import QtQuick
import MovementHealth

// An exercise's name above its clip. The player exists only while the dialog is open.
TavoDialog {
    id: dialog

    property exerciseData exercise

    function showExercise(data: exerciseData) {
        dialog.exercise = data;
        dialog.show();
    }

    objectName: "exerciseVideoDialog"

    title: dialog.exercise.name

    ScreenText {
        objectName: "exerciseVideoDialogName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: dialog.exercise.name
        font: Theme.titleLarge
        color: Theme.tavoNavy
    }

    Item {
        width: 1
        height: 16
    }

    // Made when the dialog opens and dropped when it closes.
    Repeater {
        model: dialog.visible ? [dialog.exercise.exerciseVideoUrl] : []

        CachedVideoPlayerWidget {
            required property string modelData

            width: parent ? parent.width : 0
            height: 250
            url: modelData
        }
    }
}
