import QtQuick
import QtQuick.Controls
import MovementHealth

// A modal dialog: a white rounded box with a round close button overlapping its top edge. A tap
// outside does not close it. show() opens it and finished(result) tells once it has closed;
// finish(result) closes it with that result. With ownClose its close button emits
// closeRequested() (and does nothing else), else it closes with the result false; so does the
// module's back. On a window too short for it, its content scrolls.
ModulePopup {
    id: dialog

    property bool ownClose: false
    property var result
    // The dialog's content, laid out in a column as wide as the box's inside.
    default property alias child: contentColumn.data

    signal finished(var result)
    signal closeRequested

    function show() {
        dialog.result = undefined;
        dialog.open();
    }

    function finish(value) {
        dialog.result = value;
        dialog.close();
    }

    function closeTapped() {
        if (dialog.ownClose)
            dialog.closeRequested();
        else
            dialog.finish(false);
    }

    ownBack: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 80 : 295, 560)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    onBackRequested: dialog.closeTapped()
    onClosed: dialog.finished(dialog.result)

    background: null

    Overlay.modal: Rectangle {
        color: "#8A000000"
    }

    // No taller than the window leaves: a longer content scrolls inside the box.
    contentHeight: Math.min(frame.height, (parent ? parent.height : 812) - 32)

    contentData: Flickable {
        width: dialog.availableWidth
        height: dialog.contentHeight
        contentWidth: width
        contentHeight: frame.height
        boundsBehavior: Flickable.StopAtBounds
        // The close button stands over the box's top edge, which is only cut when scrolling.
        clip: contentHeight > height

        Item {
            id: frame

            width: parent.width
            height: box.y + box.height

            Rectangle {
                id: box

                // The close button's top stays inside the frame, where scrolling reaches it.
                y: closeButton.height / 2
                width: parent.width
                height: contentColumn.implicitHeight + 64
                radius: Theme.mediumRadius
                color: "white"

                Column {
                    id: contentColumn

                    x: 16
                    y: 32
                    width: box.width - 32
                }
            }

            RoundedSvgButton {
                id: closeButton

                objectName: "tavoDialogClose"
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: box.y - height / 2
                assetPath: "qrc:/assets/icon_close.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Close")
                onTap: dialog.closeTapped()
            }
        }
    }
}
