import QtQuick

// Children that stand still while a clip plays beside them, drawn once into a texture that the
// window then draws as one picture for each frame: fewer pixels blended than each child drawn
// again. The texture reaches `margin` past every edge, so that the shadows cast there are kept.
// Placed at whole pixels, its pixels are the window's and nothing drawn changes; it is drawn
// again only when a child changes.
Item {
    id: still

    // Room for the children's shadows: the widest one's blur and offset.
    property int margin: 16
    // False while it does not sit at whole pixels, such as in a body scrolled between pixels:
    // the children are then drawn as they are, as a texture drawn there would blur them.
    property bool atWholePixels: true
    default property alias content: face.data

    // As large as its children, unless given a size.
    implicitWidth: face.childrenRect.width
    implicitHeight: face.childrenRect.height

    Item {
        x: -still.margin
        y: -still.margin
        width: still.width + 2 * still.margin
        height: still.height + 2 * still.margin
        layer.enabled: still.atWholePixels

        Item {
            id: face

            x: still.margin
            y: still.margin
            width: still.width
            height: still.height
        }
    }
}
