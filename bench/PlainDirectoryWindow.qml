import QtQuick
import QtQuick.Controls

// The module's directory page drawn in plain Qt Quick, with none of the module behind it: the
// same kinds of items (a page in a stack view, a gradient bar, the logo, texts, two picture
// cards, the footer) from the same pictures, so that what drawing this content costs on its own
// is measured beside the module.
Window {
    property url clip

    width: 375
    height: 812
    visible: true
    color: "white"

    component Card: Rectangle {
        property url picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 220
        radius: 8
        border.color: "#E6E6E6"

        Image {
            anchors.centerIn: parent
            width: 200
            height: 200
            source: parent.picture
            sourceSize.width: width * Screen.devicePixelRatio
            sourceSize.height: height * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectCrop
        }
    }

    component Heading: Text {
        anchors.horizontalCenter: parent.horizontalCenter
        font.family: "Inter"
        font.pixelSize: 32
        font.weight: Font.Bold
    }

    component Line: Text {
        anchors.horizontalCenter: parent.horizontalCenter
        font.family: "Inter"
        font.pixelSize: 16
        color: "#333333"
    }

    StackView {
        anchors.fill: parent

        initialItem: Page {
            background: Rectangle {
                color: "white"
            }

            header: Rectangle {
                height: 56
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "#1B2A5A"
                    }

                    GradientStop {
                        position: 1
                        color: "#3D63B8"
                    }
                }

                Image {
                    anchors.centerIn: parent
                    width: 46
                    height: 16
                    source: "qrc:/bench/tavo_logo_white.svg"
                    sourceSize.width: width * Screen.devicePixelRatio
                    sourceSize.height: height * Screen.devicePixelRatio
                }
            }

            footer: Line {
                height: 60
                text: "Powered by"
                verticalAlignment: Text.AlignVCenter
            }

            Column {
                width: parent.width
                topPadding: 28
                spacing: 8

                Line {
                    text: "Test your moves"
                }

                Heading {
                    text: "Assessments"
                    color: "#3D63B8"
                }

                Card {
                    picture: "qrc:/bench/assessments_thumbnail.png"
                }

                Line {
                    text: "Improve your moves"
                }

                Heading {
                    text: "Prescriptions"
                    color: "#2FB39A"
                }

                Card {
                    picture: "qrc:/bench/prescriptions_thumbnail.png"
                }
            }
        }
    }
}
