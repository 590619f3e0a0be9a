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

    // One delegate per row of the list, made as it scrolls into view, so that a long list costs
    // what is on screen; a category's first row carries its name above it.
    ListView {
        id: rows

        // Read once: every read of a list property copies the whole list.
        readonly property var categories: list.categories
        // The list index of each category's first row; a category without rows takes one.
        readonly property var firstRows: {
            let next = 0;
            return rows.categories.map(category => {
                    const first = next;
                    next += Math.max(1, category.assessmentInfos.length);
                    return first;
                });
        }

        // The category of the row at the index: the last one that starts at or before it.
        function categoryAt(index: int): int {
            let low = 0;
            let high = rows.firstRows.length - 1;
            while (low < high) {
                const middle = (low + high + 1) >> 1;
                if (rows.firstRows[middle] <= index)
                    low = middle;
                else
                    high = middle - 1;
            }
            return low;
        }

        objectName: "assessmentsScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: rows.categories.length === 0 ? 0 : rows.firstRows[rows.firstRows.length - 1] + Math.max(1, rows.categories[rows.categories.length - 1].assessmentInfos.length)

        header: Column {
            x: 24
            width: ListView.view.width - 48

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
        }

        footer: Item {
            width: 1
            height: 32
        }

        // The rows read the list's ids from their own component.
        // qmllint disable unqualified
        delegate: AssessmentCategorySection {
            required property int index
            readonly property int categoryIndex: rows.categoryAt(index)
            readonly property int rowInCategory: index - rows.firstRows[categoryIndex]

            x: 24
            width: rows.width - 48
            category: rows.categories[categoryIndex]
            rowIndex: rowInCategory
            onOpened: info => list.open(info)
        }
        // qmllint enable unqualified
    }
}
