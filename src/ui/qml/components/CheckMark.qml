import QtQuick
import QtQuick.Shapes
import MovementHealth

// A check mark stroke filling its box.
Shape {
    id: mark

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
        strokeColor: mark.color
        strokeWidth: mark.lineWidth
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: mark.width * 0.2
        startY: mark.height * 0.53

        PathLine {
            x: mark.width * 0.41
            y: mark.height * 0.73
        }

        PathLine {
            x: mark.width * 0.8
            y: mark.height * 0.31
        }
    }
}
