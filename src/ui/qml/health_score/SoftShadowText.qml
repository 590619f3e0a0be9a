import QtQuick
import MovementHealth

// A text with the soft shadow of headings (1 down, blur 2), none when the host hides shadows.
ScreenText {
    id: label

    readonly property var softShadow: ({
            "color": "#29000000",
            "x": 0,
            "y": 1,
            "blur": 2
        })

    // The effect draws a hidden copy with its shadow underneath the text itself.
    Text {
        id: shape

        anchors.fill: parent
        visible: false
        text: label.text
        font: label.font
        color: label.color
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        wrapMode: label.wrapMode
    }

    TavoShadow {
        anchors.fill: shape
        z: -1
        source: shape
        shadow: label.softShadow
        visible: !Theme.hideDropShadow
    }
}
