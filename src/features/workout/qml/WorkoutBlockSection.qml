import QtQuick
import MovementHealth

// One block of the overview: its name above its exercises, each entry once.
Column {
    id: section

    required property workoutBlock block

    // The information button of one of the block's exercises.
    signal information(exerciseData exercise)

    spacing: 8
    topPadding: 8

    ScreenText {
        objectName: "sessionDetailsBlockName"
        width: parent.width
        text: section.block.blockName
        font: Theme.titleLarge
        color: Theme.tavoNavy
        wrapMode: Text.WordWrap
    }

    Repeater {
        model: section.block.workoutExercises
        onItemAdded: (index, item) => item.information.connect(() => section.information(section.block.workoutExercises[index].exerciseData))

        ListItemExercise {
            required property workoutExercise modelData

            width: parent ? parent.width : 0
            name: modelData.exerciseData.name
            imageUrl: modelData.exerciseData.exerciseImageUrl
        }
    }
}
