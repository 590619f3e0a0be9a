import QtQuick

// A list view that keeps its place when its rows are replaced, as a reload does: a view given a
// new model goes back to its top, this one stays where the user left it. At its top it stays at
// its top, also when its header grows or shrinks, which a plain view lets push its content
// out of place.
ListView {
    id: view

    // What the view shows: a number of rows or a list of them, in place of model.
    property var rows: 0
    // Whether the user left the view at its top; a moving header or new rows do not change it.
    property bool atTop: true
    property bool replacing: false

    onContentYChanged: {
        if (!view.replacing)
            view.atTop = view.atYBeginning;
    }
    onOriginYChanged: {
        if (view.atTop)
            toTheTop.restart();
    }
    onRowsChanged: {
        const place = view.contentY;
        view.replacing = true;
        view.model = view.rows;
        view.replacing = false;
        if (view.atTop) {
            view.positionViewAtBeginning();
            return;
        }
        view.contentY = place;
        view.returnToBounds();
    }
    Component.onCompleted: view.model = view.rows

    // Once the view has settled: the origin also moves while the view goes to a row further
    // down, before it has left the top.
    Timer {
        id: toTheTop

        interval: 0
        onTriggered: {
            if (view.atTop)
                view.positionViewAtBeginning();
        }
    }
}
