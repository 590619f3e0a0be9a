import QtQuick
import MovementHealth

// One of the host's categories: its name above a row of its sessions that scrolls sideways.
Column {
    id: row

    required property workoutCategory category

    signal picked(real workoutTemplateId)

    objectName: "workoutCategory"
    spacing: 8
    bottomPadding: 24

    Text {
        objectName: "workoutCategoryName"
        width: parent.width
        text: row.category.name
        font: Theme.titleLarge
        color: Theme.tavoNavy
    }

    // To the page's right edge, so that the row scrolls out under it.
    Flickable {
        width: parent.width + 24
        height: items.height
        contentWidth: items.width + 24
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: items

            spacing: 8

            Repeater {
                model: row.category.workoutTemplates
                onItemAdded: (index, item) => (item as WorkoutItem).picked.connect(row.picked)

                WorkoutItem {
                    required property workoutTemplate modelData

                    workoutTemplate: modelData
                }
            }
        }
    }
}
