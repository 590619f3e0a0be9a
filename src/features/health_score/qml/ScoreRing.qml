import QtQuick
import MovementHealth
import QtQuick.Shapes

// A circular progress ring for a value out of 100: the full track, and over it an arc from the
// top, clockwise, with flat ends. The arc eases to each new value over 500 ms. Children are
// placed in its centre.
Item {
    id: ring

    property real value: 0
    property real thickness: 36
    property color color: Theme.tavoNavy
    property color trackColor: Theme.withAlpha(Theme.tavoNavy, 0.1)
    default property alias centre: centreArea.data

    // The value the arc shows now; it starts empty and follows value.
    property real shownValue: 0
    readonly property real radius: (Math.min(width, height) - thickness) / 2

    implicitWidth: 180
    implicitHeight: 180
    Component.onCompleted: shownValue = Qt.binding(() => Math.max(0, Math.min(100, ring.value)))

    Behavior on shownValue  {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutCubic
        }
    }

    // A rectangle's border: a stroked full circle overlaps itself where its pieces meet, which
    // shows in a see-through colour.
    Rectangle {
        anchors.centerIn: parent
        width: 2 * ring.radius + ring.thickness
        height: width
        radius: width / 2
        color: "transparent"
        border.width: ring.thickness
        border.color: ring.trackColor
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * ring.shownValue / 100
            }
        }
    }

    Item {
        id: centreArea

        anchors.fill: parent
    }
}
