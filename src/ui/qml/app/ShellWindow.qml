import QtQuick
import MovementHealth
import QtQuick.Window

// The desktop stand-in for the host app's view: a phone-sized window around the module. The
// module's root is built before the window and handed in: making a window starts the graphics,
// which then load while the first page is built.
Window {
    id: window

    required property MyApp app

    width: 375
    height: 812
    // The screens are laid out for a phone held upright; a phone that can lock its rotation per
    // window learns it from this.
    contentOrientation: Qt.PortraitOrientation
    visible: true
    title: Module.app.title
    color: "white"
    onClosing: close => {
        close.accepted = false;
        app.back();
    }

    Component.onCompleted: {
        app.parent = contentItem;
        app.anchors.fill = contentItem;
        app.focus = true;
    }

    // The platform's back button. The shell's only window owns it, also while a modal sheet or
    // dialog is open, which would block a shortcut of the window: back closes those first.
    Shortcut {
        context: Qt.ApplicationShortcut
        sequence: "Esc"
        onActivated: window.app.back()
    }
}
