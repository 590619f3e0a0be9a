import QtQuick
import MovementHealth

// The frame of a page pushed over another: panel at 200, body at 72, and a header row holding
// the back button.
TavoScaffold {
    panelTop: 200
    contentTop: 72
    headerTop: 36

    header: Item {
        height: 72

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
