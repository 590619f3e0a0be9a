import QtQuick
import QtQuick.Controls
import MovementHealth

// A one-handle slider between min and max whose handle starts at values[0]. Each position the
// user drags it to is reported through dragging(value), and so is a value a screen reader sets.
Slider {
    id: slider

    property var values: []
    property real min: 0
    property real max: 1
    // What the value means, when the number alone does not say it; read out with the slider.
    property string valueText
    // The range as Qt Quick's screen reader support reads it from a slider.
    readonly property real minimumValue: slider.from
    readonly property real maximumValue: slider.to
    // The last value reported, to tell a value set from outside from one the binding gives.
    property real reported: NaN
    readonly property color activeColor: slider.enabled ? Theme.sliderInputColor : "#B5B5B5"
    readonly property color inactiveColor: slider.enabled ? Theme.sliderInputBackgroundColor : "#E5E5E5"
    readonly property color handleColor: slider.enabled ? Theme.sliderInputIconColor : "#B5B5B5"

    signal dragging(real value)

    from: min
    to: max
    // The arrow keys move the handle a twentieth of the range unless steps are given.
    stepSize: (max - min) / 20
    value: values.length > 0 ? values[0] : min
    implicitWidth: 300
    implicitHeight: 48
    padding: 0
    leftPadding: 4
    rightPadding: 4
    Accessible.description: slider.valueText
    onMoved: slider.report()
    // A reader's set value arrives as a bare value change, after which no binding holds it.
    onValueChanged: setValue.restart()

    function report() {
        slider.reported = slider.value;
        slider.dragging(slider.value);
    }

    function takeSetValue() {
        const given = slider.values.length > 0 ? slider.values[0] : slider.min;
        if (slider.value !== slider.reported && slider.value !== given)
            slider.report();
    }

    // After the change's own turn, when a drag or a key has said moved() if it was theirs.
    Timer {
        id: setValue

        interval: 0
        onTriggered: slider.takeSetValue()
    }

    background: Item {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 24

        FocusRing {
            target: slider
            shown: slider.visualFocus
            radius: height / 2
        }

        ShadowBox {
            anchors.fill: parent
            radius: height / 2
            color: slider.inactiveColor
            shadow: Theme.raisedShadow
        }

        // The part before the handle.
        Rectangle {
            objectName: "sliderActiveTrack"
            width: Math.max(height, slider.handle.x + slider.handle.width / 2 - slider.leftPadding)
            height: parent.height
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: slider.enabled ? slider.inactiveColor : slider.activeColor
                }

                GradientStop {
                    position: 1
                    color: slider.activeColor
                }
            }
        }
    }

    handle: Item {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: 40
        height: 40

        ShadowBox {
            anchors.fill: parent
            radius: width / 2
            color: slider.handleColor
            shadow: Theme.raisedShadow
        }

        Row {
            anchors.centerIn: parent
            scale: 0.7

            Chevron {
                width: 20
                height: 24
                rotation: 180
                lineWidth: 3
                color: "white"
            }

            Chevron {
                width: 20
                height: 24
                lineWidth: 3
                color: "white"
            }
        }
    }
}
