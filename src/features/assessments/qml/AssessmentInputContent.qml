import QtQuick
import MovementHealth

// The question, the directions and the input control of one assessment over a docked confirm
// button. The control is made afresh whenever inputKey changes (the right side of a bilateral
// assessment, the next question of a series), so that it starts without the earlier pick, and
// only then: a new answer changes the assessment's holder state but not the control.
Item {
    id: area

    required property assessment assessment
    property string question: ""
    // Text.PlainText, or Text.StyledText for a question with a highlighted side.
    property int questionFormat: Text.PlainText
    property string directions: ""
    property string selectedAnswer: ""
    property string buttonLabel: ""
    // Whether anything may be confirmed: without it there is no button.
    property bool canConfirm: false
    property int status: FormSubmissionStatus.Value.initial
    property string inputKey: ""

    // The control reported a pick.
    signal changed(string value)
    signal confirm

    // Makes the control of the assessment's input kind afresh, with what that kind is given.
    function loadControl() {
        const a = area.assessment;
        const values = a.availableAssessmentValues;
        const video = a.assessmentVideo;
        controlLoader.source = ""; // the same file again makes no new control otherwise
        switch (a.assessmentType) {
        case AssessmentType.Value.dropdown:
            controlLoader.setSource(Qt.resolvedUrl("DropDownValues.qml"), {
                    "values": values
                });
            break;
        case AssessmentType.Value.videoSlider:
            controlLoader.setSource(Qt.resolvedUrl("VideoSliderValues.qml"), {
                    "videoUrl": video,
                    "accessibleName": a.label
                });
            break;
        case AssessmentType.Value.multipleChoice:
            controlLoader.setSource(Qt.resolvedUrl("MultipleChoiceValues.qml"), {
                    "videoUrl": video,
                    "values": values,
                    "selectedAnswer": area.selectedAnswer
                });
            break;
        case AssessmentType.Value.discreteSlider:
            controlLoader.setSource(Qt.resolvedUrl("DiscreteSliderValues.qml"), {
                    "values": values,
                    "accessibleName": a.label
                });
            break;
        }
    }

    onInputKeyChanged: reload.restart()
    Component.onCompleted: area.loadControl()

    // A series moves its key, assessment and selected answer together: one new control, made
    // once all of them have arrived.
    Timer {
        id: reload

        interval: 0
        onTriggered: area.loadControl()
    }

    Flickable {
        objectName: "assessmentInputScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48
            topPadding: 24
            spacing: 16
            // A screen reader says the question as the focus enters the answers.
            Accessible.role: Accessible.Grouping
            Accessible.name: questionText.Accessible.name

            ScreenText {
                id: questionText

                objectName: "assessmentQuestion"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: area.questionFormat
                text: area.question
                font: Theme.headlineMedium
                color: Theme.tavoNavy
            }

            ScreenText {
                objectName: "assessmentDirections"
                width: parent.width
                visible: area.directions !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: area.directions
                font: Theme.bodyLarge
                color: Theme.textColor
            }

            Loader {
                id: controlLoader

                objectName: "assessmentInput"
                width: parent.width

                // Every value control reports its answer by the same signal.
                Connections {
                    function onChanged(value: string) {
                        area.changed(value);
                    }

                    target: controlLoader.item
                    ignoreUnknownSignals: true
                }
            }

            // Room for the docked button.
            Item {
                width: 1
                height: 96
            }
        }
    }

    CircularProgress {
        objectName: "assessmentSubmitting"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 50
        height: 50
        strokeWidth: 5
        color: Theme.assessments
        visible: area.status === FormSubmissionStatus.Value.inProgress
    }

    FilledButton {
        objectName: "assessmentConfirmButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 250
        height: 50
        visible: area.status !== FormSubmissionStatus.Value.inProgress && area.canConfirm
        text: area.buttonLabel
        color: Theme.assessments
        onClicked: area.confirm()
    }
}
