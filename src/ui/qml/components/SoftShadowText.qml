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
    // The Gaussian of TavoShadow, as CastShadow maps it.
    readonly property int kernel: Math.floor(Math.floor(softShadow.blur * 4 + 1) / 2)

    // Drawn once for each text: a live effect blurred it again for every frame of the window.
    TextShadow {
        x: label.softShadow.x - label.kernel
        y: label.softShadow.y - label.kernel
        z: -1
        width: label.width + 2 * label.kernel
        height: label.height + 2 * label.kernel
        visible: !Theme.hideDropShadow
        text: label.text
        font: label.font
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        wrap: label.wrapMode !== Text.NoWrap
        color: label.softShadow.color
        kernelRadius: label.kernel
        deviation: (label.softShadow.blur * 2 + 1) / 3.3333
    }

    // The shadow effect drew the text once more over its shadow, below the text itself.
    Text {
        anchors.fill: parent
        z: -1
        visible: !Theme.hideDropShadow
        Accessible.ignored: true
        text: label.text
        font: label.font
        color: label.color
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        wrapMode: label.wrapMode
    }
}
