import QtQuick
import MovementHealth

// The first question of the demo's series, opened over the loaded assessments list as the list
// page would open it.
Item {
    AssessmentsWatch {
        id: assessments

        onChanged: {
            if (assessments.hasValue && !series.item)
                series.setSource(Routes.page("assessment-series"), {
                        "seriesId": 1
                    });
        }
    }

    Loader {
        id: series

        anchors.fill: parent
    }
}
