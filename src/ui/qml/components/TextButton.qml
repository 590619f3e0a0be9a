import QtQuick
import MovementHealth

// The app's text button: 300 x 50, square corners, label-large text in `color`.
ModuleButton {
    id: button

    property color color: Theme.primary

    background: Rectangle {
        color: button.down ? Theme.withAlpha(button.color, 0.12) : button.hovered ? Theme.withAlpha(button.color, 0.04) : "transparent"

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
