import QtQuick
import MovementHealth

// The app's filled button: 300 x 50, square corners, label-large text, raised by the app's
// button elevation (none when the host hides shadows).
ModuleButton {
    id: button

    property color color: Theme.primary
    property color textColor: "white"

    background: Rectangle {
        color: button.enabled ? button.color : "#1F000000"

        CastShadow {
            z: -1 // under the button's face
            visible: button.enabled && Theme.filledButtonElevation > 0
            shadow: ({
                    "color": "#3D000000",
                    "x": 0,
                    "y": Theme.filledButtonElevation / 2,
                    "blur": Theme.filledButtonElevation
                })
        }

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: button.down ? 0.24 : button.hovered ? 0.08 : 0
        }

        FocusRing {
            target: button
            shown: button.visualFocus
        }
    }

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.enabled ? button.textColor : "#61000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
