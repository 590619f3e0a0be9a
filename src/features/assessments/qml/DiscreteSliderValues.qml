import QtQuick
import MovementHealth
import QtQuick.Controls

// The discrete-slider answer: the picture of the value under the handle over a slider from 1 to
// the number of values. Nothing is reported until the handle first moves. Without values there
// is nothing to pick: the empty picture and a text that says so, in place of the slider.
Column {
    id: slider

    // The availableAssessmentValues of the assessment.
    // What a screen reader calls the slider: the assessment's name.
    property string accessibleName
    property var values: []
    property real position: 1
    readonly property int maximum: InputControlValues.discreteSliderMaximum(values)
    readonly property bool hasValues: maximum >= 1

    signal changed(string value)

    function drag(value: real) {
        slider.position = InputControlValues.discreteSliderPosition(slider.values, value);
        const answer = InputControlValues.discreteSliderAnswer(slider.values, slider.position);
        if (answer !== null)
            slider.changed(answer);
    }

    objectName: "discreteSliderValues"

    CachedImage {
        objectName: "discreteSliderImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(305, slider.width)
        // A short screen keeps the slider in view under the question.
        height: Math.min(325, Math.max(160, slider.Window.height - 400))
        url: InputControlValues.discreteSliderImage(slider.values, slider.position)
    }

    Item {
        width: 1
        height: slider.Window.height >= 670 ? 48 : 16
    }

    CustomSlider {
        objectName: "discreteSlider"
        Accessible.name: slider.accessibleName
        width: parent.width
        visible: slider.hasValues
        min: 1
        max: Math.max(1, slider.maximum)
        values: [slider.position]
        valueText: InputControlValues.discreteSliderDescription(slider.values, slider.position)
        stepSize: 1
        snapMode: Slider.SnapAlways
        onDragging: value => slider.drag(value)
    }

    ScreenText {
        objectName: "discreteSliderNoValues"
        width: parent.width
        visible: !slider.hasValues
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("This assessment has no answers to choose from yet.")
        font: Theme.bodyMedium
        color: Theme.textColor
    }
}
