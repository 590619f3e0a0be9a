import QtQuick
import MovementHealth

// The assessments page while its list first loads: skeletons of the title and of five rows.
TavoScaffold {
    objectName: "assessmentsLoadingList"
    backgroundColor: Theme.assessmentsLight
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

        AppBarSpacing {
        }

        Shimmer {
            width: parent.width

            Rectangle {
                width: parent.width
                height: 36
                radius: Theme.smallRadius
            }
        }

        Item {
            width: 1
            height: 24
        }

        Repeater {
            model: 5

            ListTileContentPlaceholder {
                width: parent.width
            }
        }
    }
}
