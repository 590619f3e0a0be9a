import QtQuick
import MovementHealth
import QtQuick.Controls

// The default starting page.
Page {
    id: page

    property string routeName: "directory"

    background: Rectangle {
        color: "white"
    }

    header: Rectangle {
        objectName: "directoryAppBar"
        height: 56
        color: Module.app.appBarBackground

        Text {
            anchors.centerIn: parent
            text: "directory"
            font: Module.app.appBarTitleFont
            color: Module.app.appBarForeground
        }
    }
}
