import QtQuick
import MovementHealth

// The page frame: the background colour, a white panel with rounded top corners from panelTop
// to the bottom, and the body drawn over it from contentTop. The optional header row sits 24 in
// from the sides over everything, the footer is the bottom bar and the docked button sits at
// the bottom centre, on the footer's top edge when there is one.
Item {
    id: scaffold

    property color backgroundColor: Theme.tavoBeige
    property real panelTop: 200
    property real contentTop: 72
    property real headerTop: 48
    property Item header: null
    property Item footer: null
    property Item dockedButton: null
    // The page's content; anchor it to its parent.
    default property alias body: bodyArea.data

    clip: true

    // Under the panel's opaque body it is never seen, and stops where that body begins.
    Rectangle {
        width: scaffold.width
        height: panel.visible ? Math.min(scaffold.height, scaffold.panelTop + Theme.mediumRadius) : scaffold.height
        color: scaffold.backgroundColor
    }

    // Rounded top corners over a square body: only the corners need blending, and the opaque
    // body hides what lies under it without being blended on every frame. On a background of
    // its own colour it shows nothing, and is not drawn.
    Item {
        id: panel

        readonly property color color: "white"

        objectName: "scaffoldPanel"
        visible: !Qt.colorEqual(scaffold.backgroundColor, panel.color)
        y: scaffold.panelTop
        width: scaffold.width
        height: Math.max(0, scaffold.height - scaffold.panelTop)

        Rectangle {
            width: parent.width
            height: Math.min(parent.height, 2 * radius)
            radius: Theme.mediumRadius
            color: panel.color
        }

        Rectangle {
            y: Theme.mediumRadius
            width: parent.width
            height: Math.max(0, parent.height - y)
            color: panel.color
        }
    }

    Item {
        id: bodyArea

        anchors.fill: parent
        anchors.topMargin: scaffold.contentTop
        anchors.bottomMargin: footerSlot.height
    }

    Item {
        id: headerSlot

        x: 24
        y: scaffold.headerTop
        width: scaffold.width - 48
        height: scaffold.header ? scaffold.header.height : 0
        children: scaffold.header ? [scaffold.header] : []
    }

    Binding {
        target: scaffold.header
        property: "width"
        value: headerSlot.width
        when: scaffold.header !== null
    }

    Item {
        id: footerSlot

        anchors.bottom: parent.bottom
        width: scaffold.width
        height: scaffold.footer ? scaffold.footer.height : 0
        children: scaffold.footer ? [scaffold.footer] : []
    }

    Binding {
        target: scaffold.footer
        property: "width"
        value: footerSlot.width
        when: scaffold.footer !== null
    }

    Item {
        id: dockedSlot

        readonly property real buttonHeight: scaffold.dockedButton ? scaffold.dockedButton.height : 0

        anchors.horizontalCenter: parent.horizontalCenter
        y: scaffold.footer ? footerSlot.y - buttonHeight / 2 : scaffold.height - buttonHeight - 24
        width: scaffold.dockedButton ? scaffold.dockedButton.width : 0
        height: buttonHeight
        children: scaffold.dockedButton ? [scaffold.dockedButton] : []
    }
}
