import QtQuick
import QtMultimedia
import MovementHealth

// The playing screen of one exercise: its clip in a loop, the remaining time, the spoken cues
// and, on the instructions button, its written instructions in place of the control bar. When
// the exercise is over it emits exerciseFinished() and, with previewsNext, shows the preview of
// the next exercise of the playlist.
TavoScaffold {
    id: content

    required property prescribedExercise prescribedExercise
    // The clip's file in the cache; empty when the clip streams from the network.
    property string cachedFile
    property int index: -1
    property bool previewsNext: true
    readonly property ExercisePlayback playback: player.playback
    readonly property nextPrescription next: nextWatch.value
    readonly property previousPrescription previous: previousWatch.value
    readonly property alias audioDialog: audioDialog
    readonly property alias previewDialog: previewDialog

    signal exerciseFinished

    function finish() {
        content.exerciseFinished();
        if (content.previewsNext && content.next.hasNext)
            previewDialog.show(content.next.index, content.next.exercise);
    }

    function goToPrevious() {
        navigator.replace(content, "prescription", {
                "exerciseId": content.previous.exercise.id,
                "index": content.previous.index
            });
    }

    function openAudioSettings() {
        content.playback?.audioSettingsOpened();
        audioDialog.show();
    }

    function closeAudioSettings() {
        audioDialog.close();
        content.playback?.audioSettingsClosed();
    }

    backgroundColor: Theme.prescriptionsLight
    panelTop: 72
    contentTop: 80

    Navigator {
        id: navigator
    }

    NextPrescriptionWatch {
        id: nextWatch

        exerciseId: content.prescribedExercise.id
        index: content.index
    }

    PreviousPrescriptionWatch {
        id: previousWatch

        exerciseId: content.prescribedExercise.id
        index: content.index
    }

    ExercisePlaybackItem {
        id: player

        exercise: content.prescribedExercise
        url: content.prescribedExercise.exerciseVideo
        cachedFile: content.cachedFile
        videoSink: output.videoSink
        onFinished: content.finish()
    }

    header: Item {
        id: headerRow

        // A name of two lines makes the card taller than the buttons beside it.
        height: Math.max(78, nameCard.height)

        // The buttons are drawn once for the frames of the clip.
        StillLayer {
            anchors.left: parent.left
            anchors.top: parent.top

            CustomBackButton {
            }
        }

        Rectangle {
            id: nameCard

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: Math.min(Math.max(kind.implicitWidth, title.implicitWidth) + 32, parent.width - 2 * 35 - 32)
            height: titleColumn.implicitHeight + 16
            radius: Theme.smallRadius
            color: "white"

            Column {
                id: titleColumn

                anchors.centerIn: parent
                width: parent.width - 32

                ScreenText {
                    id: kind

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("PRESCRIPTION")
                    font: Theme.labelSmall
                    color: Theme.prescriptions
                }

                ScreenText {
                    id: title

                    objectName: "prescriptionName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: content.prescribedExercise.name
                    font: Theme.headlineSmall
                    color: Theme.textColor
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }

        StillLayer {
            anchors.right: parent.right
            anchors.top: parent.top

            Column {
                spacing: 8

                RoundedSvgButton {
                    objectName: "prescriptionSoundButton"
                    assetPath: "qrc:/assets/icon_sound.svg"
                    foregroundColor: Theme.iconsColor
                    Accessible.name: qsTr("Audio settings")
                    onTap: content.openAudioSettings()
                }

                RoundedSvgButton {
                    objectName: "prescriptionInstructionsButton"
                    assetPath: player.showInstructions ? "qrc:/assets/clock_icon.svg" : "qrc:/assets/icon_info.svg"
                    foregroundColor: Theme.iconsColor
                    Accessible.name: player.showInstructions ? qsTr("Timer") : qsTr("Instructions")
                    onTap: content.playback?.toggleInstructions()
                }
            }
        }
    }

    footer: PoweredByBottom {
    }

    Flickable {
        id: body

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width
            // Below the header, whose buttons stand over the top of the body.
            topPadding: headerRow.height - 26
            bottomPadding: 16

            // The remaining time grows in and shrinks out with the instructions.
            Item {
                width: parent.width
                height: player.showInstructions ? 0 : 55
                clip: true

                Behavior on height  {
                    NumberAnimation {
                        duration: 500
                    }
                }

                SoftShadowText {
                    objectName: "prescriptionRemainingTime"
                    anchors.centerIn: parent
                    visible: !player.showInstructions
                    text: player.remainingText
                    font: Theme.displayLarge
                    color: Theme.prescriptions
                }
            }

            // As high as the screen leaves beside the time and the control bar, at most 375.
            Item {
                width: parent.width
                height: Math.min(375, Math.max(160, body.height - column.topPadding - column.bottomPadding - 55 - controls.height))

                VideoOutput {
                    id: output

                    objectName: "prescriptionVideo"
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectFit
                    visible: player.videoInitialised
                }

                CircularProgress {
                    objectName: "prescriptionVideoProgress"
                    anchors.centerIn: parent
                    visible: !player.videoInitialised
                    color: Theme.prescriptions
                }
            }

            // The instructions and the control bar cross-fade in one place.
            Item {
                x: 24
                width: parent.width - 48
                height: Math.max(controls.height, player.showInstructions ? instructionsBox.height : 0)

                Flickable {
                    id: instructionsBox

                    width: parent.width
                    // Room under the last dot for its shadow.
                    height: Math.min(instructions.implicitHeight + 8, 270)
                    contentWidth: width
                    contentHeight: instructions.implicitHeight + 8
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    opacity: player.showInstructions ? 1 : 0
                    visible: opacity > 0

                    Behavior on opacity  {
                        NumberAnimation {
                            duration: 500
                        }
                    }

                    InstructionsList {
                        id: instructions

                        objectName: "prescriptionInstructions"
                        width: parent.width
                        items: content.prescribedExercise.cueLabels
                        color: Theme.prescriptions
                    }
                }

                VideoPlayerControls {
                    id: controls

                    objectName: "prescriptionControls"
                    width: parent.width
                    opacity: player.showInstructions ? 0 : 1
                    visible: opacity > 0
                    isRunning: player.running
                    hasPrevious: content.previous.hasPrevious
                    onPrevious: content.goToPrevious()
                    onRestart: content.playback?.restartExercise()
                    onPlayPause: content.playback?.togglePlayback()
                    onNext: content.playback?.skipToNext()

                    Behavior on opacity  {
                        NumberAnimation {
                            duration: 500
                        }
                    }
                }
            }
        }
    }

    TavoDialog {
        id: audioDialog

        objectName: "prescriptionAudioDialog"

        title: qsTr("Audio Settings")
        ownClose: true
        onCloseRequested: content.closeAudioSettings()

        PrescriptionAudioSettingsContent {
            width: parent ? parent.width : 0
            onConfirm: content.closeAudioSettings()
        }
    }

    PrescriptionPreviewDialog {
        id: previewDialog

        owner: content
    }
}
