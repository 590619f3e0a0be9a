import QtQuick
import MovementHealth

// The start of a block: the welcome sound, a count-down of the phase and the block's name. At
// the end of the count-down, or on next, the first exercise's count-down follows.
SessionScreen {
    id: screen

    SessionScreenItem {
        id: playback

        kind: SessionScreenItem.Phase
        seconds: screen.sessionState.seconds
        onFinished: screen.controller.countdownEnded()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.tavoBeige
    }

    Column {
        x: 24
        y: 48
        width: parent.width - 48
        spacing: 32

        SessionCountdownHeader {
            width: parent.width
            title: qsTr("starting in")
            remainingText: playback.remainingText
            onBack: screen.back()
            onNext: screen.controller.next()
        }

        RoundedContainer {
            width: parent.width
            implicitHeight: phaseColumn.implicitHeight + 48
            tappable: false

            Column {
                id: phaseColumn

                x: 24
                y: 24
                width: parent.width - 48
                spacing: 8

                SoftShadowText {
                    objectName: "sessionPhaseNumber"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Phase %1 / %2").arg(screen.sessionState.currentBlock).arg(screen.sessionState.totalBlocks).toUpperCase()
                    font: Theme.labelSmall
                    color: Theme.textColor
                }

                ScreenText {
                    objectName: "sessionPhaseName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: TextHelpers.toTitleCase(screen.sessionState.blockName)
                    font: Theme.headlineSmall
                    color: Theme.tavoNavy
                }
            }
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
