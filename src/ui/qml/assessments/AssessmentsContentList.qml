import QtQuick
import MovementHealth

// The assessments page with its list: the heading and counter, then one section per category.
// A tap on a row counts a start and opens the assessment, or the series.
TavoScaffold {
    id: list

    // The assessmentCategory list of the assessments holder.
    property var categories: []

    function open(info: assessmentInfo) {
        Module.usage.incrementAssessmentsStarted();
        navigator.push(list, info.route, info.routeProperties);
    }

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

    Navigator {
        id: navigator
    }

    Flickable {
        objectName: "assessmentsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48
            bottomPadding: 32

            AppBarSpacing {
            }

            SoftShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Assessments")
                font: Theme.headlineLarge
                color: Theme.assessments
            }

            AssessmentCounter {
                width: parent.width
            }

            Repeater {
                model: list.categories
                onItemAdded: (index, item) => (item as AssessmentCategorySection).opened.connect(list.open)

                AssessmentCategorySection {
                    required property assessmentCategory modelData

                    width: parent ? parent.width : 0
                    category: modelData
                }
            }
        }
    }
}
