import QtQuick
import MovementHealth

// The three audio switches of an audio settings dialog, each showing its value and asking for
// its flip on a tap (the value a row proposes is not used).
Column {
    id: list

    property audioSettings switches

    signal flipAudioName
    signal flipTimingCues
    signal flipFormTips

    CircleCheckboxListTile {
        objectName: "audioNameSwitch"
        width: parent.width
        title: qsTr("Exercise Name")
        subtitle: qsTr("Exercise name at beginning of set")
        value: list.switches.audioName
        onChanged: list.flipAudioName()
    }

    CircleCheckboxListTile {
        objectName: "timingCuesSwitch"
        width: parent.width
        title: qsTr("Timing Cues")
        subtitle: qsTr("Countdowns and half-way notifications")
        value: list.switches.timingCues
        onChanged: list.flipTimingCues()
    }

    CircleCheckboxListTile {
        objectName: "formTipsSwitch"
        width: parent.width
        title: qsTr("Form Tips")
        subtitle: qsTr("Guidance on setting up each exercise ")
        value: list.switches.formTips
        onChanged: list.flipFormTips()
    }
}
