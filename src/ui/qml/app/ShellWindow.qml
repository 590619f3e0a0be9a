import QtQuick
import MovementHealth
import QtQuick.Window

// The desktop stand-in for the host app's view: a phone-sized window around the module.
Window {
    id: window

    width: 375
    height: 812
    visible: true
    title: Module.app.title
    color: "white"
    onClosing: close => {
        close.accepted = false;
        app.back();
    }

    MyApp {
        id: app

        objectName: "moduleApp"

        anchors.fill: parent
        focus: true
    }

    // The platform's back button. The shell's only window owns it, also while a modal sheet or
    // dialog is open, which would block a shortcut of the window: back closes those first.
    Shortcut {
        context: Qt.ApplicationShortcut
        sequence: "Esc"
        onActivated: app.back()
    }
}
