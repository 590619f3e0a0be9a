import QtQuick
import MovementHealth

// A rounded card around its content. When something handles tap(), a tap anywhere on the card
// emits it, with the touch highlight clipped to the card. The content sets the card's height.
Item {
    id: card

    property real borderRadius: Theme.mediumRadius
    property color color: "white"
    property var shadow: Theme.cardShadow
    property color highlightColor: "black"
    property bool tappable: true
    default property alias content: contentArea.data

    signal tap

    implicitWidth: contentArea.childrenRect.width
    // A card that takes taps is a button; whoever handles tap() gives it its name.
    Accessible.role: card.tappable ? Accessible.Button : Accessible.NoRole
    // One that does not is no element of its own: its content is read in its place.
    Accessible.ignored: !card.tappable
    implicitHeight: contentArea.childrenRect.height

    ShadowBox {
        anchors.fill: parent
        radius: card.borderRadius
        color: card.color
        shadow: card.shadow
    }

    Rectangle {
        anchors.fill: parent
        radius: card.borderRadius
        color: card.highlightColor
        opacity: taps.pressed ? 0.08 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 120
            }
        }
    }

    Item {
        id: contentArea

        anchors.fill: parent
    }

    TapHandler {
        id: taps

        enabled: card.tappable
        onTapped: card.tap()
    }

    KeyActivation {
        enabled: card.tappable
        onActivated: card.tap()
    }

    FocusRing {
        radius: card.borderRadius + gap
    }
}
