import QtQuick
import QtQuick.Controls
import MovementHealth

// The pages of a relief programme as the backend sends them, one at a time: a progress page
// while the next one is fetched, the common error screen when that failed, the confirmation at
// the end.
Item {
    id: page

    property string routeName: "relief-flow"
    property real reliefId: 0
    readonly property ReliefFlowController controller: flow.controller // qmllint disable type
    // Told in this order: a step under way, a failed one, the end, the page by its type. Read
    // from the Watch itself, which is up to date whenever it tells of a change.
    readonly property string shown: {
        if (flow.loading || !flow.hasValue && !flow.hasError)
            return "progress";
        if (flow.hasError)
            return "error";
        if (flow.value.finished)
            return "success";
        switch (flow.value.pageType) {
        case PageType.Value.assessment:
            return "assessment";
        case PageType.Value.prescription:
            return "prescription";
        default:
            return "infographic";
        }
    }

    // Every page of the flow comes after a progress page, so each one starts afresh.
    function showPage() {
        switch (page.shown) {
        case "assessment":
        case "prescription":
            content.setSource(Qt.resolvedUrl(page.shown === "assessment" ? "ReliefAssessment.qml" : "ReliefPrescription.qml"), {
                    "pageId": flow.value.pageId,
                    "controller": page.controller
                });
            break;
        case "success":
            content.setSource(Qt.resolvedUrl("ReliefFlowSuccessPage.qml"), {
                    "controller": page.controller
                });
            break;
        case "infographic":
            content.setSource(Qt.resolvedUrl("ReliefInfographic.qml"));
            break;
        default:
            content.source = "";
        }
    }

    onShownChanged: page.showPage()
    Component.onCompleted: {
        page.controller?.start();
        page.showPage();
    }

    Watch {
        id: flow

        provider: "reliefFlowControllerProvider"
        argument: page.reliefId
    }

    Loader {
        anchors.fill: parent
        active: page.shown === "progress"
        sourceComponent: Rectangle {
            objectName: "reliefFlowProgress"
            color: "white"

            CircularProgress {
                anchors.centerIn: parent
                color: Theme.primary
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: page.shown === "error"
        sourceComponent: ErrorScreen {
        }
    }

    Loader {
        id: content

        anchors.fill: parent
    }

    Binding {
        target: content.item
        property: "showing"
        value: page.StackView.view === null || page.StackView.status === StackView.Active
        when: (content.item as ReliefAssessment) !== null
    }
}
