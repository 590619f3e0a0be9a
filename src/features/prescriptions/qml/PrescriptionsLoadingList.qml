import QtQuick
import MovementHealth

// The prescriptions page while its list first loads: skeletons of the title, the text and
// three rows of tiles.
TavoScaffold {
    objectName: "prescriptionsLoadingList"
    backgroundColor: Theme.prescriptionsLight
    panelTop: 220
    contentTop: 72

    header: Item {
        height: 72

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Column {
        x: 24
        width: parent.width - 48
        spacing: 16

        AppBarSpacing {
        }

        Shimmer {
            width: parent.width

            Rectangle {
                x: parent.width / 2 - 110
                width: 220
                height: 36
                radius: Theme.smallRadius
            }

            Rectangle {
                y: 48
                width: parent.width
                height: 14
            }

            Rectangle {
                y: 70
                x: parent.width / 4
                width: parent.width / 2
                height: 14
            }
        }

        Repeater {
            model: 3

            GridContentPlaceholder {
                width: parent.width
            }
        }
    }
}
