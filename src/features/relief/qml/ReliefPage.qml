import QtQuick
import MovementHealth

// The welcome of a relief programme. "GET STARTED" opens the flow, which is where the user left
// it when they come back.
ReliefMessage {
    id: page

    property string routeName: "relief"
    required property real reliefId

    objectName: "reliefPage"
    title: qsTr("Welcome message")
    message: qsTr("A bit of context to let them know what they're in for.")

    Navigator {
        id: navigator
    }

    FilledButton {
        objectName: "reliefGetStarted"
        width: parent.width
        text: qsTr("GET STARTED")
        onClicked: navigator.push(page, "relief-flow", {
                "reliefId": page.reliefId
            })
    }
}
