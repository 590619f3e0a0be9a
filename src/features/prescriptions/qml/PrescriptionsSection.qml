import QtQuick
import MovementHealth

// One body segment of the prescriptions list: its label in capitals over a row of exercise
// tiles that scrolls sideways. Its tiles are numbered on from firstNumber.
Column {
    id: section

    property bodySegmentExercise segment
    // The playlist number of the segment's first exercise.
    property int firstNumber: 0

    // A tile was tapped.
    signal opened(int number, prescribedExercise exercise)

    spacing: 12
    bottomPadding: 16

    ScreenText {
        objectName: "prescriptionSegmentLabel"
        x: 24
        text: section.segment.label.toUpperCase()
        font: Theme.labelSmall
        color: Theme.textColor
    }

    // The tiles are made as they scroll into view; the row is as tall as the tallest tile made
    // so far.
    ListView {
        objectName: "prescriptionSegmentRow"
        width: parent.width
        height: contentItem.childrenRect.height
        orientation: ListView.Horizontal
        spacing: 16
        leftMargin: 24
        rightMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: section.segment.prescribedExercises

        delegate: PrescribedExeciseItem {
            required property prescribedExercise modelData
            required property int index

            name: modelData.name
            imageUrl: modelData.exerciseImage
            onTapped: section.opened(section.firstNumber + index, modelData) // qmllint disable unqualified
        }
    }
}
