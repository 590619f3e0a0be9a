import QtQuick
import MovementHealth

// The end of the session: the complete sound, the workout's name and four facts of it. Close
// goes back past the overview to where the session was chosen.
SessionScreen {
    id: screen

    function back() {
        screen.close();
    }

    SessionScreenItem {
        kind: SessionScreenItem.Complete
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.tavoBeige
    }

    Flickable {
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
            bottomPadding: 16
            spacing: 8

            RoundedSvgButton {
                objectName: "sessionCloseButton"
                anchors.right: parent.right
                assetPath: "qrc:/assets/icon_close.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Close")
                onTap: screen.back()
            }

            RoundedContainer {
                width: parent.width
                implicitHeight: nameColumn.implicitHeight + 48
                tappable: false

                Column {
                    id: nameColumn

                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 8

                    SoftShadowText {
                        objectName: "sessionCompleteName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: screen.sessionState.workoutName.toUpperCase()
                        font: Theme.labelSmall
                        color: Theme.tavoNavy
                    }

                    ScreenText {
                        heading: true
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Complete")
                        font: Theme.headlineLarge
                        color: Theme.tavoNavy
                    }
                }
            }

            Item {
                width: 1
                height: 8
            }

            CardListTile {
                objectName: "sessionCompleteTime"
                width: parent.width
                iconPath: "qrc:/assets/clock_icon.svg"
                title: qsTr("Time")
                value: qsTr("%1 min").arg(TextHelpers.wholeNumber(screen.sessionState.workoutDuration))
            }

            CardListTile {
                objectName: "sessionCompleteExercises"
                width: parent.width
                iconPath: "qrc:/assets/stat_icon.svg"
                title: qsTr("Exercises")
                value: String(screen.sessionState.totalExercises)
            }

            CardListTile {
                objectName: "sessionCompleteBodyArea"
                width: parent.width
                iconPath: "qrc:/assets/icon_body.svg"
                title: qsTr("Body Area")
                value: screen.sessionState.workoutAreaOfBody
            }

            CardListTile {
                objectName: "sessionCompleteFocus"
                width: parent.width
                iconPath: "qrc:/assets/type_icon.svg"
                title: qsTr("Focus")
                value: screen.sessionState.workoutModality
            }
        }
    }

    PoweredByBottom {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
    }
}
