import QtQuick
import MovementHealth

// The state mark at the right of a panel header: a chevron pointing down while closed, a gold
// check mark while open.
Item {
    id: icon

    property bool isExpanded: false
    property color color: Theme.tavoNavy

    implicitWidth: 35 + 32
    implicitHeight: 35 + 48
    Accessible.name: icon.isExpanded ? qsTr("Collapse") : qsTr("Expand")

    Chevron {
        x: 16
        y: 24
        width: 35
        height: 35
        rotation: 90
        lineWidth: 3
        color: icon.color
        visible: !icon.isExpanded
    }

    CheckMark {
        objectName: "expandIconCheck"
        x: 16
        y: 24
        width: 35
        height: 35
        lineWidth: 3
        color: Theme.gold
        visible: icon.isExpanded
    }
}
