import QtQuick
import MovementHealth

// The stand-in for an exercise video that is missing; it fills its parent, inset by 16.
Item {
    implicitWidth: 200
    implicitHeight: 200

    Rectangle {
        anchors.fill: parent
        anchors.margins: 16
        color: Theme.tavoBeige
        radius: Theme.smallRadius

        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 8

            TintedIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 85
                height: 85
                source: "qrc:/assets/empty_video.svg"
                color: Theme.withAlpha(Theme.tavoNavy, 0.35)
            }

            ScreenText {
                objectName: "emptyVideoText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("No video found for this exercise")
                font: Theme.titleSmall
                color: Theme.textColor
            }
        }
    }
}
