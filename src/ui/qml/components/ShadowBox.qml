import QtQuick
import MovementHealth

// A rectangle that casts one of the module's shadows; none at all when shadow is null or the
// host hides shadows. Children are drawn on the rectangle.
Item {
    id: box

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    property var shadow: null
    property alias color: face.color
    property alias radius: face.radius
    default property alias content: face.data

    CastShadow {
        visible: box.shadow !== null && !Theme.hideDropShadow
        shadow: box.shadow ?? Theme.cardShadow
        radius: face.radius
        shapeColor: face.color
    }

    Rectangle {
        id: face

        anchors.fill: parent
    }
}
