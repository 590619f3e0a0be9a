import QtQuick
import MovementHealth

// An infographic page of a relief programme: a placeholder, with no way on within the flow.
Rectangle {
    color: "white"

    ScreenText {
        objectName: "reliefInfographic"
        anchors.centerIn: parent
        text: qsTr("Infographic")
        font: Theme.bodyLarge
        color: Theme.textColor
    }
}
