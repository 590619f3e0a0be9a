import QtQuick
import MovementHealth

// The page frame with a header, a body over the white panel, a docked button and the footer.
TavoScaffold {
    backgroundColor: Theme.prescriptionsLight
    panelTop: 220
    contentTop: 150

    header: Item {
        height: 72

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        ScreenText {
            anchors.centerIn: parent
            text: "Hip Flexor Stretch"
            font: Theme.headlineSmall
            color: Theme.tavoNavy
        }
    }

    footer: PoweredByBottom {
        color: "white"
    }

    dockedButton: FilledButton {
        text: "START"
        color: Theme.prescriptions
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 24

        ScreenText {
            width: parent.width
            text: "Instructions"
            font: Theme.headlineSmall
            color: Theme.prescriptions
        }

        InstructionsList {
            width: parent.width
            color: Theme.prescriptions
            items: ["Kneel on your right knee with your left foot flat on the floor in front of you.", "Tuck your pelvis under and shift your weight forward until you feel a stretch at the front of the right hip.", "Hold, breathing slowly, then switch sides."]
        }
    }
}
