import QtQuick
import MovementHealth

// A rectangle that casts one of the module's shadows; none at all when shadow is null or the
// host hides shadows. Children are drawn on the rectangle.
Item {
    id: box

    property var shadow: null
    property alias color: face.color
    property alias radius: face.radius
    default property alias content: face.data

    // The shadow's shape: the effect draws it with its shadow, under the face.
    Rectangle {
        id: shape

        anchors.fill: parent
        radius: face.radius
        color: face.color
        visible: false
    }

    TavoShadow {
        anchors.fill: shape
        source: shape
        shadow: box.shadow ?? Theme.cardShadow
        visible: box.shadow !== null && !Theme.hideDropShadow
    }

    Rectangle {
        id: face

        anchors.fill: parent
    }
}
