import QtQuick
import MovementHealth

// The assessment that the settings start on, as its screen shows it, without the information
// sheet that would cover it; a drop-down shows its second answer opened. The information and
// complete pages show the dialogs over it instead.
Item {
    id: gallery

    // "content", "information" or "complete".
    property string mode: "content"

    // The first item named objectName under item, or null.
    function findNamed(item, objectName) {
        if (item.objectName === objectName)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = gallery.findNamed(item.children[i], objectName);
            if (found)
                return found;
        }
        return null;
    }

    // The list, as when the assessment was opened from it: the "Complete" dialog then offers
    // the next assessment.
    AssessmentsWatch {
    }

    AssessmentWatch {
        id: loadedAssessment

        assessmentId: Module.app.initialRouteId
        onChanged: {
            if (loadedAssessment.hasValue && !content.item)
                content.setSource("qrc:/MovementHealth/qml/assessments/AssessmentContent.qml", {
                        "assessment": loadedAssessment.value,
                        "showing": false
                    });
        }
    }

    Loader {
        id: content

        anchors.fill: parent
        onLoaded: {
            if (gallery.mode === "information")
                content.item.infoDialog.show();
            else if (gallery.mode === "complete")
                content.item.showCompleteDialog();
            else
                openAnswer.start();
        }
    }

    // The control arrives after the content: open the drop-down's second answer once it is there.
    Timer {
        id: openAnswer

        interval: 100
        repeat: true
        onTriggered: {
            const dropDown = gallery.findNamed(content.item, "dropDownValues");
            const control = gallery.findNamed(content.item, "assessmentInput");
            if (dropDown && dropDown.panels.length > 1) {
                dropDown.press(1);
                openAnswer.stop();
            } else if (control && control.item && !dropDown) {
                openAnswer.stop();
            }
        }
    }
}
