import QtQuick
import MovementHealth

// The skeleton of one list item, 108 high.
Shimmer {
    objectName: "listTileContentPlaceholder"
    implicitHeight: 108

    Rectangle {
        y: 14
        width: 80
        height: 80
        radius: Theme.smallRadius
    }

    Rectangle {
        x: 80 + 16
        y: 14 + 22
        width: 100
        height: 15
    }

    Rectangle {
        x: 80 + 16
        y: 14 + 22 + 15 + 8
        width: 200
        height: 10
    }
}
