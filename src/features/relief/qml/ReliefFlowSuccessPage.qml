import QtQuick
import MovementHealth

// The end of a relief programme: another round from the start, or out of the module.
ReliefMessage {
    id: page

    required property ReliefFlowController controller

    objectName: "reliefFlowSuccessPage"
    textAlignment: Text.AlignHCenter
    title: qsTr("Confirmation message")
    message: qsTr("Based on user responses and re-assessments, giving option to go through another circuit or leave for now.")

    FilledButton {
        objectName: "reliefTryAnotherMove"
        width: parent.width
        text: qsTr("Try another move").toUpperCase()
        onClicked: page.controller.tryAnotherMove()
    }

    TextButton {
        objectName: "reliefLeaveForNow"
        width: parent.width
        text: qsTr("leave for now").toUpperCase()
        onClicked: Module.exitSDK()
    }
}
