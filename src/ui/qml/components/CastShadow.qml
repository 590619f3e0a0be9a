import QtQuick
import MovementHealth

// The shadow that a rounded rectangle the size of its parent casts, drawn as a nine-patch of a
// picture that is blurred once per shape and shadow: a texture like any other, where a live
// blur effect ran its passes on every frame. Its geometry follows TavoShadow's, the design's
// blur mapped to the same Gaussian. Hidden, it loads nothing.
BorderImage {
    id: cast

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    // {color, x, y, blur}, as the theme gives its shadows.
    property var shadow: Theme.cardShadow
    property real radius: 0
    // The caster's colour. Its alpha scales the shadow, and a translucent caster is drawn once
    // more over its shadow, as the effect drew its source with the shadow.
    property color shapeColor: "black"
    readonly property color shadowColor: shadow.color
    // A colour here draws the caster itself into the same picture, over its shadow: one texture in
    // place of a shadow and a face drawn over it. Only a caster as large as the picture's
    // stretched middle (drawsFace) is, so that the caster is not squeezed.
    property color faceColor: "transparent"
    readonly property bool drawsFace: faceColor.a > 0 && parent.width >= span && parent.height >= span

    // The Gaussian of TavoShadow: a kernel of blur * 2 pixels to each side, its deviation
    // bound to that radius.
    readonly property int kernel: Math.floor(Math.floor(shadow.blur * 4 + 1) / 2)
    readonly property real deviation: (shadow.blur * 2 + 1) / 3.3333
    // A shape this wide has a uniform middle column, which the nine-patch stretches.
    readonly property int span: 2 * (Math.ceil(radius) + kernel) + 1
    readonly property int shapeWidth: Math.min(Math.ceil(parent.width), span)
    readonly property int shapeHeight: Math.min(Math.ceil(parent.height), span)

    x: Math.round(shadow.x) - kernel
    y: Math.round(shadow.y) - kernel
    width: parent.width + 2 * kernel
    height: parent.height + 2 * kernel
    border.left: Math.floor(shapeWidth / 2) + kernel
    border.right: shapeWidth + 2 * kernel - border.left - 1
    border.top: Math.floor(shapeHeight / 2) + kernel
    border.bottom: shapeHeight + 2 * kernel - border.top - 1
    smooth: true
    readonly property string castColor: String(Qt.rgba(shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * shapeColor.a)).replace("#", "")

    source: visible && shapeWidth > 0 && shapeHeight > 0 ? "image://shadow/" + shapeWidth + "/" + shapeHeight + "/" + radius + "/" + kernel + "/" + deviation.toFixed(4) + "/" + castColor + "/" + Screen.devicePixelRatio + (drawsFace ? "/" + String(faceColor).replace("#", "") + "/" + (kernel - Math.round(shadow.x)) + "/" + (kernel - Math.round(shadow.y)) : "") : ""

    Rectangle {
        x: cast.kernel - Math.round(cast.shadow.x)
        y: cast.kernel - Math.round(cast.shadow.y)
        width: cast.parent.width
        height: cast.parent.height
        radius: cast.radius
        color: cast.shapeColor
        visible: cast.shapeColor.a > 0 && cast.shapeColor.a < 1
    }
}
