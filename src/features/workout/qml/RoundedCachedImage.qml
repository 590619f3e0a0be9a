import QtQuick
import MovementHealth
import Qt5Compat.GraphicalEffects

// A picture from the network cropped to fill its box, with rounded corners; the empty-image
// stand-in when there is no address.
Item {
    id: picture

    property string url
    property real radius: Theme.smallRadius

    implicitWidth: 64
    implicitHeight: 64

    CachedImage {
        id: image

        anchors.fill: parent
        url: picture.url
        fit: Image.PreserveAspectCrop
        visible: false
    }

    Rectangle {
        id: shape

        anchors.fill: parent
        radius: picture.radius
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: image
        maskSource: shape
    }
}
