import QtQuick

// A list view that keeps its place when its rows are replaced, as a reload does: a view given a
// new model goes back to its top, this one stays where the user left it. At its top it stays at
// its top, also when its header grows or shrinks, which a plain view lets push its content
// out of place.
ListView {
    id: view

    // What the view shows: a number of rows or a list of them, in place of model.
    property var rows: 0
    // Whether the view was at its top once it last came to rest: read when the header or the
    // rows change, after the view has already moved its content for them.
    property bool atTop: true

    onContentYChanged: settled.restart()
    onRowsChanged: {
        const place = view.contentY;
        view.model = view.rows;
        if (view.atTop) {
            view.positionViewAtBeginning();
            return;
        }
        view.contentY = place;
        view.returnToBounds();
    }
    Component.onCompleted: view.model = view.rows

    Timer {
        id: settled

        interval: 0
        onTriggered: view.atTop = view.atYBeginning
    }

    Timer {
        id: toTheTop

        interval: 0
        onTriggered: view.positionViewAtBeginning()
    }

    Connections {
        function onHeightChanged() {
            if (view.atTop)
                toTheTop.restart();
        }

        target: view.headerItem
    }
}
