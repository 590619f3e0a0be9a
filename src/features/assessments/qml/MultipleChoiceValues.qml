import QtQuick
import MovementHealth

// The multiple-choice answer: the assessment video, when there is one, over a grid of choices
// (two columns under a video, one without). A tap picks the choice and reports its value; a
// selectedAnswer marks its choice without a report.
Column {
    id: choices

    property string videoUrl: ""
    // The availableAssessmentValues of the assessment.
    property var values: []
    property string selectedAnswer: ""
    property var picked: InputControlValues.initialChoice(selectedAnswer)
    readonly property int columns: videoUrl !== "" ? 2 : 1
    readonly property real cellWidth: (width - (columns - 1) * 8) / columns

    signal changed(string value)

    function pick(value: string) {
        choices.picked = value;
        choices.changed(value);
    }

    objectName: "multipleChoiceValues"
    spacing: 16

    CachedVideoPlayerWidget {
        objectName: "multipleChoiceVideo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 250
        height: 235
        visible: choices.videoUrl !== ""
        url: choices.videoUrl
    }

    Grid {
        objectName: "multipleChoiceGrid"
        width: parent.width
        columns: choices.columns
        rowSpacing: 16
        columnSpacing: 8

        Repeater {
            // The values alone: a pick redraws the choices but does not make them again.
            model: choices.values
            onItemAdded: (index, item) => item.tap.connect(() => choices.pick(item.modelData.value))

            Item {
                id: choice

                required property availableAssessmentValue modelData
                // qmllint disable unqualified
                readonly property bool picked: InputControlValues.isChoicePicked(choice.modelData, choices.picked)

                // qmllint enable unqualified
                signal tap

                objectName: "multipleChoice"
                width: choices.cellWidth // qmllint disable unqualified
                height: 80
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.description
                Accessible.checked: choice.picked

                ShadowBox {
                    anchors.fill: parent
                    radius: Theme.smallRadius
                    color: Theme.tavoBeige
                    shadow: Theme.hideDropShadow ? null : ({
                            "color": "#33000000",
                            "x": 0,
                            "y": 1,
                            "blur": 2
                        })
                }

                Rectangle {
                    objectName: "multipleChoiceBorder"
                    anchors.fill: parent
                    radius: Theme.smallRadius
                    color: taps.pressed ? Theme.withAlpha(Theme.tavoBlack, 0.08) : "transparent"
                    border.width: 2
                    border.color: choice.picked ? Theme.assessments : Theme.tavoBeige
                }

                Text {
                    anchors.fill: parent
                    anchors.margins: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: choice.modelData.description
                    font: Theme.bodyLarge
                    color: Theme.tavoBlack
                }

                TapHandler {
                    id: taps

                    onTapped: choice.tap()
                }

                KeyActivation {
                    onActivated: choice.tap()
                }

                FocusRing {
                    radius: Theme.smallRadius + gap
                }
            }
        }
    }
}
