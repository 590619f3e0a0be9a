import QtQuick
import QtQuick.Shapes
import MovementHealth

// A chevron stroke pointing right, turned with `rotation` for the other directions
// (90 down, 180 left, 270 up).
Shape {
    id: chevron

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    property color color: Theme.tavoNavy
    property real lineWidth: Math.max(1.5, width * 0.1)

    implicitWidth: 24
    implicitHeight: 24
    layer.enabled: true
    layer.samples: 4
    layer.smooth: true

    ShapePath {
        strokeColor: chevron.color
        strokeWidth: chevron.lineWidth
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: chevron.width * 0.38
        startY: chevron.height * 0.25

        PathLine {
            x: chevron.width * 0.62
            y: chevron.height * 0.5
        }

        PathLine {
            x: chevron.width * 0.38
            y: chevron.height * 0.75
        }
    }
}
