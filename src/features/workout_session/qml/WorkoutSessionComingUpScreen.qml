import QtQuick
import MovementHealth

// The count-down before an exercise, silent, with the exercise's name and a silent preview of
// its clip; meanwhile the clip is fetched for the exercise screen. At the end, or on next, the
// exercise starts.
SessionScreen {
    id: screen

    SessionScreenItem {
        id: playback

        kind: SessionScreenItem.ComingUp
        seconds: screen.sessionState.seconds
        exercise: screen.sessionState.workoutExercise
        onFinished: screen.controller.countdownEnded()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.tavoBeige
    }

    Flickable {
        id: body

        anchors.fill: parent
        anchors.bottomMargin: footer.height
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48
            topPadding: 48
            spacing: 16

            // What stands still beside the clip, drawn once into a texture, and again when the
            // count-down ticks. Over the page's colour, so that the texts keep their sub-pixel
            // smoothing and the texture holds the very pixels the window shows there; a
            // see-through page colour would be laid twice, so it draws no texture.
            Item {
                width: parent.width
                height: still.implicitHeight

                StillLayer {
                    id: stillLayer

                    width: parent.width
                    // Whole pixels, so that the texture is drawn one to one.
                    height: Math.ceil(parent.height)
                    atWholePixels: Number.isInteger(body.contentY) && Theme.tavoBeige.a === 1

                    Rectangle {
                        x: -stillLayer.margin
                        y: -stillLayer.margin
                        width: parent.width + 2 * stillLayer.margin
                        height: parent.height + 2 * stillLayer.margin
                        color: Theme.tavoBeige
                    }

                    Column {
                        id: still

                        width: parent.width
                        spacing: 16

                        SessionCountdownHeader {
                            width: parent.width
                            title: screen.sessionState.comingUpTitle
                            remainingText: playback.remainingText
                            onBack: screen.back()
                            onNext: screen.controller.next()
                        }

                        Item {
                            width: 1
                            height: 8
                        }

                        SoftShadowText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("NEXT EXERCISE")
                            font: Theme.labelSmall
                            color: Theme.tavoNavy
                        }

                        ScreenText {
                            objectName: "sessionComingUpName"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: screen.sessionState.exerciseName
                            font: Theme.headlineSmall
                            color: Theme.tavoNavy
                        }
                    }
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 300
                radius: Theme.mediumRadius
                color: "white"
                clip: true

                CachedVideoPlayerWidget {
                    objectName: "sessionComingUpVideo"
                    anchors.fill: parent
                    url: screen.sessionState.exerciseVideoUrl
                }
            }
        }
    }

    PoweredByBottom {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
    }
}
