import QtQuick
import MovementHealth

// The score ring out of 100 over the flagged body segments. Expanding a long list of flags
// shrinks the heading away and the ring down, so that the list has room.
StackScaffold {
    id: screen

    required property healthScoreState healthScoreState
    property bool showAll: false
    readonly property int animationDuration: 500

    // The list was switched; the controller swaps its flags to match.
    signal setListRequested(bool showAll)

    function toggleList() {
        showAll = !showAll;
        setListRequested(showAll);
    }

    backgroundColor: Theme.withAlpha(Theme.tavoNavy, 0.1)
    // Hidden while the data reloads, which brings the short list back.
    onVisibleChanged: {
        if (!visible)
            showAll = false;
    }

    // The flags are made as they scroll into view, under everything above them.
    SteadyListView {
        objectName: "healthScoreScroll"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: 8
        rows: screen.healthScoreState.userBodyFlags

        // The header and the cards read the screen's ids from their own components.
        // qmllint disable unqualified
        header: Column {
            id: column

            x: 24
            width: ListView.view.width - 48
            bottomPadding: 8

            // Its content goes at once; the room it took shrinks away.
            Item {
                width: parent.width
                height: screen.showAll ? 0 : heading.implicitHeight
                clip: true

                Behavior on height  {
                    NumberAnimation {
                        duration: screen.animationDuration
                        easing.type: Easing.OutCubic
                    }
                }

                Column {
                    id: heading

                    objectName: "healthScoreHeading"
                    width: parent.width
                    visible: !screen.showAll
                    spacing: 8
                    bottomPadding: 16

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 16
                        source: "qrc:/assets/tavo_logo_small.png"
                        fillMode: Image.PreserveAspectFit
                        sourceSize.height: 16 * Screen.devicePixelRatio
                        smooth: true
                    }

                    SoftShadowText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Health Score")
                        font: Theme.headlineLarge
                        color: Theme.tavoNavy
                    }
                }
            }

            Item {
                objectName: "scoreCard"
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.showAll ? 200 : 275
                height: screen.showAll ? 180 : 235

                Behavior on width  {
                    NumberAnimation {
                        duration: screen.animationDuration
                        easing.type: Easing.OutCubic
                    }
                }

                Behavior on height  {
                    NumberAnimation {
                        duration: screen.animationDuration
                        easing.type: Easing.OutCubic
                    }
                }

                // Sized by the animated box; what it holds follows that size.
                RoundedContainer {
                    anchors.fill: parent
                    implicitWidth: 0
                    implicitHeight: 0
                    tappable: false

                    ScoreRing {
                        id: ring

                        objectName: "scoreRing"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: screen.showAll ? 16 : 24
                        width: screen.showAll ? 130 : 180
                        height: width
                        thickness: screen.showAll ? 24 : 36
                        value: screen.healthScoreState.shownScore

                        Behavior on y  {
                            NumberAnimation {
                                duration: screen.animationDuration
                                easing.type: Easing.OutCubic
                            }
                        }

                        Behavior on width  {
                            NumberAnimation {
                                duration: screen.animationDuration
                                easing.type: Easing.OutCubic
                            }
                        }

                        Behavior on thickness  {
                            NumberAnimation {
                                duration: screen.animationDuration
                                easing.type: Easing.OutCubic
                            }
                        }

                        SoftShadowText {
                            id: scoreText

                            readonly property font role: screen.showAll ? Theme.displaySmall : Theme.displayLarge
                            property real size: role.pixelSize

                            objectName: "scoreValue"
                            anchors.centerIn: parent
                            text: screen.healthScoreState.shownScore
                            font.family: role.family
                            font.weight: role.weight
                            font.pixelSize: size
                            color: Theme.tavoNavy

                            Behavior on size  {
                                NumberAnimation {
                                    duration: screen.animationDuration
                                    easing.type: Easing.OutCubic
                                }
                            }
                        }
                    }

                    ScreenText {
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        anchors.top: ring.bottom
                        text: qsTr("/100")
                        font: Theme.labelMedium
                        color: Theme.tavoNavy
                    }
                }
            }

            Item {
                width: 1
                height: screen.showAll ? 0 : 24

                Behavior on height  {
                    NumberAnimation {
                        duration: screen.animationDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }

            Item {
                width: parent.width
                height: Math.max(sectionTitle.implicitHeight, seeAll.height)

                ScreenText {
                    id: sectionTitle

                    anchors.left: parent.left
                    anchors.right: seeAll.visible ? seeAll.left : parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Body Segments")
                    font: Theme.headlineSmall
                    color: Theme.tavoNavy
                    elide: Text.ElideRight
                }

                TextButton {
                    id: seeAll

                    objectName: "seeAllButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 95
                    height: 40
                    visible: screen.healthScoreState.hasMoreFlags
                    color: Theme.tavoNavy
                    font: Theme.labelMedium
                    text: screen.showAll ? qsTr("SEE LESS") : qsTr("SEE ALL")
                    onClicked: screen.toggleList()

                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 4

                            ScreenText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: seeAll.text
                                font: seeAll.font
                                color: Theme.tavoNavy
                            }

                            TintedIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                source: screen.showAll ? "qrc:/assets/icon_arrow_up.svg" : "qrc:/assets/icon_arrow_down.svg"
                                color: Theme.iconsColor
                            }
                        }
                    }
                }
            }
        }

        footer: Item {
            width: 1
            height: 24
        }

        delegate: BodyFlagCard {
            required property userBodyFlag modelData
            required property int index

            objectName: "bodyFlagCard"
            x: 24
            width: ListView.view.width - 48
            label: modelData.label
            statusColor: modelData.statusColor
            color: index % 2 === 0 ? Theme.tavoBeige : "white"
        }
        // qmllint enable unqualified
    }
}
