import QtQuick
import MovementHealth

// An assessment page of a relief programme: the assessment's own content, whose answers go to
// the flow and nowhere else. A two-sided assessment asks for its right side before they go.
Item {
    id: view

    required property real pageId
    required property ReliefFlowController controller
    // False once the flow page starts to leave: the information sheet no longer opens by itself.
    property bool showing: true
    readonly property bool failed: assessmentWatch.hasError
    readonly property bool ready: !failed && assessmentWatch.hasValue

    function showContent() {
        if (view.ready && !content.item)
            content.setSource(Qt.resolvedUrl("../assessments/AssessmentContent.qml"), {
                    "assessment": assessmentWatch.value,
                    "handsValuesOver": true
                });
    }

    function handOver(input: AssessmentInput, values: var) {
        if (!input.confirmSide())
            view.controller.fetchNextPage(values);
    }

    onReadyChanged: view.showContent()
    Component.onCompleted: view.showContent()

    AssessmentWatch {
        id: assessmentWatch

        assessmentId: view.pageId
    }

    Loader {
        anchors.fill: parent
        active: !view.failed && !view.ready
        sourceComponent: AssessmentLoading {
        }
    }

    Loader {
        anchors.fill: parent
        active: view.failed
        sourceComponent: ErrorScreen {
        }
    }

    // Made once the assessment is there, since it is required.
    Loader {
        id: content

        anchors.fill: parent
        onLoaded: {
            const shown = content.item as AssessmentContent;
            shown.valuesConfirmed.connect(values => view.handOver(shown.controller, values));
        }
    }

    Binding {
        target: content.item
        property: "showing"
        value: view.showing
        when: content.item !== null
    }
}
