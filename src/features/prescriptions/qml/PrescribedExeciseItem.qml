import QtQuick
import MovementHealth
import Qt5Compat.GraphicalEffects

// One exercise tile: its picture cropped into a rounded 150 x 150 card (the empty-image
// stand-in without one) and its name under it. A tap on the card emits tapped().
Column {
    id: item

    property string name
    property string imageUrl

    signal tapped

    width: 150
    spacing: 8

    Item {
        objectName: "prescribedExerciseItem"
        width: 150
        height: 150

        RoundedContainer {
            anchors.fill: parent
            Accessible.name: item.name
            onTap: item.tapped()

            CachedImage {
                anchors.fill: parent
                url: item.imageUrl
                fit: Image.PreserveAspectCrop
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: 150
                        height: 150
                        radius: Theme.mediumRadius
                    }
                }
            }
        }
    }

    ScreenText {
        objectName: "prescribedExerciseName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: item.name
        font: Theme.bodyMedium
        color: Theme.textColor
    }
}
