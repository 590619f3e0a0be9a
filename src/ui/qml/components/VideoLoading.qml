import QtQuick
import MovementHealth

// The skeleton of a video that is still loading; it fills its parent.
Shimmer {
    objectName: "videoLoading"

    Rectangle {
        width: parent.width
        height: parent.height
        radius: Theme.mediumRadius
    }
}
