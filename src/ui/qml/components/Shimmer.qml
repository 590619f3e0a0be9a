import QtQuick
import MovementHealth
import Qt5Compat.GraphicalEffects

// A loading skeleton: the shapes given as children are painted light grey, with a lighter band
// sweeping across them. One animation moves the band; it runs only while the skeleton shows.
Item {
    id: shimmer

    // Decoration: screen readers pass it by.
    Accessible.ignored: true

    default property alias shapes: mask.data

    implicitWidth: mask.childrenRect.x + mask.childrenRect.width
    implicitHeight: mask.childrenRect.y + mask.childrenRect.height

    Item {
        id: mask

        anchors.fill: parent
        visible: false
    }

    Item {
        id: band

        anchors.fill: parent
        visible: false
        clip: true

        Rectangle {
            anchors.fill: parent
            color: Theme.shimmerBase
        }

        Rectangle {
            width: band.width
            height: band.height
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Theme.shimmerBase
                }

                GradientStop {
                    position: 0.5
                    color: Theme.shimmerHighlight
                }

                GradientStop {
                    position: 1
                    color: Theme.shimmerBase
                }
            }

            NumberAnimation on x  {
                from: -band.width
                to: band.width
                duration: 1500
                loops: Animation.Infinite
                running: shimmer.visible
            }
        }
    }

    OpacityMask {
        anchors.fill: parent
        source: band
        maskSource: mask
    }
}
