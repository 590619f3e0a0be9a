import QtQuick
import MovementHealth

// The skeleton of a titled row of tiles.
Shimmer {
    objectName: "gridContentPlaceholder"
    clip: true

    Rectangle {
        width: 180
        height: 12
    }

    Row {
        y: 12 + 16
        spacing: 8

        Repeater {
            model: 3

            Rectangle {
                width: 150
                height: 150
                radius: Theme.mediumRadius
            }
        }
    }
}
