import QtQuick
import MovementHealth

// A recommended pre-made session: its picture, name, length and description; a tap picks it.
RoundedContainer {
    id: item

    required property workoutTemplate workoutTemplate

    signal picked(real workoutTemplateId)

    objectName: "workoutRecommendedItem"
    implicitHeight: Math.max(72, texts.implicitHeight) + 2 * 16
    Accessible.name: item.workoutTemplate.name
    onTap: item.picked(item.workoutTemplate.id)

    RoundedCachedImage {
        x: 16
        y: 16
        width: 72
        height: 72
        url: item.workoutTemplate.linkToImage
    }

    Column {
        id: texts

        x: 16 + 72 + 8
        y: 16
        width: item.width - x - 16
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, duration.implicitHeight)

            ScreenText {
                id: name

                objectName: "workoutRecommendedName"
                width: Math.min(180, parent.width - duration.implicitWidth - 8)
                text: item.workoutTemplate.name
                font: Theme.titleSmall
                color: Theme.tavoNavy
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            ScreenText {
                id: duration

                objectName: "workoutRecommendedDuration"
                anchors.right: parent.right
                text: qsTr("%1 min").arg(item.workoutTemplate.duration)
                font: Theme.labelSmall
                color: Theme.tavoNavy
            }
        }

        ScreenText {
            objectName: "workoutRecommendedDescription"
            width: Math.min(200, parent.width)
            text: item.workoutTemplate.description
            font: Theme.bodySmall
            color: Theme.tavoBlack
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
