import QtQuick
import MovementHealth

// The movement health dashboard: the features the host chose, as cards in a fixed order.
TavoScaffold {
    id: page

    property string routeName: "movement-health-dashboard"
    // The features the host chose, in the dashboard's own order.
    readonly property var shownItems: cards.value

    backgroundColor: Theme.tavoBeige
    panelTop: 200
    contentTop: 64

    DashboardItemsWatch {
        id: cards
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: 16
            width: parent.width - 32
            bottomPadding: 24

            Item {
                width: parent.width
                height: Math.max(title.height, closeButton.height)

                ScreenText {
                    id: title

                    objectName: "dashboardTitle"
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.rightMargin: 16
                    text: qsTr("Movement\nHealth Dashboard")
                    font: Theme.headlineMedium
                    color: Theme.tavoNavy
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }

                CustomCloseButton {
                    id: closeButton

                    objectName: "dashboardCloseButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Item {
                width: 1
                height: 38
                visible: page.shownItems.length > 0
            }

            Column {
                width: parent.width
                spacing: 12

                Repeater {
                    model: page.shownItems

                    DashboardCard {
                        id: card
                        required property dashboardItem modelData

                        objectName: "dashboardCard-" + modelData.key
                        width: parent ? parent.width : 0
                        icon: card.modelData.icon
                        iconColor: card.modelData.color
                        title: card.modelData.title
                        subtitle: card.modelData.subtitle
                        route: card.modelData.route
                    }
                }
            }
        }
    }
}
