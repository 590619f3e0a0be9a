import QtQuick
import MovementHealth

// What the list shows when no exercise has been prescribed.
Column {
    objectName: "prescriptionsEmptyList"
    spacing: 8

    ScreenText {
        heading: true
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("You won't have any prescriptions… yet!")
        font: Theme.titleLarge
        color: Theme.tavoNavy
    }

    ScreenText {
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Complete your assessments to get exercises prescribed for you.")
        font: Theme.bodyMedium
        color: Theme.tavoNavy
    }
}
