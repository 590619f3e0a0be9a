import QtQuick
import MovementHealth

// The top row of the phase and coming-up screens: back, a title in capitals above the
// remaining seconds, next.
Item {
    id: header

    property string title
    property string remainingText

    signal back
    signal next

    implicitHeight: Math.max(backButton.height, column.implicitHeight)

    RoundedSvgButton {
        id: backButton

        objectName: "sessionBackButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        assetPath: "qrc:/assets/icon_arrow_back.svg"
        foregroundColor: Theme.iconsColor
        Accessible.name: qsTr("Back")
        onTap: header.back()
    }

    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * backButton.width - 16

        ScreenText {
            objectName: "sessionCountdownTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: header.title.toUpperCase()
            font: Theme.bodyMedium
            color: Theme.textColor
        }

        SoftShadowText {
            objectName: "sessionRemainingTime"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: header.remainingText
            font: Theme.displayLarge
            color: Theme.session
        }
    }

    RoundedSvgButton {
        objectName: "sessionNextButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        assetPath: "qrc:/assets/icon_arrow_next.svg"
        foregroundColor: Theme.iconsColor
        Accessible.name: qsTr("Next")
        onTap: header.next()
    }
}
