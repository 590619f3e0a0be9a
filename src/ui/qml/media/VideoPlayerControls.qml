import QtQuick
import MovementHealth

// The control bar of the exercise screens: previous (tap restarts, double tap emits previous()
// when hasPrevious), play or pause, next. The middle icon follows isRunning only.
Item {
    id: root

    property bool isRunning
    property bool hasPrevious: false

    signal restart
    signal previous
    signal playPause
    signal next

    implicitWidth: 375
    implicitHeight: 125

    // Drawn once for the frames of the clip.
    StillLayer {
        anchors.fill: parent

        ShadowBox {
            anchors.fill: parent
            color: Theme.tavoBeige
            radius: Theme.mediumRadius
            shadow: Theme.lightShadow
        }

        Row {
            readonly property real gap: (width - previous.width - playPause.width - next.width) / 4

            anchors.centerIn: parent
            width: 250
            leftPadding: gap
            spacing: gap

            RoundedSvgButton {
                id: previous

                objectName: "previousButton"
                anchors.verticalCenter: parent.verticalCenter
                assetPath: "qrc:/assets/previous_icon.svg"
                size: 48
                padding: 12
                Accessible.name: qsTr("Restart")
                doubleTappable: root.hasPrevious
                onTap: root.restart()
                onDoubleTap: root.previous()
            }

            RoundedSvgButton {
                id: playPause

                objectName: "playPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                assetPath: root.isRunning ? "qrc:/assets/pause_icon.svg" : "qrc:/assets/play_icon.svg"
                size: 96
                padding: 28
                Accessible.name: root.isRunning ? qsTr("Pause") : qsTr("Play")
                onTap: root.playPause()
            }

            RoundedSvgButton {
                id: next

                objectName: "nextButton"
                anchors.verticalCenter: parent.verticalCenter
                assetPath: "qrc:/assets/next_icon.svg"
                size: 48
                padding: 12
                Accessible.name: qsTr("Next")
                onTap: root.next()
            }
        }
    }
}
