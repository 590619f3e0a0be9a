import QtQuick
import MovementHealth

// A white circle holding a tinted SVG icon. A tap emits tap(). With doubleTappable, a double tap
// emits doubleTap(), and a single tap is only reported once the double-tap interval has passed
// without a second tap. Otherwise a double tap counts as one tap: the second tap is ignored.
Item {
    id: button

    property url assetPath
    property bool hideDropShadow: Theme.hideDropShadow
    property color foregroundColor: Theme.defaultIconColor
    property bool doubleTappable: false
    property real padding: 8
    property real size: 35

    // The platform's double-click interval.
    readonly property var styleHints: Qt.styleHints

    signal tap
    signal doubleTap

    // A key press is a tap; two within the double-tap interval are a double tap.
    function keyPressed() {
        if (!button.doubleTappable) {
            button.tap();
        } else if (singleTapDelay.running) {
            singleTapDelay.stop();
            button.doubleTap();
        } else {
            singleTapDelay.restart();
        }
    }

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button

    ShadowBox {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        shadow: button.hideDropShadow ? null : Theme.lightShadow
    }

    // The touch highlight, inside the circle.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "black"
        opacity: taps.pressed ? 0.1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 120
            }
        }
    }

    TintedIcon {
        anchors.fill: parent
        anchors.margins: button.padding
        source: button.assetPath
        color: button.foregroundColor
    }

    TapHandler {
        id: taps

        // The button takes the press for itself, so that a tap on it never also reaches what
        // lies under it, such as a list scrolling beneath a header.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onSingleTapped: {
            if (button.doubleTappable)
                singleTapDelay.restart();
            else
                button.tap();
        }
        onDoubleTapped: {
            if (!button.doubleTappable)
                return;
            singleTapDelay.stop();
            button.doubleTap();
        }
    }

    KeyActivation {
        onActivated: button.keyPressed()
    }

    FocusRing {
        radius: width / 2
    }

    Timer {
        id: singleTapDelay

        interval: button.styleHints.mouseDoubleClickInterval
        onTriggered: button.tap()
    }
}
