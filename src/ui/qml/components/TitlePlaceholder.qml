import QtQuick
import MovementHealth

// The skeleton of a title.
Shimmer {
    objectName: "titlePlaceholder"

    Rectangle {
        width: 200
        height: 24
    }

    Rectangle {
        y: 24 + 8
        width: 100
        height: 12
    }
}
