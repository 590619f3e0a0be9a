import QtQuick
import MovementHealth

// One row of the assessments list: a card with the picture, the title and subtitle, and the
// completion badge. The whole card is one tap target.
Item {
    id: row

    property string title
    property string subtitle
    property string imageUrl
    property bool completed: false

    signal tap

    implicitHeight: card.implicitHeight

    // The card's face and its shadow in one picture, drawn in one pass where the face over the
    // shadow took two.
    CastShadow {
        id: backdrop

        visible: !Theme.hideDropShadow
        shadow: Theme.cardShadow
        radius: card.borderRadius
        shapeColor: Theme.tavoBeige
        faceColor: Theme.tavoBeige
    }

    // The row as the keyboard and screen readers reach it.
    RoundedContainer {
        id: card

        readonly property string title: row.title

        objectName: "assessmentListItem"
        width: row.width
        implicitHeight: content.height + 24
        color: backdrop.visible && backdrop.drawsFace ? "transparent" : Theme.tavoBeige
        borderRadius: Theme.mediumRadius
        shadow: null
        Accessible.role: Accessible.Button
        Accessible.name: row.completed ? qsTr("%1, complete").arg(row.title) : row.title
        onTap: row.tap()

        Row {
            id: content

            x: 12
            y: 12
            width: row.width - 24
            spacing: 12

            Rectangle {
                width: 82
                height: 82
                radius: Theme.smallRadius
                color: "white"
                clip: true

                CachedImage {
                    anchors.fill: parent
                    anchors.margins: 4
                    url: row.imageUrl
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: content.width - 82 - 25 - 2 * content.spacing
                spacing: 4

                ScreenText {
                    objectName: "assessmentListItemTitle"
                    width: parent.width
                    text: row.title
                    font: Theme.titleSmall
                    color: Theme.assessments
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                ScreenText {
                    width: parent.width
                    text: row.subtitle
                    font: Theme.bodyMedium
                    color: Theme.tavoBlack
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
            }

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 25
                height: 25

                // Made only for a completed row: even hidden, the badge's check mark layer costs
                // frames in every row that scrolls into view.
                Loader {
                    active: row.completed
                    sourceComponent: IconStatus {
                        objectName: "assessmentCompletedBadge"
                        size: 25
                    }
                }
            }
        }
    }
}
