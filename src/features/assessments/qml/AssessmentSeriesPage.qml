import QtQuick
import MovementHealth

// A series of assessments answered as numbered questions and posted together. Back steps to the
// previous question (dropping the answer of the one it leaves) and leaves from the first; close
// asks before it leaves, since leaving discards every answer.
Item {
    id: page

    property string routeName: "assessment-series"
    required property real seriesId
    readonly property bool failed: series.hasError
    readonly property bool ready: series.hasValue && !failed
    readonly property assessmentSeriesState seriesState: series.value
    readonly property int status: seriesState.status
    readonly property AssessmentSeries controller: series.controller
    // Made when it first shows: most visits of the page never open it.
    property AssessmentSeriesCompleteDialog completeDialog: null

    function back() {
        if (page.seriesState.canStepBack)
            page.controller.setPreviousAssessment();
        else
            navigator.back(page);
    }

    onStatusChanged: {
        if (page.status !== FormSubmissionStatus.Value.success)
            return;
        if (!page.completeDialog)
            page.completeDialog = completeDialogComponent.createObject(page);
        page.completeDialog.show();
    }

    AssessmentSeriesWatch {
        id: series

        seriesId: page.seriesId
    }

    Navigator {
        id: navigator
    }

    TavoScaffold {
        anchors.fill: parent
        visible: page.ready
        backgroundColor: Theme.assessmentsLight
        panelTop: 72
        contentTop: 80

        header: Item {
            height: 35

            RoundedSvgButton {
                objectName: "seriesBackButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                assetPath: "qrc:/assets/icon_arrow_back.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Back")
                onTap: page.back()
            }

            Rectangle {
                anchors.centerIn: parent
                width: questionHeader.implicitWidth + 32
                height: 32
                radius: Theme.smallRadius
                color: "white"

                ScreenText {
                    id: questionHeader

                    objectName: "seriesQuestionHeader"
                    anchors.centerIn: parent
                    text: page.seriesState.questionHeader
                    font: Theme.labelMedium
                    color: Theme.assessments
                }
            }

            RoundedSvgButton {
                objectName: "seriesCloseButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                assetPath: "qrc:/assets/icon_close.svg"
                foregroundColor: Theme.iconsColor
                Accessible.name: qsTr("Close")
                onTap: leaveDialog.show()
            }
        }

        AssessmentInputContent {
            anchors.fill: parent
            assessment: page.seriesState.currentAssessment
            inputKey: page.ready ? page.seriesState.inputKey : ""
            selectedAnswer: page.seriesState.currentAnswerQuestion
            buttonLabel: page.seriesState.buttonText
            canConfirm: page.seriesState.buttonText !== ""
            status: page.status
            question: page.seriesState.currentAssessment.label
            onChanged: value => page.controller.addAnswer(value)
            onConfirm: page.controller.confirmAnswer()
        }
    }

    // A series that is not in the loaded list, or has no question to ask.
    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    TavoDialog {
        id: leaveDialog

        objectName: "seriesLeaveDialog"

        title: qsTr("Leave without finishing?")

        AlertDialogView {
            message: qsTr("If you leave now, your responses won't be saved.")
            titleColor: Theme.assessments
            buttonColor: Theme.assessments
            onStay: leaveDialog.finish(false)
            onLeave: {
                leaveDialog.finish(true);
                navigator.back(page);
            }
        }
    }

    Component {
        id: completeDialogComponent

        AssessmentSeriesCompleteDialog {
            assessmentInfo: page.seriesState.assessmentInfo // qmllint disable unqualified
            owner: page // qmllint disable unqualified
        }
    }
}
