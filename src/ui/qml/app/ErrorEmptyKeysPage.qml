import QtQuick
import MovementHealth
import QtQuick.Templates as T

// Shown when the starting page needs an id that the host did not send.
T.Page {
    property string routeName: "empty-keys"

    background: Rectangle {
        color: "white"
    }

    ScreenText {
        objectName: "emptyKeysText"
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("apiKey & userId params are required")
        font: Module.text.bodyLarge
        color: Module.app.textColor
    }
}
