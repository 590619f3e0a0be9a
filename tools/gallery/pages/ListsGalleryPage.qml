import QtQuick
import MovementHealth

// The two expandable lists, each with one entry open.
Rectangle {
    color: Theme.tavoBeige

    // A short window scrolls the page.
    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width
            y: 16
            spacing: 10

            GallerySection {
                x: 24
                width: parent.width - 48
                text: "PANELS, ONE OPEN AT A TIME"
            }

            TavoExpansionPanelList {
                id: panels

                x: 16
                width: parent.width - 32
                expandIconColor: Theme.assessments

                TavoExpansionPanelRadio {
                    value: 0
                    accessibleName: "Cannot reach the floor"
                    canTapOnHeader: true
                    header: Component {
                        Text {
                            leftPadding: 16
                            text: "Cannot reach the floor"
                            font: Theme.titleLarge
                            color: Theme.tavoNavy
                            wrapMode: Text.WordWrap
                        }
                    }
                    body: Component {
                        Text {
                            padding: 16
                            topPadding: 0
                            text: "Keep your knees straight and let your head hang."
                            font: Theme.bodyMedium
                            color: Theme.textColor
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                TavoExpansionPanelRadio {
                    value: 1
                    accessibleName: "Fingertips touch the floor"
                    canTapOnHeader: true
                    header: Component {
                        Text {
                            leftPadding: 16
                            text: "Fingertips touch the floor"
                            font: Theme.titleLarge
                            color: Theme.tavoNavy
                            wrapMode: Text.WordWrap
                        }
                    }
                    body: Component {
                        Text {
                            padding: 16
                            topPadding: 0
                            text: "Keep your knees straight and let your head hang."
                            font: Theme.bodyMedium
                            color: Theme.textColor
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                TavoExpansionPanelRadio {
                    value: 2
                    accessibleName: "Palms flat on the floor"
                    canTapOnHeader: true
                    header: Component {
                        Text {
                            leftPadding: 16
                            text: "Palms flat on the floor"
                            font: Theme.titleLarge
                            color: Theme.tavoNavy
                            wrapMode: Text.WordWrap
                        }
                    }
                    body: Component {
                        Text {
                            padding: 16
                            topPadding: 0
                            text: "Keep your knees straight and let your head hang."
                            font: Theme.bodyMedium
                            color: Theme.textColor
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                Component.onCompleted: panels.press(1)
            }

            GallerySection {
                x: 24
                width: parent.width - 48
                text: "CARDS, ONE OPEN AT A TIME"
            }

            ExpandedTileList {
                id: tiles

                width: parent.width
                height: 330
                itemCount: 3
                maxOpened: 1
                itemBuilder: ExpandedTile {
                    id: tile

                    required property int index

                    accessibleName: ["What is your goal?", "How long do you have?", "Which equipment?"][tile.index]
                    title: Text {
                        text: ["What is your goal?", "How long do you have?", "Which equipment?"][tile.index]
                        font: Theme.headlineSmall
                        color: Theme.tavoNavy
                    }
                    trailing: IconStatus {
                        size: 24
                        visible: tile.index === 0
                    }
                    content: Text {
                        text: "Pick the answer that fits you best today."
                        font: Theme.bodyMedium
                        color: Theme.textColor
                        wrapMode: Text.WordWrap
                    }
                }

                Component.onCompleted: {
                    tiles.listState.controller(0).toggle();
                    tiles.listState.tapped(0);
                }
            }
        }
    }
}
