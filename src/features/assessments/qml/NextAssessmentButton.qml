import QtQuick
import MovementHealth

// "Continue" to the assessment that follows in the same category, when there is one: it counts
// a start and puts the next assessment in place of the current page, so that back still leads
// to the list.
FilledButton {
    id: button

    required property real assessmentId
    // An item of the page to replace.
    property Item owner: null

    // The dialog around the button is to close.
    signal closeRequested

    objectName: "nextAssessmentButton"
    visible: following.found
    text: qsTr("Continue")
    color: Theme.assessments
    onClicked: {
        const nextId = following.value;
        Module.usage.incrementAssessmentsStarted();
        button.closeRequested();
        navigator.replace(button.owner, "assessment", {
                "assessmentId": nextId
            });
    }

    NextAssessmentIdWatch {
        id: following

        assessmentId: button.assessmentId
    }

    Navigator {
        id: navigator
    }
}
