import QtQuick
import MovementHealth

// A workout whose blocks hold nothing to play: a plain message and the way back to the overview.
SessionScreen {
    id: screen

    function back() {
        screen.leave();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.tavoBeige
    }

    Column {
        x: 24
        y: 48
        width: parent.width - 48
        spacing: 32

        RoundedSvgButton {
            objectName: "sessionBackButton"
            assetPath: "qrc:/assets/icon_arrow_back.svg"
            foregroundColor: Theme.iconsColor
            Accessible.name: qsTr("Back")
            onTap: screen.back()
        }

        RoundedContainer {
            width: parent.width
            implicitHeight: message.implicitHeight + 48
            tappable: false

            ScreenText {
                id: message

                objectName: "sessionEmptyMessage"
                x: 24
                y: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("This workout has no exercises to play.")
                font: Theme.headlineSmall
                color: Theme.tavoNavy
            }
        }

        FilledButton {
            objectName: "sessionEmptyGoBack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            text: qsTr("GO BACK")
            color: Theme.session
            onClicked: screen.back()
        }
    }
}
