import QtQuick
import MovementHealth
import Qt5Compat.GraphicalEffects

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
        anchors.centerIn: parent
        width: 200
        height: 200
        source: card.picture
        fillMode: Image.PreserveAspectCrop
        smooth: true
        mipmap: true
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: 200
                height: 200
                radius: Theme.smallRadius
            }
        }
    }

    TapHandler {
        id: taps

        onTapped: card.tap()
    }
}
