import QtQuick
import QtQuick.Templates as T
import MovementHealth

// The default starting page: the brand's app bar and one picture card for each of the two
// features.
T.Page {
    id: page

    property string routeName: "directory"

    function open(routeName: string) {
        navigator.push(page, routeName, {});
    }

    background: Rectangle {
        color: "white"
    }

    Navigator {
        id: navigator
    }

    header: Item {
        objectName: "directoryAppBar"
        height: 56
        z: 1

        CastShadow {
            visible: !Theme.hideDropShadow
            shadow: ({
                    "color": "#40000000",
                    "x": 0,
                    "y": 2,
                    "blur": 4
                })
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.tavoNavy
                }

                GradientStop {
                    position: 1
                    color: Theme.assessments
                }
            }
        }

        Image {
            anchors.centerIn: parent
            height: 16
            width: 46
            source: "qrc:/assets/tavo_logo_white.svg"
            sourceSize.width: width * Screen.devicePixelRatio
            sourceSize.height: height * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectFit
        }

        CloseSdkButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    footer: PoweredByBottom {
        color: "white"
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: parent.width
            topPadding: 28
            bottomPadding: 28

            ScreenText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Test your moves")
                font: Theme.bodyLarge
                color: Theme.textColor
            }

            ScreenText {
                heading: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Assessments")
                font: Theme.headlineLarge
                color: Theme.assessments
            }

            Item {
                width: 1
                height: 16
            }

            DirectoryCard {
                objectName: "directoryAssessmentsCard"
                anchors.horizontalCenter: parent.horizontalCenter
                picture: "qrc:/assets/assessments_thumbnail.png"
                featureColor: Theme.assessments
                Accessible.name: qsTr("Assessments")
                onTap: page.open("assessments")
            }

            Item {
                width: 1
                height: 40
            }

            ScreenText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Improve your moves")
                font: Theme.bodyLarge
                color: Theme.textColor
            }

            ScreenText {
                heading: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Prescriptions")
                font: Theme.headlineLarge
                color: Theme.prescriptions
            }

            Item {
                width: 1
                height: 16
            }

            DirectoryCard {
                objectName: "directoryPrescriptionsCard"
                anchors.horizontalCenter: parent.horizontalCenter
                picture: "qrc:/assets/prescriptions_thumbnail.png"
                featureColor: Theme.prescriptions
                Accessible.name: qsTr("Prescriptions")
                onTap: page.open("prescriptions")
            }
        }
    }
}
