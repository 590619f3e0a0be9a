import QtQuick
import MovementHealth

// The "Complete" dialog after a series was posted: the series picture, and "See All
// Assessments", which closes the dialog and the series page.
CompleteDialogFrame {
    id: dialog

    // The series entry of the assessments list.
    required property assessmentInfo assessmentInfo

    objectName: "seriesCompleteDialog"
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
        text: "See All Assessments"
        color: Theme.assessments
        onClicked: {
            dialog.close();
            navigator.back(dialog.owner);
        }
    }
}
