import QtQuick
import MovementHealth

// The pre-made sessions while they load: skeletons of the title and of a grid of six sessions.
StackScaffold {
    objectName: "workoutPregeneratedLoading"
    backgroundColor: Theme.sessionLight

    Shimmer {
        id: skeleton

        x: 24
        y: 40
        width: parent.width - 48

        Rectangle {
            x: 100 - 24
            width: skeleton.width - 2 * x
            height: 36
            radius: Theme.smallRadius
        }

        Repeater {
            model: 6

            Item {
                required property int index

                x: (index % 2) * (width + 8)
                y: 36 + 96 + Math.floor(index / 2) * (180 + 24)
                width: parent ? (parent.width - 8) / 2 : 0
                height: 180

                Rectangle {
                    width: parent.width
                    height: parent.height - 8 - 8
                    radius: Theme.mediumRadius
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 8
                    radius: 4
                }
            }
        }
    }
}
