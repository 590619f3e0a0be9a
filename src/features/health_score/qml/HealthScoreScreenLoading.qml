import QtQuick
import MovementHealth

// The skeleton of the health score screen while the score and the flags load.
StackScaffold {
    backgroundColor: Theme.withAlpha(Theme.tavoNavy, 0.1)

    Column {
        objectName: "healthScoreLoading"
        x: 24
        width: parent.width - 48
        spacing: 16

        TitlePlaceholder {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Shimmer {
            width: parent.width

            Rectangle {
                x: (parent.width - width) / 2
                width: 275
                height: 245
                radius: Theme.smallRadius
            }

            Rectangle {
                y: 245 + 24
                width: 200
                height: 24
            }

            Repeater {
                model: 4

                Rectangle {
                    required property int index

                    y: 245 + 24 + 24 + 16 + index * (height + 8)
                    width: 110
                    height: 50
                    radius: Theme.smallRadius
                }
            }
        }
    }
}
