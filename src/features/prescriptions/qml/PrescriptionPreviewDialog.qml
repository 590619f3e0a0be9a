import QtQuick
import QtQuick.Controls
import MovementHealth

// The full-screen preview of the next exercise of the playlist: a five-second count-down, then
// the next exercise opens in place of the page under it. While it counts, the clip it shows is
// fetched into the file cache, so that the next page plays it from the local file. The back
// arrow (and the module's back) closes it on the finished exercise; the next arrow opens the
// next exercise at once.
ModulePopup {
    id: dialog

    // The page content the preview is shown over; it is replaced by the next exercise.
    required property Item owner
    property real nextIndex: 0
    property prescribedExercise nextExercise
    // Set while the next page opens. The clip's cache lookup is made afresh first, so that the
    // next page finds the file fetched meanwhile.
    property bool leaving: false

    function show(index: real, exercise: prescribedExercise) {
        dialog.nextIndex = index;
        dialog.nextExercise = exercise;
        dialog.leaving = false;
        body.setSource(Qt.resolvedUrl("PrescriptionPreviewContent.qml"), {
                "exercise": exercise
            });
        dialog.open();
    }

    function goToNext() {
        if (dialog.leaving)
            return;
        dialog.leaving = true;
        MediaCache.refreshLookup(dialog.nextExercise.exerciseVideo);
        body.source = "";
        dialog.close();
        navigator.replace(dialog.owner, "prescription", {
                "exerciseId": dialog.nextExercise.id,
                "index": dialog.nextIndex
            });
    }

    objectName: "prescriptionPreviewDialog"

    title: dialog.nextExercise.name
    x: 0
    y: 0
    width: parent ? parent.width : 375
    height: parent ? parent.height : 812
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    // Its count-down and clip go when it closes.
    onClosed: body.source = ""
    enter: null
    exit: null

    background: Rectangle {
        color: Theme.tavoBeige
    }

    Navigator {
        id: navigator
    }

    contentData: Loader {
        id: body

        width: dialog.availableWidth
        height: dialog.availableHeight
        onLoaded: {
            const content = body.item as PrescriptionPreviewContent;
            content.back.connect(dialog.close);
            content.next.connect(dialog.goToNext);
        }
    }
}
