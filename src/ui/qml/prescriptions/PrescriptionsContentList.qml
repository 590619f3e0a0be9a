import QtQuick
import MovementHealth

// The prescriptions page with its list: the heading, then one section per body segment with a
// row of exercise tiles that scrolls sideways. The tiles are numbered across the segments, in
// the order of the playlist; a tap opens that exercise at its number.
TavoScaffold {
    id: list

    // The bodySegmentExercise list of the prescriptions holder.
    property var segments: []
    readonly property var firstNumbers: PlaylistNumbers.firstNumbers(list.segments)

    function open(number: int, exercise: prescribedExercise) {
        navigator.push(list, "prescription", {
                "exerciseId": exercise.id,
                "index": number
            });
    }

    backgroundColor: Theme.prescriptionsLight
    panelTop: 220
    contentTop: 72

    header: Item {
        height: 72

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Navigator {
        id: navigator
    }

    Flickable {
        objectName: "prescriptionsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width
            bottomPadding: 32
            spacing: 8

            // Below the back button, and the subtitle above the panel's edge.
            Item {
                width: 1
                height: 24
            }

            SoftShadowText {
                x: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Prescriptions")
                font: Theme.headlineLarge
                color: Theme.prescriptions
            }

            ScreenText {
                x: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Assessment-driven exercises curated for you. Try each one for a minute, or more!")
                font: Theme.bodyMedium
                color: Theme.textColor
            }

            Item {
                width: 1
                height: 24
            }

            PrescriptionsEmptyList {
                width: parent.width
                visible: list.segments.length === 0
            }

            Repeater {
                model: list.segments
                onItemAdded: (index, item) => {
                    const section = item as PrescriptionsSection;
                    section.firstNumber = Qt.binding(() => list.firstNumbers[index] ?? 0);
                    section.opened.connect(list.open);
                }

                PrescriptionsSection {
                    required property bodySegmentExercise modelData

                    width: parent ? parent.width : 0
                    segment: modelData
                }
            }
        }
    }
}
