import QtQuick
import MovementHealth

// The app bar's way out of the module: a white cross with 16 of space at its right.
Item {
    id: button

    implicitWidth: 48 + 16
    implicitHeight: 48
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")

    Rectangle {
        id: target

        objectName: "closeSdkButton"
        width: 48
        height: 48
        radius: 24
        color: "white"
        opacity: taps.pressed ? 0.2 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 120
            }
        }

        TapHandler {
            id: taps

            // Taken for itself: the content under the app bar gets no part of the tap.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: Module.exitSDK()
        }
    }

    KeyActivation {
        onActivated: Module.exitSDK()
    }

    // On the header's primary colour, as the cross is.
    FocusRing {
        radius: height / 2
        ringColor: "white"
    }

    TintedIcon {
        anchors.centerIn: target
        width: 20
        height: 20
        source: "qrc:/assets/icon_close.svg"
        color: "white"
    }
}
