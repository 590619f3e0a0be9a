import QtQuick
import MovementHealth

// The audio switches of the prescription screen, each flipped on a tap, and the confirm button.
Column {
    id: settings

    readonly property audioSettings switches: watch.value
    readonly property PrescriptionAudioSettingsController controller: watch.controller

    signal confirm

    spacing: 12

    PrescriptionAudioSettingsWatch {
        id: watch
    }

    ScreenText {
        heading: true
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Audio Settings")
        font: Theme.headlineSmall
        color: Theme.tavoNavy
    }

    ScreenText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Select the types of audio you'd like to hear during each exercise.")
        font: Theme.bodyMedium
        color: Theme.textColor
    }

    AudioSwitchesList {
        width: parent.width
        spacing: 12
        switches: settings.switches
        onFlipAudioName: settings.controller.setAudioName()
        onFlipTimingCues: settings.controller.setTimingCues()
        onFlipFormTips: settings.controller.setFormTips()
    }

    FilledButton {
        objectName: "audioSettingsConfirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(300, parent.width)
        text: qsTr("CONFIRM")
        onClicked: settings.confirm()
    }
}
