import QtQuick
import MovementHealth

// One category of the assessments list: its name in title case (none for the category without
// a name) over its rows.
Column {
    id: section

    property assessmentCategory category

    // A row was tapped.
    signal opened(assessmentInfo info)

    topPadding: 24
    spacing: 12

    ScreenText {
        heading: true
        objectName: "assessmentCategoryName"
        width: parent.width
        visible: section.category.name !== ""
        text: TextHelpers.toTitleCase(section.category.name)
        font: Theme.titleLarge
        color: Theme.assessments
        wrapMode: Text.WordWrap
    }

    Repeater {
        model: section.category.assessmentInfos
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
