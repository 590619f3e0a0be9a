import QtQuick
import MovementHealth

// "Continue" to the assessment that follows in the same category, when there is one: it counts
// a start and puts the next assessment in place of the current page, so that back still leads
// to the list.
FilledButton {
    id: button

    required property var assessmentId
    // An item of the page to replace.
    property Item owner: null
    readonly property var nextId: following.value === undefined ? null : following.value

    // The dialog around the button is to close.
    signal closeRequested

    objectName: "nextAssessmentButton"
    visible: nextId !== null
    text: "Continue"
    color: Theme.assessments
    onClicked: {
        const nextId = button.nextId;
        const stack = navigator.stackOf(button.owner);
        Module.usage.incrementAssessmentsStarted();
        button.closeRequested();
        if (stack)
            stack.replace(stack.currentItem, Qt.resolvedUrl("AssessmentPage.qml"), {
                    "assessmentId": nextId
                });
    }

    Watch {
        id: following

        provider: "nextAssessmentIdProvider"
        argument: button.assessmentId
    }

    Navigator {
        id: navigator
    }
}
