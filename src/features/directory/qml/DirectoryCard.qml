import QtQuick
import MovementHealth

// A large picture card of the directory; a press lights it in its feature's colour.
Item {
    id: card

    property url picture
    property color featureColor: Theme.assessments

    signal tap

    implicitWidth: 260
    implicitHeight: 220
    Accessible.role: Accessible.Button

    ShadowBox {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: "white"
        shadow: Theme.raisedShadow
    }

    Rectangle {
        id: pressLight

        anchors.fill: parent
        radius: Theme.smallRadius
        color: card.featureColor
        opacity: taps.pressed ? 0.25 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 150
            }
        }
    }

    Image {
        id: picture

        anchors.centerIn: parent
        width: 200
        height: 200
        source: card.picture
        // Decoded at the size it is shown, so that it needs no mipmaps.
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }

    // Rounds the picture's corners without a mask pass: a ring in the card's colour (lit as the
    // card is) whose inner edge is the rounded outline.
    Rectangle {
        readonly property real ring: Math.ceil(Theme.smallRadius / 2)

        anchors.centerIn: picture
        width: picture.width + 2 * ring
        height: picture.height + 2 * ring
        radius: Theme.smallRadius + ring
        color: "transparent"
        border.width: ring
        border.color: Qt.tint("white", Qt.rgba(card.featureColor.r, card.featureColor.g, card.featureColor.b, pressLight.opacity))
    }

    TapHandler {
        id: taps

        onTapped: card.tap()
    }

    KeyActivation {
        onActivated: card.tap()
    }

    FocusRing {
        radius: Theme.smallRadius + gap
    }
}
