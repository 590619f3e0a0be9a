import QtQuick
import QtQuick.Controls
import MovementHealth

// One assessment, loaded by its id: a spinner while it loads, the common error screen when it
// cannot be loaded, and then the assessment to take.
Item {
    id: page

    property string routeName: "assessment"
    required property real assessmentId
    readonly property bool failed: assessment.hasError
    readonly property bool ready: !failed && assessment.hasValue

    function showContent() {
        if (page.ready && !content.item)
            content.setSource(Qt.resolvedUrl("AssessmentContent.qml"), {
                    "assessment": assessment.value
                });
    }

    onReadyChanged: page.showContent()
    Component.onCompleted: page.showContent()

    AssessmentWatch {
        id: assessment

        assessmentId: page.assessmentId
    }

    Loader {
        anchors.fill: parent
        active: !page.failed && !page.ready
        sourceComponent: AssessmentLoading {
        }
    }

    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    // Made once the assessment is there, since it is required.
    Loader {
        id: content

        anchors.fill: parent
    }

    // Once the page starts to leave, the information sheet no longer opens by itself.
    Binding {
        target: content.item
        property: "showing"
        value: page.StackView.view === null || page.StackView.status === StackView.Active
        when: content.item !== null
    }
}
