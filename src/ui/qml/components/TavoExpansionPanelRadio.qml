import QtQuick
import MovementHealth

// One panel of a TavoExpansionPanelList: a card with the header and the body that fades and
// grows in under it while the panel is open. Both are components; a header or body that declares
// `property bool isExpanded` is kept told whether the panel is open.
Item {
    id: panel

    property int value
    property Component header
    property Component body
    property bool canTapOnHeader: false
    // What a screen reader calls the panel's control: its header, or without a tappable header
    // the mark that opens it.
    property string accessibleName
    property color backgroundColor: "white"
    property real elevation: 2
    // Set by the list.
    property TavoExpansionPanelList expansionList: null
    property int panelIndex: -1
    readonly property bool isExpanded: panel.expansionList !== null && panel.expansionList.isValueOpen(panel.value)
    readonly property real topGap: panel.expansionList !== null && panel.panelIndex > 0 && (panel.isExpanded || panel.expansionList.isPanelOpen(panel.panelIndex - 1)) ? 16 : 0

    width: parent ? parent.width : 300
    implicitHeight: card.y + card.height

    ShadowBox {
        id: card

        y: panel.topGap
        width: panel.width
        height: headerRow.height + bodyClip.height
        radius: Theme.smallRadius
        color: panel.backgroundColor
        shadow: panel.elevation > 0 ? ({
                "color": "#33000000",
                "x": 0,
                "y": panel.elevation / 2,
                "blur": panel.elevation * 1.5
            }) : null

        Behavior on y  {
            NumberAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
        }

        Item {
            id: headerRow

            objectName: "panelHeader"
            width: parent.width
            // The open panel is the chosen one.
            Accessible.role: Accessible.RadioButton
            Accessible.name: panel.accessibleName
            Accessible.checked: panel.isExpanded
            height: Math.max(48, headerLoader.height, expandIcon.height)

            Loader {
                id: headerLoader

                anchors.left: parent.left
                anchors.right: expandIcon.left
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: panel.header
                onLoaded: panel.tell(headerLoader.item)
            }

            TavoExpandIcon {
                id: expandIcon

                objectName: "panelExpandIcon"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                isExpanded: panel.isExpanded
                color: panel.expansionList ? panel.expansionList.expandIconColor : Theme.tavoNavy

                Accessible.role: Accessible.Button
                Accessible.description: panel.accessibleName
                Accessible.ignored: panel.canTapOnHeader

                // Without a tappable header the icon is the panel's control.
                TapHandler {
                    enabled: !panel.canTapOnHeader
                    onTapped: panel.press()
                }

                KeyActivation {
                    enabled: !panel.canTapOnHeader
                    onActivated: panel.press()
                }

                FocusRing {
                    radius: Theme.smallRadius
                }
            }

            TapHandler {
                enabled: panel.canTapOnHeader
                onTapped: panel.press()
            }

            KeyActivation {
                enabled: panel.canTapOnHeader
                onActivated: panel.press()
            }

            FocusRing {
                radius: Theme.smallRadius
            }
        }

        Item {
            id: bodyClip

            y: headerRow.height
            width: parent.width
            height: panel.isExpanded ? bodyLoader.height : 0
            clip: true
            // Closed, its content is neither drawn nor read nor reached with Tab.
            visible: height > 0

            Behavior on height  {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
            }

            Loader {
                id: bodyLoader

                objectName: "panelBody"
                width: parent.width
                sourceComponent: panel.body
                onLoaded: panel.tell(bodyLoader.item)
                opacity: 0
            }
        }
    }

    // Closing fades over the first 60 % of the time, opening over the last 60 %.
    states: State {
        name: "open"
        when: panel.isExpanded

        PropertyChanges {
            bodyLoader.opacity: 1
        }
    }

    transitions: [
        Transition {
            to: "open"

            SequentialAnimation {
                PauseAnimation {
                    duration: 80
                }

                NumberAnimation {
                    target: bodyLoader
                    property: "opacity"
                    duration: 120
                }
            }
        },
        Transition {
            from: "open"

            NumberAnimation {
                target: bodyLoader
                property: "opacity"
                duration: 120
            }
        }
    ]

    function tell(item: Item) {
        if (item && "isExpanded" in item)
            item.isExpanded = Qt.binding(() => panel.isExpanded);
    }

    function press() {
        if (panel.expansionList)
            panel.expansionList.press(panel.panelIndex);
    }
}
