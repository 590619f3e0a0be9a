import QtQuick
import QtQuick.Controls
import MovementHealth

// The pages of a relief programme as the backend sends them, one at a time: a progress page
// while the next one is fetched, the common error screen when that failed, the confirmation at
// the end.
Item {
    id: page

    property string routeName: "relief-flow"
    required property real reliefId
    readonly property ReliefFlowController controller: flow.controller
    // Told in this order: a step under way, a failed one, the end, else the page the backend
    // sent. Read from the Watch itself, which is up to date whenever it tells of a change.
    readonly property string shown: {
        if (flow.loading || !flow.hasValue && !flow.hasError)
            return "progress";
        if (flow.hasError)
            return "error";
        return flow.value.finished ? "success" : "page";
    }

    // Every page of the flow comes after a progress page, so each one starts afresh; the
    // backend's page shows by its type.
    function showPage() {
        if (page.shown === "success") {
            content.setSource(Qt.resolvedUrl("ReliefFlowSuccessPage.qml"), {
                    "controller": page.controller
                });
            return;
        }
        if (page.shown !== "page") {
            content.source = "";
            return;
        }
        const steps = {};
        steps[PageType.Value.assessment] = "ReliefAssessment.qml";
        steps[PageType.Value.prescription] = "ReliefPrescription.qml";
        const step = steps[flow.value.pageType];
        if (step)
            content.setSource(Qt.resolvedUrl(step), {
                    "pageId": flow.value.pageId,
                    "controller": page.controller
                });
        else
            content.setSource(Qt.resolvedUrl("ReliefInfographic.qml"));
    }

    onShownChanged: page.showPage()
    Component.onCompleted: {
        page.controller?.start();
        page.showPage();
    }

    ReliefFlowWatch {
        id: flow

        reliefId: page.reliefId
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
