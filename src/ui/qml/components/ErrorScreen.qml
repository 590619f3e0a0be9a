import QtQuick
import MovementHealth

// What a page shows when its data failed to load; never the error's text. "GO BACK" goes back
// one page, or leaves the module from its only page.
TavoScaffold {
    id: screen

    backgroundColor: Theme.errorBackground
    panelTop: 200
    contentTop: 72

    Navigator {
        id: navigator
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24

        AppBarSpacing {
        }

        RoundedContainer {
            width: parent.width
            height: 230
            tappable: false

            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 48

                ScreenText {
                    heading: true
                    objectName: "errorScreenMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Something went wrong.")
                    font: Theme.withWeight(Theme.headlineSmall, 800)
                    color: Theme.tavoNavy
                }

                FilledButton {
                    objectName: "errorScreenGoBack"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    text: qsTr("GO BACK")
                    onClicked: navigator.back(screen)
                }
            }
        }
    }
}
