import QtQuick
import MovementHealth
import QtQuick.Templates as T

// The root of the module. A new starting page from the host starts a new page stack; other
// changes restyle the pages already open.
Item {
    id: root

    objectName: "moduleApp"
    property string stackKey: ""
    readonly property appConfiguration configuration: Module.app
    readonly property alias stack: stack

    // The platform's back: the topmost open sheet or dialog first, then the page's own back when it
    // has one, else one page, then out of the module from its only page.
    function back() {
        if (OverlayStack.backTopmost())
            return;
        // A page whose own back button does more than go back has ownBack and takes
        // backRequested().
        const page = stack.currentItem;
        if (page && Reflect.get(page, "ownBack") === true)
            Reflect.get(page, "backRequested").call(page);
        else if (stack.depth > 1)
            stack.pop();
        else
            Module.exitSDK();
    }

    function startOver() {
        const app = configuration;
        if (app.key === stackKey)
            return;
        stackKey = app.key;
        stack.clear(T.StackView.Immediate);
        stack.push(Routes.page(app.initialRoute), Routes.properties(app.initialRoute, app.initialRouteProperties), T.StackView.Immediate);
    }

    component Slide: Transition {
        id: slide

        property real startX: 0
        property real endX: 0

        XAnimator {
            from: slide.startX
            to: slide.endX
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    Component.onCompleted: startOver()
    onConfigurationChanged: startOver()

    // Only the part of the pages that the topmost sheet leaves uncovered is drawn: with a
    // software renderer, a page drawn in full under a sheet that plays a clip costs more than the
    // clip. The pages keep their size.
    Item {
        objectName: "pagesArea"
        readonly property real coveredFrom: OverlayStack.topmost ? OverlayStack.topmost.coversFrom : Infinity // qmllint disable type

        width: parent.width
        height: Math.min(parent.height, Math.max(0, coveredFrom))
        clip: height < root.height
        // While covered, the pages stand still behind the sheet: drawn once into a texture, they
        // are not drawn again for every frame of a clip the sheet plays.
        layer.enabled: clip

        // The stack of the templates, not of a style: the first page shows without the style's
        // libraries, which load with the first page that has a control of theirs.
        T.StackView {
            id: stack

            readonly property real side: mirrored ? -1 : 1

            width: root.width
            height: root.height
            // A screen reader announces the page that has come to the top.
            onBusyChanged: {
                if (!stack.busy && stack.currentItem)
                    ScreenReader.enter(stack.currentItem);
            }
            // A new page slides in from the trailing side, a popped one slides back out to it.
            pushEnter: Slide {
                startX: stack.side * stack.width
            }
            pushExit: Slide {
                endX: -stack.side * stack.width
            }
            popEnter: Slide {
                startX: -stack.side * stack.width
            }
            popExit: Slide {
                endX: stack.side * stack.width
            }
            replaceEnter: Slide {
                startX: stack.side * stack.width
            }
            replaceExit: Slide {
                endX: -stack.side * stack.width
            }
        }
    }
}
