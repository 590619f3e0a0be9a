import QtQuick
import QtQuick.Controls
import MovementHealth

// Moves through the page stack from anywhere inside a page: back one page, or out of the module
// from its only page.
QtObject {
    // The page stack that shows item, or null.
    function stackOf(item: Item): StackView {
        for (let p = item; p; p = p.parent) {
            if (p instanceof StackView)
                return p;
        }
        return null;
    }

    function canGoBack(item: Item): bool {
        const stack = stackOf(item);
        return stack !== null && stack.depth > 1;
    }

    function back(item: Item) {
        const stack = stackOf(item);
        if (stack && stack.depth > 1)
            stack.pop();
        else
            Module.exitSDK();
    }

    // Pushes the page file at url with its properties.
    function push(item: Item, url: url, properties: var) {
        const stack = stackOf(item);
        if (stack)
            stack.push(url, properties ?? {});
    }
}
