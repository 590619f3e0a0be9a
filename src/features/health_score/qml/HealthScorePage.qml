import QtQuick
import MovementHealth

// The movement health score and the flagged body segments, fetched afresh on every visit.
Item {
    id: page

    property string routeName: "health-score"
    readonly property bool failed: healthScore.hasError
    readonly property bool ready: !failed && !healthScore.loading && healthScore.hasValue
    readonly property HealthScoreController controller: healthScore.controller

    HealthScoreWatch {
        id: healthScore
    }

    HealthScoreScreenLoading {
        anchors.fill: parent
        visible: !page.failed && !page.ready
    }

    ErrorScreen {
        anchors.fill: parent
        visible: page.failed
    }

    // Made once and kept while only its flags list changes, so that it keeps its own showAll.
    HealthScoreScreenContent {
        anchors.fill: parent
        visible: page.ready
        healthScoreState: healthScore.value
        onSetListRequested: showAll => page.controller.setList(showAll)
    }
}
