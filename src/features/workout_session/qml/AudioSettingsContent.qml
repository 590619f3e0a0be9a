import QtQuick
import MovementHealth

// The audio switches of guided workouts, each flipped on a tap, and the confirm button; shown
// inside a TavoDialog.
Column {
    id: settings

    readonly property audioSettings switches: watch.value
    readonly property AudioSettingsController controller: watch.controller

    signal confirm

    AudioSettingsWatch {
        id: watch
    }

    ScreenText {
        heading: true
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Audio Settings")
        font: Theme.headlineMedium
        color: Theme.tavoNavy
    }

    Item {
        width: 1
        height: 8
    }

    ScreenText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(240, parent.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Select the types of audio you’d like to hear during each exercise.")
        font: Theme.bodyMedium
        color: Theme.textColor
    }

    Item {
        width: 1
        height: 48
    }

    AudioSwitchesList {
        x: 24
        width: parent.width - 48
        spacing: 28
        switches: settings.switches
        onFlipAudioName: settings.controller.setAudioName()
        onFlipTimingCues: settings.controller.setTimingCues()
        onFlipFormTips: settings.controller.setFormTips()
    }

    Item {
        width: 1
        height: 80
    }

    FilledButton {
        objectName: "audioSettingsConfirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(300, parent.width)
        text: qsTr("Confirm")
        color: Theme.session
        onClicked: settings.confirm()
    }
}
