import QtQuick
import QtQuick.Controls
import MovementHealth

// What the app's text buttons share: 300 x 50, label-large text, named by their text. Return
// and Enter click as Space does, and a screen reader's press clicks as a tap does.
Button {
    id: button

    implicitWidth: 300
    implicitHeight: 50
    padding: 8
    font: Theme.buttonFont
    Accessible.name: button.text
    // Qt 6.4 reports a disabled control as enabled to screen readers: the description says it.
    Accessible.description: button.enabled ? "" : qsTr("Unavailable")
    // A held key clicks once.
    Keys.onReturnPressed: event => {
        if (!event.isAutoRepeat)
            button.clicked();
    }
    Keys.onEnterPressed: event => {
        if (!event.isAutoRepeat)
            button.clicked();
    }

    KeyActivation {
        keys: false
        onActivated: button.clicked()
    }
}
