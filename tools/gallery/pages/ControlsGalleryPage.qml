import QtQuick
import MovementHealth

// Buttons, cards, the check-box row and the slider, as the screens use them.
Rectangle {
    color: Theme.tavoBeige

    // A short window scrolls the page.
    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: footer.height
        contentWidth: width
        contentHeight: column.y + column.height + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 24
            y: 12
            width: parent.width - 48
            spacing: 8

            GallerySection {
                text: "BUTTONS"
            }

            FilledButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: "GET STARTED"
            }

            OutlinedButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: "SEE ALL"
            }

            TextButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: "Leave Anyway"
            }

            GallerySection {
                text: "ROUND BUTTONS AND BADGES"
            }

            Row {
                spacing: 16

                CustomBackButton {
                }

                CustomCloseButton {
                }

                RoundedSvgButton {
                    assetPath: "qrc:/assets/icon_info.svg"
                    foregroundColor: Theme.assessments
                    Accessible.name: qsTr("Information")
                }

                RoundedSvgButton {
                    assetPath: "qrc:/assets/icon_sound.svg"
                    size: 45
                    padding: 11
                    Accessible.name: qsTr("Audio settings")
                }

                IconStatus {
                    size: 24
                    anchors.verticalCenter: parent.verticalCenter
                }

                IconStatus {
                    size: 35
                }
            }

            GallerySection {
                text: "CARD"
            }

            RoundedContainer {
                width: parent.width
                height: 60
                tappable: false

                Text {
                    anchors.centerIn: parent
                    text: "Rounded container"
                    font: Theme.headlineSmall
                    color: Theme.tavoNavy
                }
            }

            GallerySection {
                text: "CHECK BOX ROWS"
            }

            CircleCheckboxListTile {
                width: parent.width
                title: "Mobility"
                subtitle: "Move through a full range of motion."
                color: Theme.session
            }

            CircleCheckboxListTile {
                width: parent.width
                title: "Strength"
                subtitle: "Build force where it counts."
                color: Theme.session
                value: true
            }

            GallerySection {
                text: "SLIDERS"
            }

            CustomSlider {
                width: parent.width
                min: 1
                max: 5
                values: [3]
                Accessible.name: "Slider"
            }

            CustomSlider {
                width: parent.width
                min: 1
                max: 5
                values: [2]
                Accessible.name: "Disabled slider"
                enabled: false
            }
        }
    }

    PoweredByBottom {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        color: "white"
    }
}
