import QtQuick
import MovementHealth

// The session builder with its first question open, or with every question answered and the
// last one open.
Item {
    id: gallery

    // "open" or "answered".
    property string mode: "open"
    readonly property BuildrSessionInputController controller: input.controller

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

    BuildrSessionInputWatch {
        id: input
    }

    Loader {
        id: builder

        anchors.fill: parent
        source: Routes.page("workout")
    }

    // The tiles arrive with the questions: answer and open once they are there.
    Timer {
        id: arrange

        interval: 100
        repeat: true
        running: true
        onTriggered: {
            const first = gallery.findNamed(builder.item, "question-0");
            if (!first)
                return;
            arrange.stop();
            if (gallery.mode === "answered") {
                gallery.controller.toggleAnswer(0, 1, false);
                gallery.controller.toggleAnswer(1, 2, true);
                gallery.controller.toggleAnswer(1, 4, true);
                gallery.controller.toggleAnswer(2, 1, false);
                gallery.controller.toggleAnswer(3, 1, false);
                openLast.start();
            } else {
                first.handleTap();
            }
        }
    }

    Timer {
        id: openLast

        interval: 100
        onTriggered: gallery.findNamed(builder.item, "question-3").handleTap()
    }
}
