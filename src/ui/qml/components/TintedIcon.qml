import QtQuick
import MovementHealth
import Qt5Compat.GraphicalEffects

// A single-colour SVG asset drawn in `color`, rasterised at the screen's pixel density so that
// it stays sharp.
Item {
    id: icon

    property url source
    property color color: Theme.defaultIconColor

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: image

        anchors.fill: parent
        source: icon.source
        sourceSize.width: icon.width * Screen.devicePixelRatio
        sourceSize.height: icon.height * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: false
    }

    // The overlay replaces the colour and keeps the icon's own alpha; the colour's alpha
    // becomes the icon's opacity.
    ColorOverlay {
        anchors.fill: image
        source: image
        color: Qt.rgba(icon.color.r, icon.color.g, icon.color.b, 1)
        opacity: icon.color.a
    }
}
