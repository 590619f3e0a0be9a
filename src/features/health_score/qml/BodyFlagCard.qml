import QtQuick
import MovementHealth

// One flagged body segment: its name, and at the right a raised square in its status colour.
Rectangle {
    id: card

    property string label
    property color statusColor: "black"

    implicitHeight: Math.max(labelText.implicitHeight, square.height) + 32
    radius: Theme.smallRadius

    ScreenText {
        id: labelText

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: square.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: card.label
        font: Theme.bodyLarge
        color: Theme.tavoNavy
        wrapMode: Text.WordWrap
    }

    // Lit from above: a white glow over it and a grey shadow under it.
    Item {
        id: square

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26

        Rectangle {
            id: squareShape

            anchors.fill: parent
            radius: 5
            color: card.statusColor
            visible: false
        }

        TavoShadow {
            anchors.fill: squareShape
            source: squareShape
            shadow: ({
                    "color": "white",
                    "x": 0,
                    "y": -4,
                    "blur": 4
                })
        }

        TavoShadow {
            anchors.fill: squareShape
            source: squareShape
            shadow: ({
                    "color": "#9E9E9E",
                    "x": 0,
                    "y": 4,
                    "blur": 4
                })
        }

        Rectangle {
            objectName: "flagStatusSquare"
            anchors.fill: parent
            radius: 5
            color: card.statusColor
        }
    }
}
