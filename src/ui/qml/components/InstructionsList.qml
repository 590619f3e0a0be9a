import QtQuick
import MovementHealth

// A vertical timeline with one entry per text: an outlined dot in a white circle at the left,
// the dots joined by a thin line. Without texts it says that there are none.
Column {
    id: timeline

    property var items: []
    property color color: Theme.tavoNavy

    ScreenText {
        objectName: "noInstructions"
        width: parent.width
        visible: timeline.items.length === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No written instructions for this exercise. The timer waits until you tap the clock.")
        font: Theme.bodyMedium
        color: Theme.textColor
    }

    Repeater {
        // Each entry carries what it draws, so that it needs nothing from outside.
        model: timeline.items.map((text, i) => ({
                        "text": text,
                        "color": timeline.color,
                        "last": i === timeline.items.length - 1
                    }))

        Item {
            id: entry

            required property var modelData

            width: parent ? parent.width : 300
            height: Math.max(label.implicitHeight, dot.height) + (entry.modelData.last ? 0 : 20)

            Rectangle {
                x: dot.x + dot.width / 2
                y: dot.y + dot.height / 2
                width: 1
                height: entry.height
                visible: !entry.modelData.last
                color: Theme.withAlpha(Theme.tavoBlack, 0.5)
            }

            ShadowBox {
                id: dot

                width: 24
                height: 24
                radius: width / 2
                color: "white"
                shadow: Theme.dotShadow

                Rectangle {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    radius: width / 2
                    color: "white"
                    border.width: 2
                    border.color: entry.modelData.color
                }
            }

            ScreenText {
                id: label

                x: dot.width + 16
                y: Math.max(0, (dot.height - Math.min(implicitHeight, metrics.height)) / 2)
                width: entry.width - x
                wrapMode: Text.WordWrap
                text: entry.modelData.text
                font: Theme.bodyMedium
                color: Theme.textColor

                FontMetrics {
                    id: metrics

                    font: Theme.bodyMedium
                }
            }
        }
    }
}
