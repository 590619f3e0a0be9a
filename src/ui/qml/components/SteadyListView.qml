import QtQuick

// A list view that keeps its place when its rows are replaced, as a reload does: a view given a
// new model goes back to its top, this one stays where the user left it.
ListView {
    id: view

    // What the view shows: a number of rows or a list of them, in place of model.
    property var rows: 0

    // At the top, the new rows start at the top too, under a header that may have grown with them.
    onRowsChanged: {
        const atTop = view.atYBeginning;
        const place = view.contentY;
        view.model = view.rows;
        if (atTop)
            return;
        view.contentY = place;
        view.returnToBounds();
    }
    Component.onCompleted: view.model = view.rows
}
