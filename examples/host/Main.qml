import QtQuick
import QtQuick.Controls.Basic
import HostExample

// The host app's own screen: a button per starting page and the counters of the last visit.
// The module opens over all of it.
Window {
    id: window

    property alias opener: opener

    width: 375
    height: 812
    visible: true
    title: "Host app"

    ModuleOpener {
        id: opener

        area: moduleArea
    }

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        visible: !opener.isOpen

        Text {
            text: "Host app"
            font.pixelSize: 28
            font.bold: true
        }

        Text {
            text: "Open the movement health module on:"
        }

        Repeater {
            model: ["directory", "movement-health-dashboard", "assessments", "assessment", "prescriptions", "workout", "minis", "relief"]

            Button {
                required property string modelData

                objectName: "open-" + modelData
                width: parent.width
                text: modelData
                onClicked: opener.open(modelData) // qmllint disable unqualified
            }
        }

        Text {
            text: opener.counters.length > 0 ? "Counters of the last visit:" : "No visit yet."
            font.bold: true
        }

        Repeater {
            model: opener.counters

            Text {
                required property string modelData

                text: modelData
            }
        }

        Text {
            visible: opener.error !== ""
            width: parent.width
            wrapMode: Text.Wrap
            color: "firebrick"
            text: "Settings refused: " + opener.error
        }
    }

    Item {
        id: moduleArea

        anchors.fill: parent
        visible: opener.isOpen
    }

    // The platform's back button. An application shortcut, because the module's open sheets and
    // dialogs are modal and would hold back a shortcut of the window.
    Shortcut {
        context: Qt.ApplicationShortcut
        sequence: "Esc"
        enabled: opener.isOpen
        onActivated: opener.back()
    }
}
