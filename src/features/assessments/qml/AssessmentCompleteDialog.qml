import QtQuick
import MovementHealth

// The "Complete" dialog after an assessment was posted: its video, "Continue" to the next
// assessment of the category and "See All Assessments" back to the list. The answers are posted
// and the page under the dialog is done with, so back does what "See All Assessments" does.
CompleteDialogFrame {
    id: dialog

    required property assessment assessment

    // Back to the assessments list below; without one on the stack (the module started on this
    // assessment), to the module's first page, and when that is this page itself, the list
    // takes its place.
    function seeAllAssessments() {
        const stack = navigator.stackOf(dialog.owner);
        dialog.close();
        if (!stack || navigator.popTo(dialog.owner, "assessments"))
            return;
        if (stack.depth > 1)
            stack.pop(null);
        else
            navigator.replaceAll(dialog.owner, "assessments", {});
    }

    objectName: "assessmentCompleteDialog"
    ownBack: true
    onBackRequested: dialog.seeAllAssessments()
    name: assessment.label
    media: CachedVideoPlayer {
        objectName: "assessmentCompleteVideo"
        anchors.fill: parent
        url: dialog.assessment.assessmentVideo
        active: dialog.visible
    }

    Navigator {
        id: navigator
    }

    NextAssessmentButton {
        anchors.horizontalCenter: parent.horizontalCenter
        assessmentId: Number(dialog.assessment.id)
        owner: dialog.owner
        onCloseRequested: dialog.close()
    }

    TextButton {
        objectName: "seeAllAssessmentsButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("See All Assessments")
        color: Theme.assessments
        onClicked: dialog.seeAllAssessments()
    }
}
