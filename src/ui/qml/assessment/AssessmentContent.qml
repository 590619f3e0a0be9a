import QtQuick
import MovementHealth

// One assessment to take: the header, the question with the body side, the input control and
// the confirm button. The information sheet opens by itself shortly after the first frame; a
// successful post opens the "Complete" dialog. With confirmAction, the button hands the values
// map to it and does nothing else: no post, no step to the right side.
TavoScaffold {
    id: content

    // The assessment as its holders give it.
    required property var assessment
    // function(valuesMap), or null: then the button confirms through the answer holder.
    property var confirmAction: null
    // False once the page that holds this content leaves the screen.
    property bool showing: true
    readonly property var inputState: input.value === undefined ? ({}) : input.value
    readonly property string status: inputState.status ?? "initial"
    readonly property var controller: input.controller
    readonly property alias infoDialog: infoDialog
    readonly property alias completeDialog: completeDialog

    function confirm() {
        if (typeof content.confirmAction === "function")
            content.confirmAction(content.inputState.mapValues);
        else
            content.controller.confirmAnswer();
    }

    // Rich text of the question pieces, the side in the assessments colour.
    function questionText(): string {
        const a = content.assessment;
        const question = a.assessmentQuestion !== "" ? a.assessmentQuestion : a.label;
        const escape = text => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
        return TextHelpers.generateListText(content.inputState.sideLabel ?? "", a.isBilateral, question).map(piece => piece.highlighted ? "<font color=\"" + Theme.assessments + "\">" + escape(piece.text) + "</font>" : escape(piece.text)).join("");
    }

    backgroundColor: Theme.assessmentsLight
    panelTop: 72
    contentTop: 80
    onStatusChanged: {
        if (content.status === "success")
            completeDialog.show();
    }
    Component.onCompleted: infoDelay.startAfterFrame(content.Window.window)

    Watch {
        id: input

        provider: "assessmentInputProvider"
        argument: content.assessment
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

            Text {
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
            Accessible.name: "Information"
            onTap: infoDialog.show()
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        assessment: content.assessment
        inputKey: content.inputState.inputKey ?? "assesment"
        buttonLabel: content.inputState.confirmButtonLabel ?? ""
        status: content.status
        canConfirm: content.inputState.isValid ?? false
        directions: content.assessment.assessmentVideo !== "" ? content.assessment.answeringDirections : content.assessment.assessmentQuestion
        question: content.questionText()
        questionFormat: Text.StyledText
        onChanged: value => content.controller.addAnswer(value)
        onConfirm: content.confirm()
    }

    AssessmenInfoDialog {
        id: infoDialog

        assessment: content.assessment
    }

    AssessmentCompleteDialog {
        id: completeDialog

        assessment: content.assessment
        owner: content
    }
}
