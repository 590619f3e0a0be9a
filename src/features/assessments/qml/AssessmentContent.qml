import QtQuick
import MovementHealth

// One assessment to take: the header, the question with the body side, the input control and
// the confirm button. The information sheet opens by itself shortly after the first frame; a
// successful post opens the "Complete" dialog. With handsValuesOver, the button hands the values
// map over in valuesConfirmed and does nothing else: no post, no step to the right side.
TavoScaffold {
    id: content

    required property assessment assessment
    // Otherwise the button confirms through the answer holder.
    property bool handsValuesOver: false
    // False once the page that holds this content leaves the screen.
    property bool showing: true
    readonly property assessmentInputState inputState: input.value
    readonly property int status: inputState.status
    readonly property AssessmentInput controller: input.controller
    readonly property alias infoDialog: infoDialog
    // Made when it first shows: most visits of the page never open it.
    property AssessmentCompleteDialog completeDialog: null

    // The values map in the posted shape, when handsValuesOver is set.
    signal valuesConfirmed(var values)

    function showCompleteDialog() {
        if (!content.completeDialog)
            content.completeDialog = completeDialogComponent.createObject(content);
        content.completeDialog.show();
    }

    function confirm() {
        if (content.handsValuesOver)
            content.valuesConfirmed(content.inputState.mapValues);
        else
            content.controller.confirmAnswer();
    }

    backgroundColor: Theme.assessmentsLight
    panelTop: 72
    contentTop: 80
    onStatusChanged: {
        if (content.status === FormSubmissionStatus.Value.success)
            content.showCompleteDialog();
    }
    Component.onCompleted: infoDelay.startAfterFrame(content.Window.window)

    AssessmentInputWatch {
        id: input

        assessment: content.assessment
    }

    ClockDelay {
        id: infoDelay

        interval: 700
        onTriggered: {
            if (content.showing)
                infoDialog.show();
        }
    }

    header: Item {
        height: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(label.implicitWidth + 32, parent.width - 2 * 35 - 32)
            height: 32
            radius: Theme.smallRadius
            color: "white"

            ScreenText {
                id: label

                objectName: "assessmentLabel"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: content.assessment.label.toUpperCase()
                font: Theme.labelSmall
                color: Theme.assessments
                elide: Text.ElideRight
            }
        }

        RoundedSvgButton {
            objectName: "assessmentInfoButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            assetPath: "qrc:/assets/icon_info.svg"
            foregroundColor: Theme.iconsColor
            Accessible.name: qsTr("Information")
            onTap: infoDialog.show()
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        assessment: content.assessment
        inputKey: content.inputState.inputKey
        buttonLabel: content.inputState.confirmButtonText
        status: content.status
        canConfirm: content.inputState.isValid
        directions: content.inputState.directions
        question: TextHelpers.highlightedQuestion(content.inputState.sideLabel, content.assessment, Theme.assessments)
        questionFormat: Text.StyledText
        onChanged: value => content.controller.addAnswer(value)
        onConfirm: content.confirm()
    }

    AssessmenInfoDialog {
        id: infoDialog

        assessment: content.assessment
    }

    Component {
        id: completeDialogComponent

        AssessmentCompleteDialog {
            assessment: content.assessment // qmllint disable unqualified
            owner: content // qmllint disable unqualified
        }
    }
}
