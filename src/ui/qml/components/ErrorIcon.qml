import QtQuick
import MovementHealth

// The sign of a picture that could not be loaded.
Rectangle {
    implicitWidth: 32
    implicitHeight: 32
    radius: width / 2
    color: Theme.errorColor

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.22
        width: Math.max(2, parent.width * 0.11)
        height: parent.height * 0.36
        radius: width / 2
        color: "white"
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.66
        width: Math.max(2, parent.width * 0.12)
        height: width
        radius: width / 2
        color: "white"
    }
}
