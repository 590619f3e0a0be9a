import QtQuick
import MovementHealth

// One row of the assessments list; the first row of a category has the category's name in title
// case above it (none for the category without a name), and a category without rows shows only
// its name.
Column {
    id: section

    property assessmentCategory category
    // The row's place in its category.
    property int rowIndex: 0
    readonly property bool first: section.rowIndex === 0

    // A row was tapped.
    signal opened(assessmentInfo info)

    topPadding: section.first ? 24 : 12
    spacing: 12

    ScreenText {
        heading: true
        objectName: "assessmentCategoryName"
        width: parent.width
        visible: section.first && section.category.name !== ""
        text: TextHelpers.toTitleCase(section.category.name)
        font: Theme.titleLarge
        color: Theme.assessments
        wrapMode: Text.WordWrap
    }

    Repeater {
        // The row's own assessment, none for a category without rows.
        model: section.rowIndex < section.category.assessmentInfos.length ? [section.category.assessmentInfos[section.rowIndex]] : []
        onItemAdded: (index, item) => item.tap.connect(() => section.opened(item.modelData))

        AssessmentListItemInfo {
            required property assessmentInfo modelData

            width: parent ? parent.width : 0
            title: modelData.name
            subtitle: modelData.description
            imageUrl: modelData.thumbnail
            completed: modelData.isCompleted
        }
    }
}
