import QtQuick
import MovementHealth

// The completion badge: a gold circle with a white check mark. `completed` is always given
// as true and does not change the drawing.
Item {
    id: badge

    property bool completed: true
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    ShadowBox {
        anchors.fill: parent
        radius: width / 2
        color: Theme.gold
        shadow: Theme.raisedShadow
    }

    CheckMark {
        anchors.centerIn: parent
        width: badge.size - 8
        height: badge.size - 8
        color: "white"
    }
}
