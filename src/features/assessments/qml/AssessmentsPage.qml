import QtQuick
import MovementHealth

// Every assessment the user can take, by category, with the completed count. While the list
// reloads after a submission, the list it replaces stays on screen.
Item {
    id: page

    property string routeName: "assessments"
    readonly property bool failed: assessments.hasError
    readonly property bool hasList: !failed && assessments.hasValue

    AssessmentsWatch {
        id: assessments
    }

    Loader {
        anchors.fill: parent
        active: !page.failed && !page.hasList
        sourceComponent: AssessmentsLoadingList {
        }
    }

    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    // Kept while the list reloads, so that it keeps its scroll position.
    AssessmentsContentList {
        anchors.fill: parent
        visible: page.hasList
        categories: assessments.value
    }
}
