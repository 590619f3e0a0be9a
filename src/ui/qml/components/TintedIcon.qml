import QtQuick
import MovementHealth

// A single-colour SVG asset of the module drawn in `color`, rasterised at the screen's pixel
// density so that it stays sharp. The picture comes tinted (TintedIconProvider): the colour
// replaces the icon's own and keeps its alpha; the colour's alpha becomes the icon's opacity.
Item {
    id: icon

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    property url source
    property color color: Theme.defaultIconColor

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        source: String(icon.source) === "" ? "" : "image://tinted/" + String(Qt.rgba(icon.color.r, icon.color.g, icon.color.b, 1)).replace("#", "") + "/" + icon.source
        sourceSize.width: icon.width * Screen.devicePixelRatio
        sourceSize.height: icon.height * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: icon.color.a
    }
}
