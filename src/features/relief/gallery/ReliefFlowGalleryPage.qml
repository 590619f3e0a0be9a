import QtQuick
import MovementHealth

// The demo's relief programme as its flow page shows it, after the answers of steps went on
// one page at a time; without the information sheet, which would cover an assessment.
Item {
    id: gallery

    // The answers to send from each page before the one to show, in order.
    property var steps: []
    property int sent: 0
    readonly property bool arrived: gallery.sent >= gallery.steps.length && !flow.loading && flow.hasValue
    readonly property ReliefFlowController controller: flow.controller

    function goOn() {
        if (flow.loading || !flow.hasValue || gallery.sent >= gallery.steps.length)
            return;
        const answers = gallery.steps[gallery.sent];
        gallery.sent += 1;
        Qt.callLater(() => gallery.controller.fetchNextPage(answers));
    }

    ReliefFlowWatch {
        id: flow

        reliefId: Module.app.initialRouteId
        onChanged: gallery.goOn()
    }

    ReliefFlowPage {
        anchors.fill: parent
        reliefId: Module.app.initialRouteId
    }

    Timer {
        interval: 1200
        running: gallery.arrived
        onTriggered: OverlayStack.backTopmost()
    }
}
