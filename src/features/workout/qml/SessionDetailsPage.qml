import QtQuick
import MovementHealth

// The overview of the workout the loading page got: its area, name, length, exercise count,
// focus and equipment, its description and each block's exercises; "Get Started" opens the
// guided session.
StackScaffold {
    id: page

    property string routeName: "buildr-session-overview"
    readonly property workout loadedWorkout: workoutWatch.value
    readonly property workoutTemplateBody workoutBody: page.loadedWorkout.workoutTemplateBody
    readonly property int exerciseCount: count.value
    readonly property int moveCount: moves.value

    function getStarted() {
        Module.usage.incrementWorkoutsStarted();
        navigator.push(page, "workout-session-screen", {});
    }

    backgroundColor: Theme.sessionLight

    BuildrSessionLoadingWatch {
        id: workoutWatch
    }

    TotalWorkoutExercisesCountWatch {
        id: count
    }

    TotalWorkoutMovesCountWatch {
        id: moves
    }

    Navigator {
        id: navigator
    }

    dockedButton: FilledButton {
        objectName: "getStartedButton"
        text: qsTr("Get Started")
        color: Theme.session
        onClicked: page.getStarted()
    }

    // The blocks are made as they scroll into view, under the workout's facts.
    SteadyListView {
        objectName: "sessionDetailsScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: 12
        rows: page.workoutBody.workoutBlocks

        // The header and the blocks read the page's ids from their own components.
        // qmllint disable unqualified
        header: Column {
            x: 24
            width: ListView.view.width - 48
            spacing: 12
            bottomPadding: 12

            // Clear of the back button.
            Item {
                width: 1
                height: 36
            }

            SoftShadowText {
                objectName: "sessionDetailsArea"
                width: parent.width
                text: page.workoutBody.workoutAreaOfBody.toUpperCase()
                font: Theme.labelMedium
                color: Theme.tavoNavy
            }

            SoftShadowText {
                objectName: "sessionDetailsName"
                width: Math.min(parent.width, 315)
                text: TextHelpers.toTitleCase(page.workoutBody.workoutName)
                font: Theme.headlineMedium
                color: Theme.tavoNavy
                wrapMode: Text.WordWrap
            }

            Item {
                width: 1
                height: 8
            }

            Grid {
                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    // The four facts of the workout, two by two.
                    model: [{
                            "icon": "qrc:/assets/clock_icon.svg",
                            "text": qsTr("%1 minutes").arg(TextHelpers.wholeNumber(page.workoutBody.workoutDuration)),
                            "name": "sessionDetailsDuration"
                        }, {
                            "icon": "qrc:/assets/stat_icon.svg",
                            "text": page.moveCount === page.exerciseCount ? qsTr("%1 exercises").arg(page.exerciseCount) : qsTr("%1 exercises\n%2 moves").arg(page.exerciseCount).arg(TextHelpers.wholeNumber(page.moveCount)),
                            "name": "sessionDetailsCount"
                        }, {
                            "icon": "qrc:/assets/type_icon.svg",
                            "text": page.workoutBody.workoutModality,
                            "name": "sessionDetailsModality"
                        }, {
                            "icon": "qrc:/assets/weight_icon.svg",
                            "text": page.workoutBody.requiredEquipmentText,
                            "name": "sessionDetailsEquipment"
                        }]

                    RoundedContainer {
                        id: card

                        required property var modelData

                        width: parent ? (parent.width - 12) / 2 : 0
                        implicitHeight: label.implicitHeight + 24
                        borderRadius: Theme.smallRadius
                        tappable: false

                        IconLabel {
                            id: label

                            objectName: card.modelData.name
                            x: 12
                            y: 12
                            width: card.width - 24
                            source: card.modelData.icon
                            text: card.modelData.text
                        }
                    }
                }
            }

            ScreenText {
                objectName: "sessionDetailsDescription"
                width: parent.width
                topPadding: 8
                text: page.workoutBody.workoutDescription
                font: Theme.bodyMedium
                color: Theme.textColor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        delegate: WorkoutBlockSection {
            required property workoutBlock modelData

            x: 24
            width: ListView.view.width - 48
            block: modelData
            onInformation: exercise => videoDialog.showExercise(exercise)
        }

        // Room for the docked button.
        footer: Item {
            width: 1
            height: 12 + 64 + 50
        }
        // qmllint enable unqualified
    }

    ExerciseVideoDialog {
        id: videoDialog
    }
}
