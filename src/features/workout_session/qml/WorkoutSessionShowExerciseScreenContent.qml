import QtQuick
import QtMultimedia
import MovementHealth

// The playing screen of one exercise of the session: its clip in a loop, the remaining time,
// the spoken cues, the written instructions on the instructions button, the audio settings and
// the question before leaving. When the exercise is over, the session moves on.
TavoScaffold {
    id: content

    required property workoutSessionState sessionState
    required property WorkoutSessionController controller
    // The clip's file in the cache; empty when the clip streams from the network.
    property string cachedFile
    readonly property ExercisePlayback playback: player.playback
    readonly property alias audioDialog: audioDialog
    readonly property alias leaveDialog: leaveDialog

    // "Leave Anyway": back to the session overview.
    signal leave

    // The back button: the exercise pauses while the user is asked whether to leave.
    function back() {
        content.playback?.stopTimerVideo();
        leaveDialog.show();
    }

    function goToPrevious() {
        content.playback?.stopTimerVideo();
        content.controller.setPreviousExercise();
    }

    function openAudioSettings() {
        content.playback?.audioSettingsOpened();
        audioDialog.show();
    }

    function closeAudioSettings() {
        audioDialog.close();
        content.playback?.audioSettingsClosed();
    }

    backgroundColor: "white"
    panelTop: 200
    contentTop: 72

    ExercisePlaybackItem {
        id: player

        exercise: content.sessionState.workoutExercise
        url: content.sessionState.exerciseVideoUrl
        cachedFile: content.cachedFile
        videoSink: output.videoSink
        onFinished: content.controller.countdownEnded()
    }

    header: Item {
        height: buttons.implicitHeight

        // The buttons are drawn once for the frames of the clip.
        StillLayer {
            anchors.left: parent.left
            anchors.top: parent.top

            RoundedSvgButton {
                objectName: "exerciseBackButton"
                assetPath: "qrc:/assets/icon_arrow_back.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Back")
                onTap: content.back()
            }
        }

        StillLayer {
            anchors.right: parent.right
            anchors.top: parent.top

            Column {
                id: buttons

                spacing: 8

                RoundedSvgButton {
                    objectName: "exerciseSoundButton"
                    assetPath: "qrc:/assets/icon_sound.svg"
                    foregroundColor: Theme.iconsColor
                    Accessible.name: qsTr("Audio settings")
                    onTap: content.openAudioSettings()
                }

                RoundedSvgButton {
                    objectName: "exerciseInstructionsButton"
                    assetPath: player.showInstructions ? "qrc:/assets/clock_icon.svg" : "qrc:/assets/icon_info.svg"
                    foregroundColor: Theme.iconsColor
                    Accessible.name: player.showInstructions ? qsTr("Timer") : qsTr("Information")
                    onTap: content.playback?.toggleInstructions()
                }
            }
        }

        ScreenText {
            objectName: "exerciseBlockName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.width - 2 * 35 - 32
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: content.sessionState.currentBlocName.toUpperCase()
            font: Theme.bodyMedium
            color: Theme.textColor
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width
            bottomPadding: 16

            Item {
                width: parent.width
                height: 72

                ScreenText {
                    objectName: "exerciseName"
                    anchors.centerIn: parent
                    // Clear of the header's buttons on both sides.
                    width: parent.width - 2 * (24 + 35 + 8)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: content.sessionState.exerciseName
                    font: Theme.headlineSmall
                    color: Theme.tavoNavy
                }
            }

            // The remaining time shrinks away and grows back with the instructions.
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
                    objectName: "exerciseRemainingTime"
                    anchors.centerIn: parent
                    visible: !player.showInstructions
                    text: player.remainingText
                    font: Theme.displayLarge
                    color: Theme.gold
                }
            }

            Item {
                readonly property real side: content.height >= 670 ? 375 : 200

                objectName: "exerciseVideoBox"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(side, parent.width)
                height: side

                VideoOutput {
                    id: output

                    objectName: "exerciseVideo"
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectFit
                    visible: player.videoInitialised
                }
            }

            // The instructions and the progress with the control bar cross-fade in one place.
            Item {
                x: 24
                width: parent.width - 48
                height: player.showInstructions ? instructionsBox.height : progress.height

                Flickable {
                    id: instructionsBox

                    width: parent.width
                    height: 270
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

                        objectName: "exerciseInstructions"
                        width: parent.width
                        items: content.sessionState.exerciseCues
                        color: Theme.session
                    }
                }

                Column {
                    id: progress

                    width: parent.width
                    spacing: 16
                    opacity: player.showInstructions ? 0 : 1
                    visible: opacity > 0

                    Behavior on opacity  {
                        NumberAnimation {
                            duration: 500
                        }
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 24

                        IconLabel {
                            objectName: "exerciseModality"
                            source: "qrc:/assets/type_icon.svg"
                            iconSize: 28
                            largeText: true
                            text: content.sessionState.workoutModality
                        }

                        IconLabel {
                            objectName: "exerciseMoves"
                            source: "qrc:/assets/stat_icon.svg"
                            iconSize: 28
                            largeText: true
                            text: content.sessionState.moveText
                        }
                    }

                    VideoPlayerControls {
                        objectName: "exerciseControls"
                        width: parent.width
                        isRunning: player.running
                        hasPrevious: content.sessionState.currentNumberExercise > 1
                        onPrevious: content.goToPrevious()
                        onRestart: content.playback?.restartExercise()
                        onPlayPause: content.playback?.togglePlayback()
                        onNext: content.playback?.skipToNext()
                    }
                }
            }
        }
    }

    TavoDialog {
        id: audioDialog

        objectName: "sessionAudioDialog"

        title: qsTr("Audio Settings")
        ownClose: true
        onCloseRequested: content.closeAudioSettings()

        AudioSettingsContent {
            width: parent ? parent.width : 0
            onConfirm: content.closeAudioSettings()
        }
    }

    TavoDialog {
        id: leaveDialog

        objectName: "sessionLeaveDialog"

        title: qsTr("Leave without finishing?")

        AlertDialogView {
            message: qsTr("If you leave now, this session won't be saved.")
            buttonColor: Theme.session
            onStay: {
                leaveDialog.close();
                content.playback?.playTimerVideo();
            }
            onLeave: {
                leaveDialog.close();
                content.leave();
            }
        }
    }
}
