import QtQuick
import MovementHealth

// The stand-in for a picture that has no address: the picture sign, and under it "No image
// found" where the box is large enough to hold the words.
Rectangle {
    id: stand

    // Whether to say it in words when there is room.
    property bool captioned: true

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    color: Theme.tavoBeige
    radius: Theme.smallRadius

    TintedIcon {
        anchors.fill: parent
        anchors.margins: 8
        source: "qrc:/assets/empty_video.svg"
        color: Theme.withAlpha(Theme.tavoNavy, 0.12)
    }

    ScreenText {
        objectName: "emptyImageText"
        anchors.centerIn: parent
        visible: stand.captioned && stand.width >= 100 && stand.height >= 100
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No image found")
        font: Theme.titleSmall
        color: Theme.textColor
    }
}
