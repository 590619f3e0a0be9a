import QtQuick
import MovementHealth

// An answer button: a white box with small rounded corners and a soft shadow, its text centred,
// bordered in the session colour and bold while selected.
Item {
    id: button

    property string text
    property bool selected: false

    signal tap

    implicitWidth: 75
    implicitHeight: 75
    Accessible.role: Accessible.CheckBox
    Accessible.name: button.text
    Accessible.checked: button.selected

    ShadowBox {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: "white"
        shadow: Theme.lightShadow

        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: taps.pressed ? "#14000000" : "transparent"
            border.width: 1
            border.color: button.selected ? Theme.session : "white"
        }
    }

    Text {
        anchors.fill: parent
        anchors.margins: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        text: button.text
        font: button.selected ? Theme.withWeight(Theme.bodyMedium, 700) : Theme.bodyMedium
        color: button.selected ? Theme.tavoNavy : Theme.textColor
    }

    TapHandler {
        id: taps

        onTapped: button.tap()
    }

    KeyActivation {
        onActivated: button.tap()
    }

    FocusRing {
        radius: Theme.smallRadius + gap
    }
}
