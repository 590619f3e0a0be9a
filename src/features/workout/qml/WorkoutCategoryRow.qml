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

    ScreenText {
        heading: true
        objectName: "workoutCategoryName"
        width: parent.width
        text: row.category.name
        font: Theme.titleLarge
        color: Theme.tavoNavy
    }

    // To the page's right edge, so that the row scrolls out under it. The cards are made as
    // they scroll into view; the row is as tall as the tallest card made so far.
    ListView {
        objectName: "workoutCategoryItems"
        width: parent.width + 24
        height: contentItem.childrenRect.height
        orientation: ListView.Horizontal
        spacing: 8
        rightMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        model: row.category.workoutTemplates

        delegate: WorkoutItem {
            required property workoutTemplate modelData

            workoutTemplate: modelData
            onPicked: workoutTemplateId => row.picked(workoutTemplateId) // qmllint disable unqualified
        }
    }
}
