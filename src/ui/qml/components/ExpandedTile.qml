import QtQuick
import MovementHealth

// An expandable card: a white header with the title and a trailing mark, and the content that
// opens under it. A tap, when enabled, toggles the controller, then emits toggled() and tap();
// a long press does nothing. The card follows its controller, wherever that is changed from.
Item {
    id: tile

    property Item title: null
    property Item trailing: null
    property Item content: null
    // What a screen reader calls the card's header, the control that opens and closes it.
    property string accessibleName
    property ExpandedTileController controller: ExpandedTileController {
    }
    readonly property bool isExpanded: tile.controller !== null && tile.controller.isExpanded

    signal toggled
    signal tap

    function handleTap() {
        if (!tile.enabled || tile.controller === null)
            return;
        tile.controller.toggle();
        tile.toggled();
        tile.tap();
    }

    width: parent ? parent.width : 375
    implicitHeight: card.height + 8

    ShadowBox {
        id: card

        x: 16
        y: 4
        width: tile.width - 32
        height: header.height + contentClip.height
        radius: Theme.mediumRadius
        color: "white"
        shadow: tile.isExpanded ? Theme.openTileShadow : Theme.cardShadow

        // Rounded at all four corners while closed, at the top only while open.
        Item {
            id: header

            objectName: "expandedTileHeader"
            width: parent.width
            Accessible.role: Accessible.Button
            Accessible.name: tile.accessibleName
            height: Math.max(titleSlot.height, trailingSlot.height) + 48
            clip: true

            Rectangle {
                width: parent.width
                height: parent.height + (tile.isExpanded ? radius : 0)
                radius: Theme.mediumRadius
                color: taps.pressed ? "#EEEEEE" : "white"
            }

            Item {
                id: titleSlot

                x: 24
                y: 24
                width: trailingSlot.x - 4 - x
                height: tile.title ? tile.title.height : 0
                children: tile.title ? [tile.title] : []
            }

            Item {
                id: trailingSlot

                x: header.width - 24 - 4 - width
                anchors.verticalCenter: parent.verticalCenter
                width: tile.trailing ? tile.trailing.width : 0
                height: tile.trailing ? tile.trailing.height : 0
                children: tile.trailing ? [tile.trailing] : []
            }

            TapHandler {
                id: taps

                enabled: tile.enabled
                onTapped: tile.handleTap()
            }

            KeyActivation {
                enabled: tile.enabled
                onActivated: tile.handleTap()
            }
        }

        // Outside the header, which clips.
        FocusRing {
            target: header
            anchors.fill: header
            radius: Theme.mediumRadius + gap
        }

        Item {
            id: contentClip

            y: header.height
            width: parent.width
            height: tile.isExpanded ? contentSlot.height + 24 : 0
            clip: true
            // Closed, its content is neither drawn nor read nor reached with Tab.
            visible: height > 0

            Behavior on height  {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1]
                }
            }

            Item {
                id: contentSlot

                x: 24
                width: parent.width - 48
                height: tile.content ? tile.content.height : 0
                children: tile.content ? [tile.content] : []
            }
        }
    }

    Binding {
        target: tile.title
        property: "width"
        value: titleSlot.width
        when: tile.title !== null
    }

    Binding {
        target: tile.content
        property: "width"
        value: contentSlot.width
        when: tile.content !== null
    }
}
