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

    // The segments are made as they scroll into view, and each segment's tiles as they scroll
    // in sideways, so that a long list costs what is on screen.
    SteadyListView {
        id: segments

        objectName: "prescriptionsScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: 8
        rows: list.segments

        header: Column {
            width: ListView.view.width
            bottomPadding: 8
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

            // qmllint disable unqualified
            PrescriptionsEmptyList {
                width: parent.width
                visible: list.segments.length === 0
            }
            // qmllint enable unqualified
        }

        footer: Item {
            width: 1
            height: 32
        }

        // The sections read the list's ids from their own component.
        // qmllint disable unqualified
        delegate: PrescriptionsSection {
            required property bodySegmentExercise modelData
            required property int index

            width: segments.width
            segment: modelData
            firstNumber: list.firstNumbers[index] ?? 0
            onOpened: (number, exercise) => list.open(number, exercise)
        }
        // qmllint enable unqualified
    }
}
