import QtQuick
import MovementHealth

// The keyboard focus mark: a ring in the primary colour around its parent while `shown` (the
// parent has the active focus). It scrolls the nearest list it lies in so that the focused
// element is on screen. Screen readers follow the focus themselves: the ring is hidden from them.
Rectangle {
    id: ring

    property Item target: parent
    property bool shown: ring.target !== null && ring.target.activeFocus
    // Outside the element's edge, apart from any border the element draws itself.
    property real gap: 3
    // Another colour where the primary one would not stand out, as on a header of that colour.
    property color ringColor: Theme.primary

    // The view offset along one axis that shows [start, start + size) with a margin.
    function offsetShowing(start: real, size: real, offset: real, viewSize: real, contentSize: real): real {
        if (start < offset)
            return Math.max(0, start - 16);
        if (start + size > offset + viewSize)
            return Math.max(0, Math.min(contentSize - viewSize, start + size - viewSize + 16));
        return offset;
    }

    function scrollIntoView() {
        for (let p = ring.target.parent; p; p = p.parent) {
            if (!(p instanceof Flickable))
                continue;
            const at = ring.target.mapToItem(p.contentItem, 0, 0);
            if (p.contentHeight > p.height)
                p.contentY = ring.offsetShowing(at.y, ring.target.height, p.contentY, p.height, p.contentHeight);
            if (p.contentWidth > p.width)
                p.contentX = ring.offsetShowing(at.x, ring.target.width, p.contentX, p.width, p.contentWidth);
        }
    }

    anchors.fill: parent
    anchors.margins: -ring.gap
    z: 100
    color: "transparent"
    border.width: 2
    border.color: ring.ringColor
    visible: ring.shown
    Accessible.ignored: true
    onShownChanged: {
        if (ring.shown)
            ring.scrollIntoView();
    }
}
