import QtQuick
import MovementHealth

// "3/10 complete": the completed rows of the assessments list out of all rows.
ScreenText {
    objectName: "assessmentCounter"
    horizontalAlignment: Text.AlignHCenter
    text: counter.hasValue ? counter.counter.text : ""
    font: Theme.bodyLarge
    color: Theme.textColor

    AssessmentsCounterWatch {
        id: counter

        readonly property assessmentsCounter counter: value
    }
}
