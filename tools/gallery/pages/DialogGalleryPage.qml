import QtQuick
import MovementHealth

// The leave question in its dialog, over a page.
StackScaffold {
    id: page

    backgroundColor: Theme.sessionLight

    ScreenText {
        x: 24
        y: 91
        text: "Full Body Reset"
        font: Theme.headlineLarge
        color: Theme.tavoNavy
    }

    TavoDialog {
        id: dialog

        title: "Leave without finishing?"

        AlertDialogView {
            message: "If you leave now, this session won't be saved."
            buttonColor: Theme.session
            onStay: dialog.finish(false)
            onLeave: dialog.finish(true)
        }
    }

    Component.onCompleted: dialog.show()
}
