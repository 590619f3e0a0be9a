import QtQuick
import MovementHealth

// The movement health dashboard: the features the host chose, as cards in a fixed order.
TavoScaffold {
    id: page

    property string routeName: "movement-health-dashboard"
    // Every feature the dashboard can show, in the order it shows them. Until the feature pages
    // exist, their routes open the placeholder page.
    readonly property var allItems: [{
            "key": "assessments",
            "icon": "qrc:/assets/icon_assessments.svg",
            "color": Theme.assessments,
            "title": "Assessments",
            "subtitle": "Assess your movement health with a short series of functional tests.",
            "page": "../assessments/AssessmentsPage.qml",
            "properties": {}
        }, {
            "key": "prescriptions",
            "icon": "qrc:/assets/icon_prescriptions.svg",
            "color": Theme.prescriptions,
            "title": "Prescriptions",
            "subtitle": "See the best exercises for your body, based on your assessment results.",
            "page": "../app/PlaceholderPage.qml",
            "properties": {
                "routeName": "prescriptions"
            }
        }, {
            "key": "workout",
            "icon": "qrc:/assets/icon_buildr.svg",
            "color": Theme.session,
            "title": "Session Builder",
            "subtitle": "Create a session custom-tailored to challenge you at the right level.",
            "page": "../app/PlaceholderPage.qml",
            "properties": {
                "routeName": "workout"
            }
        }, {
            "key": "minis",
            "icon": "qrc:/assets/icon_minis.svg",
            "color": Theme.session,
            "title": "Your Sessions",
            "subtitle": "Choose a short pre-made session to improve how you feel, fast.",
            "page": "../app/PlaceholderPage.qml",
            "properties": {
                "routeName": "minis"
            }
        }, {
            "key": "health-score",
            "icon": "qrc:/assets/icon-health-score.svg",
            "color": Theme.tavoNavy,
            "title": "tavo Health Score",
            "subtitle": "Check in on your movement health to see where to focus next.",
            "page": "../health_score/HealthScorePage.qml",
            "properties": {
                "routeName": "health-score"
            }
        }]
    // The host's list only chooses; its order and repeats do not matter.
    readonly property var shownItems: allItems.filter(item => Module.dashboardItems.indexOf(item.key) >= 0)

    backgroundColor: Theme.tavoBeige
    panelTop: 200
    contentTop: 64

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

                Text {
                    id: title

                    objectName: "dashboardTitle"
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.rightMargin: 16
                    text: "Movement\nHealth Dashboard"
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
                        required property var modelData

                        objectName: "dashboardCard-" + modelData.key
                        width: parent ? parent.width : 0
                        icon: card.modelData.icon
                        iconColor: card.modelData.color
                        title: card.modelData.title
                        subtitle: card.modelData.subtitle
                        page: Qt.resolvedUrl(card.modelData.page)
                        pageProperties: card.modelData.properties
                    }
                }
            }
        }
    }
}
