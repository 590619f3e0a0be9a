import QtQuick
import MovementHealth

// A scrolling list of ExpandedTile cards made by itemBuilder, one per index, each with a
// controller of the list; at most maxOpened of them stay open (opening one more closes the one
// opened last).
Flickable {
    id: tileList

    property int itemCount: 0
    property Component itemBuilder
    property int maxOpened: 1
    readonly property ExpandedTileListState listState: ExpandedTileListState {
        maxOpened: tileList.maxOpened
    }

    function attach(index: int, tile: ExpandedTile) {
        tile.controller = tileList.listState.controller(index);
        tile.toggled.connect(() => tileList.listState.tapped(index));
    }

    contentWidth: width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column

        width: tileList.width
        topPadding: 4
        bottomPadding: 4

        Repeater {
            model: tileList.itemCount
            delegate: tileList.itemBuilder
            onItemAdded: (index, item) => tileList.attach(index, item)
        }
    }
}
