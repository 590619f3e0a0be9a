import QtQuick
import MovementHealth

// The drop-down answer: one panel per available value, at most one open. Opening a panel picks
// its value and reports it; closing one reports nothing, and the pick stays.
TavoExpansionPanelList {
    id: dropDown

    // The availableAssessmentValues of the assessment.
    property var values: []
    property string picked: ""

    signal changed(string value)

    objectName: "dropDownValues"
    expandIconColor: Theme.assessments
    onExpansionCallback: (index, isExpanded) => {
        if (!isExpanded)
            return;
        const answer = InputControlValues.dropDownAnswer(dropDown.values, dropDown.panels[index].value);
        if (answer === null)
            return;
        dropDown.picked = answer;
        dropDown.changed(answer);
    }

    Repeater {
        model: dropDown.values

        TavoExpansionPanelRadio {
            id: panel

            required property availableAssessmentValue modelData

            objectName: "dropDownPanel"
            value: Number(panel.modelData.id)
            // The picked value's panel opens and closes by its icon only.
            canTapOnHeader: panel.modelData.value !== dropDown.picked // qmllint disable unqualified
            backgroundColor: Theme.assessmentsLight
            accessibleName: panel.modelData.description
            elevation: Theme.hideDropShadow ? 0 : 3
            // The panel hands its header and body no data of their own: they read the delegate's.
            // qmllint disable unqualified
            header: Text {
                objectName: "dropDownDescription"
                leftPadding: 16
                rightPadding: 8
                topPadding: 12
                bottomPadding: 12
                text: panel.modelData.description
                font: Theme.titleMedium
                color: Theme.tavoNavy
                wrapMode: Text.WordWrap
            }
            body: Item {
                implicitHeight: band.height

                Rectangle {
                    id: band

                    width: parent.width
                    height: 220
                    color: "white"
                    radius: Theme.smallRadius

                    // Square top corners: the band hangs under the header.
                    Rectangle {
                        width: parent.width
                        height: parent.radius
                        color: "white"
                    }

                    CachedImage {
                        objectName: "dropDownImage"
                        anchors.fill: parent
                        anchors.margins: 12
                        url: panel.modelData.assessmentValueImage
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
