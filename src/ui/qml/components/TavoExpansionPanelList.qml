import QtQuick
import MovementHealth

// A column of TavoExpansionPanelRadio panels of which one value is open at a time (none at
// first). Each change is reported through expansionCallback(index, isExpanded): on a press,
// first the panels that close, then the pressed one. Panels may be given directly or by a
// Repeater.
Column {
    id: panelList

    property color expandIconColor: Theme.tavoNavy
    // The panels in the order shown.
    property var panels: []
    readonly property TavoExpansionPanelListState selection: TavoExpansionPanelListState {
        onExpansionCallback: (index, isExpanded) => panelList.expansionCallback(index, isExpanded)
    }

    signal expansionCallback(int index, bool isExpanded)

    function isValueOpen(value: int): bool {
        return panelList.selection.openValue === value;
    }

    function isPanelOpen(index: int): bool {
        return index >= 0 && index < panelList.panels.length && panelList.isValueOpen(panelList.panels[index].value);
    }

    function press(index: int) {
        panelList.selection.press(index, panelList.panels.map(p => p.value));
    }

    function collectPanels() {
        const found = [];
        for (let i = 0; i < panelList.children.length; ++i) {
            const child = panelList.children[i];
            if (child instanceof TavoExpansionPanelRadio)
                found.push(child);
        }
        found.forEach((p, i) => {
                p.expansionList = panelList;
                p.panelIndex = i;
            });
        panelList.panels = found;
    }

    width: parent ? parent.width : 300
    onChildrenChanged: panelList.collectPanels()
    Component.onCompleted: panelList.collectPanels()
}
