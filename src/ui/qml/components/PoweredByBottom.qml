import QtQuick
import MovementHealth

// The bottom bar with "Powered by" and the small logo; transparent unless given a colour.
Rectangle {
    implicitWidth: 375
    implicitHeight: 60
    color: "transparent"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 4

        ScreenText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Powered by")
            font: Theme.bodyMedium
            color: Theme.textColor
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            width: 46
            source: "qrc:/assets/tavo_logo_small.png"
            sourceSize.width: width * Screen.devicePixelRatio
            sourceSize.height: height * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
