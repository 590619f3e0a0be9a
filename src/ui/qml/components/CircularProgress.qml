import QtQuick
import QtQuick.Shapes
import MovementHealth // qmllint disable unused-imports

// A spinning arc of a given stroke width: the progress indicator of the assessment screens.
Item {
    id: indicator

    property real strokeWidth: 4
    property color color: Theme.primary

    objectName: "circularProgress"
    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Loading")

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: indicator.color
            strokeWidth: indicator.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: indicator.width / 2
                centerY: indicator.height / 2
                radiusX: (indicator.width - indicator.strokeWidth) / 2
                radiusY: (indicator.height - indicator.strokeWidth) / 2
                startAngle: -90
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation  {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: indicator.visible
        }
    }
}
