import QtQuick
import MovementHealth

// The session builder's questions: one tile per question, opened one at a time and each only
// once the question above it has an answer, and "BUILD SESSION" once enough answers are picked.
TavoScaffold {
    id: builder

    // The workoutQuestion list of the builder's holder.
    property var questions: []
    property BuildrSessionInputController controller: null
    // A new value starts the tile list afresh, every tile closed.
    property int rebuildCounter: 0
    readonly property bool canBuild: valid.value === true
    // On a short screen the title and the panel move up, to leave the questions more room.
    readonly property real rise: builder.height < 670 ? 40 : 0

    function buildSession() {
        builder.rebuildCounter += 1;
        builder.controller.buildSession();
        navigator.push(builder, "buildr-session-loading", {});
    }

    backgroundColor: Theme.sessionLight
    panelTop: 200 - builder.rise
    contentTop: 72

    ValidWorkoutBuildrWatch {
        id: valid
    }

    Navigator {
        id: navigator
    }

    header: Item {
        height: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    dockedButton: FilledButton {
        objectName: "buildSessionButton"
        text: qsTr("BUILD SESSION")
        color: Theme.session
        enabled: builder.canBuild
        onClicked: builder.buildSession()
    }

    SoftShadowText {
        id: title

        y: 56 - builder.rise
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Session Builder")
        font: Theme.headlineLarge
        color: Theme.session
    }

    // One list per value of the counter: a new one has every tile closed.
    Repeater {
        model: [builder.rebuildCounter]

        ExpandedTileList {
            required property int modelData

            objectName: "list-questions-" + modelData
            // The list and its tiles are made from components that read the builder's questions.
            // qmllint disable unqualified
            y: 136 - builder.rise
            width: parent ? parent.width : 0
            height: parent ? parent.height - y - 98 : 0
            itemCount: builder.questions.length
            maxOpened: 1
            itemBuilder: SessionQuestionTile {
                id: questionTile

                required property int index

                question: builder.questions[questionTile.index]
                enabled: SessionBuilderRules.canOpen(builder.questions, questionTile.index)
                onToggleAnswer: (answerId, multipleChoice) => builder.controller.toggleAnswer(questionTile.question.id, answerId, multipleChoice)
                onOpened: builder.controller.openQuestion(questionTile.question.id)
            }
            // qmllint enable unqualified
        }
    }
}
