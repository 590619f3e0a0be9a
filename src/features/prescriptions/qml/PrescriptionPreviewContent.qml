import QtQuick
import MovementHealth

// What the preview of the next exercise shows: the five-second count-down between the two
// arrows, the exercise's name and its clip through the file cache. The count-down starts with
// the content and goes with it.
Item {
    id: preview

    property prescribedExercise exercise

    signal back
    signal next

    Countdown {
        id: countdown

        presetMs: 5000
        onFinished: preview.next()
        Component.onCompleted: countdown.start()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: parent.width - 48
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(back.height, countColumn.height)

            RoundedSvgButton {
                id: back

                objectName: "previewBackButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                assetPath: "qrc:/assets/icon_arrow_back.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Back")
                onTap: preview.back()
            }

            Column {
                id: countColumn

                anchors.horizontalCenter: parent.horizontalCenter

                ScreenText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("GET READY")
                    font: Theme.labelSmall
                    color: Theme.textColor
                }

                SoftShadowText {
                    objectName: "previewRemainingTime"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: countdown.remainingText
                    font: Theme.displayLarge
                    color: Theme.prescriptions
                }
            }

            RoundedSvgButton {
                objectName: "previewNextButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                assetPath: "qrc:/assets/icon_arrow_next.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Next")
                onTap: preview.next()
            }
        }

        ScreenText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("NEXT PRESCRIPTION")
            font: Theme.labelSmall
            color: Theme.prescriptions
        }

        ScreenText {
            objectName: "previewExerciseName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: preview.exercise.name
            font: Theme.headlineSmall
            color: Theme.tavoNavy
        }

        RoundedContainer {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            tappable: false
            clip: true

            CachedVideoPlayer {
                anchors.fill: parent
                url: preview.exercise.exerciseVideo
            }
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
