import QtQuick
import MovementHealth

// The app's outlined button: 300 x 50, square corners, a 1-wide border in the primary colour
// drawn inside its edge.
ModuleButton {
    id: button

    property color color: Theme.primary

    background: Rectangle {
        color: button.down ? Theme.withAlpha(button.color, 0.12) : button.hovered ? Theme.withAlpha(button.color, 0.04) : "transparent"
        border.width: 1
        border.color: button.enabled ? button.color : "#1F000000"

        FocusRing {
            target: button
            shown: button.visualFocus
        }
    }

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.enabled ? button.color : "#61000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
