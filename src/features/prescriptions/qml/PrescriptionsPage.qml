import QtQuick
import MovementHealth

// The user's prescribed exercises by body segment. The list keeps watching the prescriptions
// while an exercise opened from it is shown, so that its numbers stay those of the playlist.
Item {
    id: page

    property string routeName: "prescriptions"
    readonly property bool failed: prescriptions.hasError
    readonly property bool hasList: !failed && prescriptions.hasValue

    PrescriptionsWatch {
        id: prescriptions
    }

    Loader {
        anchors.fill: parent
        active: !page.failed && !page.hasList
        sourceComponent: PrescriptionsLoadingList {
        }
    }

    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    PrescriptionsContentList {
        anchors.fill: parent
        visible: page.hasList
        segments: prescriptions.value // empty while it loads
    }
}
