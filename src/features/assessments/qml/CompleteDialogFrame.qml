import QtQuick
import QtQuick.Controls
import MovementHealth

// The full-screen "Complete" dialog of an assessment or a series: a card with the name over
// "Complete", the media between two white edge tabs with the completion badge, and the buttons
// below. It opens without an entry animation. With ownBack, the module's back emits
// backRequested().
ModulePopup {
    id: dialog

    property string name
    // An item of the page the dialog belongs to: its buttons move on that page's stack.
    property Item owner: null
    // The media shown between the tabs, in a clipped box of 285 by 273 at most.
    property alias media: mediaClip.data
    // The buttons under the media.
    default property alias buttons: buttonColumn.data

    function show() {
        dialog.open();
    }

    x: 0

    title: qsTr("Complete")
    y: 0
    width: parent ? parent.width : 375
    height: parent ? parent.height : 812
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    // The light colour may be see-through: it lies on white, as on every page.
    background: Rectangle {
        color: "white"

        Rectangle {
            anchors.fill: parent
            color: Theme.assessmentsLight
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width
            y: Math.max(0, (dialog.height - height) / 2)
            topPadding: 48
            bottomPadding: 32
            spacing: 32

            RoundedContainer {
                id: nameCard

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(335, parent.width - 40)
                height: cardColumn.height + 48
                tappable: false

                Column {
                    id: cardColumn

                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 4

                    ScreenText {
                        objectName: "completeDialogName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: dialog.name.toUpperCase()
                        font: Theme.labelMedium
                        color: Theme.tavoBlack
                    }

                    ScreenText {
                        heading: true
                        objectName: "completeDialogTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Complete")
                        font: Theme.headlineMedium
                        color: Theme.assessments
                    }
                }
            }

            // As high as the screen leaves beside the card and the buttons, at most 273; as wide
            // as leaves the badge on screen, at most 285.
            Item {
                width: parent.width
                height: Math.min(273, Math.max(160, dialog.height - column.topPadding - column.bottomPadding - 2 * column.spacing - nameCard.height - buttonColumn.height))

                EdgeTab {
                    height: Math.min(265, parent.height - 8)
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    facesRight: true
                }

                Item {
                    id: mediaBox

                    anchors.centerIn: parent
                    width: Math.min(285, parent.width - 2 * 25 - 2 * 12)
                    height: parent.height

                    Rectangle {
                        id: mediaClip

                        anchors.fill: parent
                        radius: Theme.mediumRadius
                        color: "white"
                        clip: true
                    }

                    IconStatus {
                        objectName: "completeDialogBadge"
                        x: parent.width - width / 2 - 8
                        y: -height / 2 + 8
                        size: 35
                    }
                }

                EdgeTab {
                    height: Math.min(265, parent.height - 8)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    facesRight: false
                }
            }

            Column {
                id: buttonColumn

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(300, parent.width - 48)
                spacing: 8
            }
        }
    }

    // A white tab at a screen edge, rounded on the side that faces the middle.
    component EdgeTab: Item {
        property bool facesRight: true

        width: 25
        height: 265
        clip: true

        ShadowBox {
            x: parent.facesRight ? -width / 2 : 0
            width: parent.width * 2
            height: parent.height
            radius: Theme.mediumRadius
            color: "white"
            shadow: Theme.cardShadow
        }
    }
}
