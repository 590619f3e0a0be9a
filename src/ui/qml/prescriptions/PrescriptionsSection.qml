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

    Flickable {
        objectName: "prescriptionSegmentRow"
        width: parent.width
        height: tiles.height
        contentWidth: tiles.width
        contentHeight: tiles.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: tiles

            leftPadding: 24
            rightPadding: 24
            spacing: 16

            Repeater {
                model: section.segment.prescribedExercises
                onItemAdded: (index, item) => {
                    const tile = item as PrescribedExeciseItem;
                    tile.tapped.connect(() => section.opened(section.firstNumber + index, section.segment.prescribedExercises[index]));
                }

                PrescribedExeciseItem {
                    required property prescribedExercise modelData

                    name: modelData.name
                    imageUrl: modelData.exerciseImage
                }
            }
        }
    }
}
