import QtQuick
import MovementHealth

// The frame of the relief flow's welcome and confirmation pages: the way out of the module at
// the top right, a picture card, a title and a text, and the page's buttons at the bottom, or
// below the text when the screen is too short for both, the whole then scrolling.
Rectangle {
    id: frame

    property string title
    property string message
    property int textAlignment: Text.AlignLeft
    // The page's buttons, stacked from the bottom edge up.
    default property alias buttons: buttonColumn.data

    color: Theme.assessmentsLight

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, texts.y + texts.height + 24 + buttonColumn.height + 24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        CustomCloseButton {
            id: close

            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            anchors.topMargin: 48
        }

        Column {
            id: texts

            anchors.top: close.bottom
            anchors.topMargin: 24
            x: 24
            width: parent.width - 48
            spacing: 24

            RoundedContainer {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                tappable: false

                TintedIcon {
                    anchors.fill: parent
                    anchors.margins: 40
                    source: "qrc:/assets/empty_image.svg"
                    color: Theme.withAlpha(Theme.tavoNavy, 0.3)
                }
            }

            ScreenText {
                heading: true
                objectName: "reliefTitle"
                width: parent.width
                horizontalAlignment: frame.textAlignment
                wrapMode: Text.WordWrap
                text: frame.title
                font: Theme.headlineLarge
                color: Theme.tavoNavy
            }

            ScreenText {
                objectName: "reliefMessage"
                width: parent.width
                horizontalAlignment: frame.textAlignment
                wrapMode: Text.WordWrap
                text: frame.message
                font: Theme.bodyLarge
                color: Theme.textColor
            }
        }

        Column {
            id: buttonColumn

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 24
            width: Math.min(300, parent.width - 48)
            spacing: 8
        }
    }
}
