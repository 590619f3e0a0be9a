import QtQuick
import MovementHealth

// The "Complete" dialog after a series was posted: the series picture, and "See All
// Assessments", which closes the dialog and the series page; back does the same, since the
// series is posted.
CompleteDialogFrame {
    id: dialog

    // The series entry of the assessments list.
    required property assessmentInfo assessmentInfo

    function seeAllAssessments() {
        dialog.close();
        navigator.back(dialog.owner);
    }

    objectName: "seriesCompleteDialog"
    ownBack: true
    onBackRequested: dialog.seeAllAssessments()
    name: assessmentInfo.name
    media: Item {
        anchors.fill: parent

        CachedImage {
            objectName: "seriesCompleteImage"
            anchors.centerIn: parent
            width: 55
            height: 55
            url: dialog.assessmentInfo.thumbnail
        }
    }

    Navigator {
        id: navigator
    }

    TextButton {
        objectName: "seeAllAssessmentsButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("See All Assessments")
        color: Theme.assessments
        onClicked: dialog.seeAllAssessments()
    }
}
