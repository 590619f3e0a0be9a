import QtQuick
import MovementHealth

// The pre-made sessions to pick from under "Your Sessions": the grid of every template when the
// host configured no categories, else the recommended ones and one row per matched category;
// a line of text when there is nothing at all.
StackScaffold {
    id: content

    required property workoutPregeneratedState sessionsState

    signal picked(real workoutTemplateId)

    backgroundColor: Theme.sessionLight

    Flickable {
        id: scroll

        objectName: "workoutPregeneratedScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Under another page the column lays out nothing, as its rows are hidden, which drops
        // the view to the top: the place the user scrolled to is taken up again on return.
        property real returnY: -1

        onVisibleChanged: {
            if (!scroll.visible)
                scroll.returnY = scroll.contentY;
        }
        onMovementStarted: scroll.returnY = -1
        onContentHeightChanged: {
            if (scroll.visible && scroll.returnY >= 0 && scroll.contentHeight - scroll.height >= scroll.returnY) {
                scroll.contentY = scroll.returnY;
                scroll.returnY = -1;
            }
        }

        Column {
            id: column

            width: parent.width
            bottomPadding: 32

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

            Text {
                objectName: "workoutPregeneratedEmpty"
                x: 76
                width: parent.width - 2 * 76
                topPadding: 150 - 40
                visible: content.sessionsState.hasNoSessions
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("You don’t have any sessions yet!")
                font: Theme.titleLarge
                color: Theme.tavoNavy
            }

            Grid {
                id: grid

                objectName: "workoutPregeneratedGrid"
                x: 24
                width: parent.width - 48
                visible: content.sessionsState.showsAllWorkouts
                columns: 2
                columnSpacing: 8
                rowSpacing: 24

                Repeater {
                    model: grid.visible ? content.sessionsState.workouts : []
                    onItemAdded: (index, item) => (item as WorkoutItem).picked.connect(content.picked)

                    WorkoutItem {
                        required property workoutTemplate modelData

                        width: parent ? (parent.width - 8) / 2 : 0
                        workoutTemplate: modelData
                    }
                }
            }

            Column {
                objectName: "workoutPregeneratedRecommended"
                x: 24
                width: parent.width - 48
                spacing: 8
                visible: !content.sessionsState.hasNoSessions && !content.sessionsState.showsAllWorkouts

                Text {
                    width: parent.width
                    text: qsTr("Recommended for you")
                    font: Theme.titleLarge
                    color: Theme.tavoNavy
                }

                Repeater {
                    model: parent.visible ? content.sessionsState.recommendedWorkouts : []
                    onItemAdded: (index, item) => (item as WorkoutRecommendedItem).picked.connect(content.picked)

                    WorkoutRecommendedItem {
                        required property workoutTemplate modelData

                        width: parent ? parent.width : 0
                        workoutTemplate: modelData
                    }
                }

                Item {
                    width: 1
                    height: 16
                }

                Repeater {
                    model: parent.visible ? content.sessionsState.categoriesWithWorkouts : []
                    onItemAdded: (index, item) => (item as WorkoutCategoryRow).picked.connect(content.picked)

                    WorkoutCategoryRow {
                        required property workoutCategory modelData

                        width: parent ? parent.width : 0
                        category: modelData
                    }
                }
            }
        }
    }
}
