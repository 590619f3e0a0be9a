import QtQuick
import MovementHealth

// The question whether to leave without finishing, shown inside a TavoDialog.
Column {
    id: view

    property string message
    property color buttonColor: Theme.primary
    property color titleColor: Theme.defaultIconColor

    signal stay
    signal leave

    width: parent ? parent.width : 263
    spacing: 16

    ScreenText {
        heading: true
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Leave without finishing?")
        font: Theme.headlineMedium
        color: view.titleColor
    }

    ScreenText {
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: view.message
        font: Theme.bodyLarge
        color: Theme.textColor
        visible: text !== ""
    }

    Item {
        width: view.width
        height: 8
    }

    FilledButton {
        objectName: "alertStay"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, view.width)
        text: qsTr("Stay and Finish")
        color: view.buttonColor
        onClicked: view.stay()
    }

    TextButton {
        objectName: "alertLeave"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, view.width)
        text: qsTr("Leave Anyway")
        color: view.buttonColor
        onClicked: view.leave()
    }
}
