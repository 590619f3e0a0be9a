import QtQuick
import MovementHealth

// One exercise of the overview: its picture, its name and an information button.
RoundedContainer {
    id: item

    property string name
    property string imageUrl

    signal information

    objectName: "listItemExercise"
    implicitHeight: 64 + 2 * 12
    borderRadius: Theme.smallRadius
    shadow: Theme.lightShadow
    tappable: false

    RoundedCachedImage {
        x: 12
        y: 12
        width: 64
        height: 64
        url: item.imageUrl
    }

    ScreenText {
        objectName: "listItemExerciseName"
        x: 12 + 64 + 12
        width: item.width - x - 12 - infoButton.width - 12
        anchors.verticalCenter: parent.verticalCenter
        text: item.name
        font: Theme.titleSmall
        color: Theme.tavoNavy
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    RoundedSvgButton {
        id: infoButton

        objectName: "listItemExerciseInfo"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        assetPath: "qrc:/assets/icon_info.svg"
        foregroundColor: Theme.iconsColor
        // Beside others of its kind: it says whose information it opens.
        Accessible.name: qsTr("Information about %1").arg(item.name)
        onTap: item.information()
    }
}
