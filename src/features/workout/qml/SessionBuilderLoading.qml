import QtQuick
import MovementHealth

// The session builder while its questions load: skeletons of the title and of the four
// question tiles.
TavoScaffold {
    objectName: "sessionBuilderLoading"
    backgroundColor: Theme.sessionLight
    panelTop: 100
    contentTop: 124

    header: Item {
        height: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Shimmer {
        x: 24
        width: parent.width - 48

        Rectangle {
            width: parent.width
            height: 30
            radius: Theme.smallRadius
        }

        Repeater {
            model: 4

            Rectangle {
                required property int index

                y: 30 + 24 + index * (85 + 8)
                width: parent.width
                height: 85
                radius: Theme.mediumRadius
            }
        }
    }
}
