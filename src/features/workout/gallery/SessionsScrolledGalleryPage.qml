import QtQuick
import MovementHealth

// The pre-made sessions page scrolled to its end, where the category rows are.
Item {
    id: gallery

    // The first item named objectName under item, or null.
    function findNamed(item, objectName) {
        if (item.objectName === objectName)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = gallery.findNamed(item.children[i], objectName);
            if (found)
                return found;
        }
        return null;
    }

    Loader {
        id: sessions

        anchors.fill: parent
        source: Routes.page("minis")
    }

    Timer {
        interval: 1500
        running: true
        onTriggered: {
            const scroll = gallery.findNamed(sessions.item, "workoutPregeneratedScroll");
            // A list view learns its height as it makes the rows it scrolls to.
            for (let tries = 0; scroll && tries < 10; ++tries) {
                const end = scroll.originY + Math.max(0, scroll.contentHeight - scroll.height);
                if (scroll.contentY === end)
                    break;
                scroll.contentY = end;
            }
        }
    }
}
