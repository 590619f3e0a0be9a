import QtQuick
import MovementHealth

// A pre-made session as a picture card with its name under it; a tap on the card picks it.
Item {
    id: item

    required property workoutTemplate workoutTemplate

    signal picked(real workoutTemplateId)

    objectName: "workoutItem"
    width: 160
    height: card.height + 8 + name.implicitHeight

    RoundedContainer {
        id: card

        objectName: "workoutItemCard"
        width: item.width
        height: item.width
        borderRadius: Theme.mediumRadius
        Accessible.name: item.workoutTemplate.name
        onTap: item.picked(item.workoutTemplate.id)

        RoundedCachedImage {
            anchors.fill: parent
            url: item.workoutTemplate.linkToImage
            radius: Theme.mediumRadius
        }
    }

    ScreenText {
        id: name

        objectName: "workoutItemName"
        y: card.height + 8
        width: item.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: item.workoutTemplate.name
        font: Theme.bodyMedium
        color: Theme.tavoNavy
    }
}
