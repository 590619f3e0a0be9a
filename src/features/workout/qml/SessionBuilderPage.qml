import QtQuick
import MovementHealth

// The session builder: a skeleton while the questions load, the common error screen when they
// cannot be loaded, and then the four questions to answer. Questions of an earlier load are not
// shown again while they reload or after their reload failed: their answers are spent.
Item {
    id: page

    property string routeName: "workout"
    readonly property bool failed: input.hasError
    readonly property bool ready: input.hasValue && !input.hasError && !input.loading
    // The workoutQuestion list of the holder.
    readonly property var questions: input.value
    readonly property BuildrSessionInputController controller: input.controller

    BuildrSessionInputWatch {
        id: input
    }

    Loader {
        anchors.fill: parent
        active: !page.failed && !page.ready
        sourceComponent: SessionBuilderLoading {
        }
    }

    Loader {
        anchors.fill: parent
        active: page.failed
        sourceComponent: ErrorScreen {
        }
    }

    SessionBuilderInput {
        anchors.fill: parent
        visible: page.ready
        questions: page.questions
        controller: page.controller
    }
}
