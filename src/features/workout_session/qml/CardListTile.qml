import QtQuick
import QtQuick.Layouts
import MovementHealth

// A white card of one fact of a finished session: its icon, title and value, and the completion
// badge. `completed` is always given as true and does not change the drawing.
RoundedContainer {
    id: tile

    property url iconPath
    property string title
    property string value
    property bool completed: true

    implicitHeight: row.implicitHeight + 48
    borderRadius: Theme.mediumRadius
    shadow: Theme.cardShadow
    tappable: false

    RowLayout {
        id: row

        x: 24
        y: 24
        width: tile.width - 48
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 28

            TintedIcon {
                width: 28
                height: 28
                source: tile.iconPath
                color: Theme.iconsColor
            }
        }

        // The title and the value share four parts of the width, three to two.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            spacing: 8

            ScreenText {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                text: tile.title
                font: Theme.titleLarge
                color: Theme.tavoNavy
                elide: Text.ElideRight
            }

            ScreenText {
                objectName: "cardListTileValue"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                text: tile.value
                font: Theme.bodyMedium
                color: Theme.textColor
                wrapMode: Text.WordWrap
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 25

            IconStatus {
                anchors.right: parent.right
                size: 25
                completed: tile.completed
            }
        }
    }
}
