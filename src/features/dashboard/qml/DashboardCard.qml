import QtQuick
import MovementHealth

// One feature of the dashboard: its icon in a white circle, its title and what it offers.
RoundedContainer {
    id: card

    property url icon
    property color iconColor: Theme.tavoNavy
    property string title
    property string subtitle
    // The route a tap opens.
    property string route

    implicitHeight: Math.max(circle.height, texts.implicitHeight) + 48
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    onTap: navigator.push(card, card.route, {})

    Navigator {
        id: navigator
    }

    ShadowBox {
        id: circle

        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: width / 2
        color: "white"
        shadow: Theme.raisedShadow

        TintedIcon {
            anchors.fill: parent
            anchors.margins: 12
            source: card.icon
            color: card.iconColor
        }
    }

    Column {
        id: texts

        anchors.left: circle.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        ScreenText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.title
            font: Theme.headlineSmall
            color: Theme.tavoNavy
        }

        ScreenText {
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            text: card.subtitle
            font: Theme.bodyMedium
            color: Theme.textColor
        }
    }
}
