import QtQuick
import MovementHealth

// The pre-made sessions to pick from under "Your Sessions": the grid of every template when the
// host configured no categories, else the recommended ones and one row per matched category;
// a line of text when there is nothing at all. The rows are made as they scroll into view, so
// that a long list costs what is on screen.
StackScaffold {
    id: pregenerated

    required property workoutPregeneratedState sessionsState

    signal picked(real workoutTemplateId)

    backgroundColor: Theme.sessionLight

    ListView {
        id: list

        // Read once: every read of a list property copies the whole list.
        readonly property var workouts: pregenerated.sessionsState.workouts
        readonly property var recommended: pregenerated.sessionsState.recommendedWorkouts
        readonly property var categories: pregenerated.sessionsState.categoriesWithWorkouts
        readonly property bool showsGrid: pregenerated.sessionsState.showsAllWorkouts
        readonly property bool showsSections: !pregenerated.sessionsState.hasNoSessions && !list.showsGrid

        objectName: "workoutPregeneratedScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: list.showsGrid ? Math.ceil(list.workouts.length / 2) : list.showsSections ? list.recommended.length + list.categories.length : 0

        // The header and the rows read the page's ids from their own components.
        // qmllint disable unqualified
        header: Column {
            width: ListView.view.width

            Item {
                width: 1
                height: 56
            }

            SoftShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Your Sessions")
                font: Theme.headlineLarge
                color: Theme.session
            }

            Item {
                width: 1
                height: 40
            }

            ScreenText {
                heading: true
                objectName: "workoutPregeneratedEmpty"
                x: 76
                width: parent.width - 2 * 76
                topPadding: 150 - 40
                visible: pregenerated.sessionsState.hasNoSessions
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("You don’t have any sessions yet!")
                font: Theme.titleLarge
                color: Theme.tavoNavy
            }

            ScreenText {
                heading: true
                objectName: "workoutPregeneratedRecommended"
                x: 24
                width: parent.width - 48
                bottomPadding: 8
                visible: list.showsSections
                text: qsTr("Recommended for you")
                font: Theme.titleLarge
                color: Theme.tavoNavy
            }
        }

        footer: Item {
            width: 1
            height: 32
        }

        // A row of the grid (two sessions), a recommended session, or a category's row, with
        // the space below it that the page's rhythm gives that kind of row.
        delegate: Item {
            id: row

            required property int index
            readonly property int recommendedIndex: list.showsGrid ? -1 : row.index < list.recommended.length ? row.index : -1
            readonly property bool last: row.index === list.count - 1
            readonly property real gap: {
                if (list.showsGrid)
                    return row.last ? 0 : 24;
                if (row.recommendedIndex < 0)
                    return row.last ? 0 : 8;
                return row.recommendedIndex === list.recommended.length - 1 ? 8 + 16 + (row.last ? 0 : 8) : 8;
            }

            x: 24
            width: list.width - 48
            height: shown.height + row.gap

            Loader {
                id: shown

                width: parent.width
                sourceComponent: list.showsGrid ? gridRow : row.recommendedIndex >= 0 ? recommendedRow : categoryRow
            }

            Component {
                id: gridRow

                Row {
                    objectName: "workoutPregeneratedGridRow"
                    spacing: 8

                    Repeater {
                        model: list.workouts.slice(2 * row.index, 2 * row.index + 2)
                        onItemAdded: (index, item) => (item as WorkoutItem).picked.connect(pregenerated.picked)

                        WorkoutItem {
                            required property workoutTemplate modelData

                            width: (row.width - 8) / 2
                            workoutTemplate: modelData
                        }
                    }
                }
            }

            Component {
                id: recommendedRow

                WorkoutRecommendedItem {
                    workoutTemplate: list.recommended[row.recommendedIndex]
                    onPicked: workoutTemplateId => pregenerated.picked(workoutTemplateId)
                }
            }

            Component {
                id: categoryRow

                WorkoutCategoryRow {
                    category: list.categories[row.index - list.recommended.length]
                    onPicked: workoutTemplateId => pregenerated.picked(workoutTemplateId)
                }
            }
        }
        // qmllint enable unqualified
    }
}
