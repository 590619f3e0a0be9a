import QtQuick
import QtQuick.Controls
import MovementHealth

// A sheet or dialog over the module's pages. While it shows, the module's back closes it before
// anything else: with ownBack it emits backRequested(), otherwise the popup closes. Its `title` is
// what a screen reader calls it; it is not drawn (the content shows its own heading).
Popup {
    id: popup

    property bool ownBack: false
    property string title
    // The window's y from which this popup paints everything opaque, as a sheet rising from the
    // bottom does; the pages are not drawn below it while it is the topmost.
    property real coversFrom: Infinity

    // What the module's back does instead of closing it, with ownBack.
    signal backRequested

    // What back does while this popup is the topmost.
    function back() {
        if (popup.ownBack)
            popup.backRequested();
        else
            popup.close();
    }

    parent: Overlay.overlay
    // The keyboard works in the popup while it shows and goes back where it was once it closed.
    // Escape is the module's back, as everywhere: the popup does not close on it by itself.
    focus: true
    closePolicy: Popup.CloseOnPressOutside
    onAboutToShow: {
        ScreenReader.namePopup(popup, popup.title);
        FocusReturn.remember(popup);
        OverlayStack.opened(popup);
    }
    // A screen reader announces the popup with the control it lands on.
    onOpened: ScreenReader.enter(popup.contentItem)
    onAboutToHide: OverlayStack.closed(popup)
    onClosed: FocusReturn.giveBack(popup)
}
