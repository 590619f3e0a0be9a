import QtQuick
import MovementHealth

// A prescribed exercise of the demo as its playing screen shows it: counting down, with its
// written instructions, under the audio dialog or under the preview of the next exercise.
Item {
    id: gallery

    // "timer", "instructions", "audio" or "preview".
    property string mode: "timer"
    property real exerciseId: 101
    readonly property var content: screen.item

    PrescribedExerciseWatch {
        id: exercise

        exerciseId: gallery.exerciseId
    }

    // The exercise's clip from the file cache, as the prescription page plays it.
    Loader {
        active: exercise.hasValue

        sourceComponent: Item {
            id: lookup

            function show() {
                if (clip.hasValue && !screen.item) // qmllint disable unqualified
                    screen.setSource("qrc:/MovementHealth/qml/prescriptions/PrescriptionContent.qml", {
                            "prescribedExercise": exercise.value,
                            "cachedFile": clip.value,
                            "index": 0
                        });
            }

            Component.onCompleted: lookup.show()

            CachedFileWatch {
                id: clip

                url: exercise.value.exerciseVideo // qmllint disable unqualified
                onChanged: lookup.show()
            }
        }
    }

    PrescribedExerciseWatch {
        id: nextExercise

        exerciseId: gallery.exerciseId + 1
    }

    Loader {
        id: screen

        anchors.fill: parent
    }

    // Once the clip plays (or after a while without demo media), the state to show.
    Timer {
        interval: 1200
        running: screen.item !== null && nextExercise.hasValue
        onTriggered: {
            const content = gallery.content;
            if (gallery.mode === "instructions")
                content.playback.toggleInstructions();
            else if (gallery.mode === "audio")
                content.openAudioSettings();
            else if (gallery.mode === "preview")
                content.previewDialog.show(1, nextExercise.value);
        }
    }
}
