import QtQuick
import MovementHealth

// A row with a title over a subtitle and a round check box at the right; a tap anywhere on it
// reports the new value through changed(value).
Item {
    id: tile

    property string title
    property string subtitle
    property color color: Theme.tavoNavy
    property bool value: false

    signal changed(bool value)

    implicitWidth: 300
    implicitHeight: Math.max(texts.implicitHeight, 25) + 16
    Accessible.role: Accessible.CheckBox
    Accessible.name: tile.title
    Accessible.checked: tile.value

    Column {
        id: texts

        anchors.left: parent.left
        anchors.right: box.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        ScreenText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: tile.title
            font: Theme.headlineSmall
            color: tile.color
        }

        ScreenText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: tile.subtitle
            font: Theme.bodySmall
            color: Theme.textColor
            visible: text !== ""
        }
    }

    Item {
        id: box

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25

        ShadowBox {
            anchors.fill: parent
            radius: width / 2
            color: "white"
            shadow: Theme.lightShadow
        }

        // A check box of the usual 18 drawn 1.4 times as large.
        Rectangle {
            objectName: "circleCheckbox"
            anchors.centerIn: parent
            width: 18
            height: 18
            scale: 1.4
            radius: Theme.mediumRadius
            color: tile.value ? Theme.gold : "transparent"
            border.width: tile.value ? 0 : 2
            border.color: tile.color

            CheckMark {
                anchors.fill: parent
                anchors.margins: 2
                visible: tile.value
                color: "white"
            }
        }
    }

    TapHandler {
        onTapped: tile.changed(!tile.value)
    }

    KeyActivation {
        onActivated: tile.changed(!tile.value)
    }

    FocusRing {
        radius: Theme.smallRadius
    }
}
