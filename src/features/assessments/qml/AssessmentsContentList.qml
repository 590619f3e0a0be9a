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
    SteadyListView {
        id: view

        // Read once: every read of a list property copies the whole list.
        readonly property var categories: list.categories
        // The list index of each category's first row, a category without rows taking one, and
        // last the number of rows.
        readonly property var firstRows: {
            const firsts = [0];
            for (const category of view.categories)
                firsts.push(firsts[firsts.length - 1] + Math.max(1, category.assessmentInfos.length));
            return firsts;
        }
        readonly property int rowCount: view.firstRows[view.firstRows.length - 1]

        // The category of the row at the index: the last one that starts at or before it.
        function categoryAt(index: int): int {
            let low = 0;
            let high = view.firstRows.length - 2;
            while (low < high) {
                const middle = (low + high + 1) >> 1;
                if (view.firstRows[middle] <= index)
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
        rows: view.rowCount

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
            readonly property int categoryIndex: view.categoryAt(index)
            readonly property int rowInCategory: index - view.firstRows[categoryIndex]

            x: 24
            width: view.width - 48
            category: view.categories[categoryIndex]
            rowIndex: rowInCategory
            onOpened: info => list.open(info)
        }
        // qmllint enable unqualified
    }
}
