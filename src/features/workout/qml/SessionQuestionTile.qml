import QtQuick
import MovementHealth

// One question of the session builder as a tile: its icon, short title and chosen answers, a
// badge once answered, and when open the prompt above the answer buttons.
ExpandedTile {
    id: tile

    required property workoutQuestion question

    signal toggleAnswer(real answerId, bool multipleChoice)
    signal opened

    objectName: "question-" + tile.question.id
    // The header reads the chosen answers after the question's type.
    accessibleName: tile.question.answersSelected === "" ? qsTranslate("BuildrSessionInputController", tile.question.type) : qsTr("%1: %2").arg(qsTranslate("BuildrSessionInputController", tile.question.type)).arg(tile.question.answersSelected)
    onToggled: {
        if (tile.isExpanded)
            tile.opened();
    }

    title: Row {
        spacing: 12
        height: Math.max(26, typeText.implicitHeight, selectedText.implicitHeight)

        TintedIcon {
            width: 26
            height: 26
            source: "qrc:/" + tile.question.icon
            color: Theme.iconsColor
        }

        ScreenText {
            id: typeText

            width: (parent.width - 26 - 2 * parent.spacing) * 3 / 5
            // The type is also the question's key: it is translated only where it is shown.
            text: qsTranslate("BuildrSessionInputController", tile.question.type)
            font: Theme.titleLarge
            color: Theme.tavoNavy
            elide: Text.ElideRight
        }

        ScreenText {
            id: selectedText

            objectName: "questionAnswersSelected"
            width: (parent.width - 26 - 2 * parent.spacing) * 2 / 5
            text: tile.question.answersSelected
            font: Theme.bodyMedium
            color: Theme.textColor
            wrapMode: Text.WordWrap
            // While open, the buttons below show every pick: one line keeps them from moving
            // under the finger as picks are added.
            maximumLineCount: tile.isExpanded ? 1 : 4
            elide: Text.ElideRight
        }
    }

    trailing: IconStatus {
        objectName: "questionAnswered"
        size: 25
        visible: tile.question.answersSelected !== ""
    }

    content: Column {
        spacing: 16

        Rectangle {
            width: parent.width
            height: 0.5
            color: Theme.tavoBlack
        }

        ScreenText {
            objectName: "questionPrompt"
            width: parent.width
            text: tile.question.question
            font: Theme.bodyMedium
            color: Theme.textColor
            wrapMode: Text.WordWrap
        }

        Flow {
            id: answers

            readonly property size buttonSize: SessionBuilderRules.answerButtonSize(tile.question.type)

            width: parent.width
            spacing: 8

            Repeater {
                model: tile.question.answers
                onItemAdded: (index, item) => {
                    item.width = Qt.binding(() => Math.min(answers.buttonSize.width, answers.width));
                    item.height = Qt.binding(() => answers.buttonSize.height);
                    item.tap.connect(() => tile.toggleAnswer(tile.question.answers[index].id, tile.question.multipleChoice));
                }

                CustomRectableButton {
                    required property questionAnswer modelData

                    objectName: "answer-" + modelData.questionId + "-" + modelData.id
                    text: modelData.description
                    selected: modelData.selected
                }
            }
        }
    }
}
