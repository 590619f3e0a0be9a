import QtQuick
import QtQuick.Controls
import MovementHealth

// The information sheet of an assessment: its video and its cues, rising from the bottom of the
// screen. It closes by a tap above it, a drag down on its handle, the module's back or, when the
// host asks for it, its round close button.
ModulePopup {
    id: sheet

    // The assessment as its holders give it.
    required property assessment assessment
    readonly property bool tall: sheet.height >= 670

    function show() {
        sheet.open();
    }

    objectName: "assessmentInfoSheet"

    title: sheet.assessment.label
    x: 0
    y: 0
    width: parent ? parent.width : 375
    height: parent ? parent.height : 812
    modal: true
    focus: true
    // Escape is the module's back, which closes the topmost popup.
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null
    // Below the rounded corners, as it slides.
    coversFrom: sheet.y + panel.y + slide.y + Theme.mediumRadius

    // The dim shows above the sheet only: below, the sheet hides it.
    Overlay.modal: Item {
        Rectangle {
            width: parent.width
            height: Math.min(parent.height, sheet.coversFrom) // qmllint disable unqualified
            color: "#8A000000"
        }
    }

    enter: Transition {
        NumberAnimation {
            target: slide
            property: "y"
            from: panel.height
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            target: slide
            property: "y"
            from: 0
            to: panel.height
            duration: 200
            easing.type: Easing.InCubic
        }
    }

    // A tap above the sheet closes it; keyboards and screen readers have the close button.
    MouseArea {
        objectName: "assessmentInfoScrim"
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: sheet.close()
    }

    Item {
        id: panel

        anchors.bottom: parent.bottom
        width: parent.width
        height: column.height
        transform: Translate {
            id: slide
        }

        // Taller than the sheet by its radius, so that only the top corners show rounded; it
        // takes the taps that miss the sheet's controls.
        Item {
            anchors.fill: parent
            clip: true

            // Rounded corners over a square body, which needs no blending.
            Rectangle {
                width: parent.width
                height: 2 * radius
                radius: Theme.mediumRadius
                color: "white"
            }

            Rectangle {
                y: Theme.mediumRadius
                width: parent.width
                height: Math.max(0, parent.height - y)
                color: "white"
            }

            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }
        }

        Column {
            id: column

            width: parent.width

            // The handle: a drag down closes the sheet, and so does its press by keyboard or
            // screen reader, also when the theme hides the close button.
            Item {
                width: parent.width
                height: 24
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")

                Rectangle {
                    anchors.centerIn: parent
                    width: 48
                    height: 4
                    radius: 2
                    color: "#D6D6D6"
                }

                KeyActivation {
                    onActivated: sheet.close()
                }

                FocusRing {}

                DragHandler {
                    target: null
                    xAxis.enabled: false
                    onActiveChanged: {
                        if (!active && centroid.position.y - centroid.pressPosition.y > 48)
                            sheet.close();
                    }
                }
            }

            CachedVideoPlayer {
                objectName: "assessmentInfoVideo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: sheet.tall ? 300 : 200
                height: width
                url: sheet.assessment.assessmentVideo
                // Only while the sheet shows: its player goes with it.
                active: sheet.visible
            }

            Flickable {
                x: 24
                width: parent.width - 48
                height: sheet.tall ? 250 : 200
                contentWidth: width
                contentHeight: cues.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                InstructionsList {
                    id: cues

                    objectName: "assessmentInfoCues"
                    width: parent.width
                    topPadding: 16
                    items: sheet.assessment.cues
                    color: Theme.assessments
                }
            }

            PoweredByBottom {
                width: parent.width
                color: "white"
            }
        }

        RoundedSvgButton {
            objectName: "assessmentInfoClose"
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: -height / 2
            visible: Theme.showAssessmentPreviewCloseIcon
            assetPath: "qrc:/assets/icon_close.svg"
            foregroundColor: Theme.iconsColor
            Accessible.name: qsTr("Close")
            onTap: sheet.close()
        }
    }
}
