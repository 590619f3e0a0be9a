import QtQuick
import QtQuick.Controls
import MovementHealth

// The app's text button: 300 x 50, square corners, label-large text in `color`.
Button {
    id: button

    property color color: Theme.primary

    implicitWidth: 300
    implicitHeight: 50
    padding: 8
    font: Theme.buttonFont
    Accessible.name: button.text
    // Return and Enter click as Space does; a held key clicks once.
    Keys.onReturnPressed: event => {
        if (!event.isAutoRepeat)
            button.clicked();
    }
    Keys.onEnterPressed: event => {
        if (!event.isAutoRepeat)
            button.clicked();
    }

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
