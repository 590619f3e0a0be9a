import QtQuick
import QtQuick.Templates as T
import MovementHealth

// Moves through the page stack from anywhere inside a page, by route name: back one page, or
// out of the module from its only page.
QtObject {
    // The page stack that shows item, or null.
    function stackOf(item: Item): T.StackView {
        for (let p = item; p; p = p.parent) {
            if (p instanceof T.StackView)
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

    // Opens the route's page over the current one.
    function push(item: Item, routeName: string, properties: var) {
        const stack = stackOf(item);
        if (stack)
            stack.push(Routes.page(routeName), Routes.properties(routeName, properties ?? {}));
    }

    // Puts the route's page in place of the current one.
    function replace(item: Item, routeName: string, properties: var) {
        const stack = stackOf(item);
        if (stack)
            stack.replace(stack.currentItem, Routes.page(routeName), Routes.properties(routeName, properties ?? {}));
    }

    // Back to the nearest page of that route; false when there is none on the stack.
    function popTo(item: Item, routeName: string): bool {
        const stack = stackOf(item);
        const target = stack ? stack.find(page => page.routeName === routeName) : null;
        if (!target)
            return false;
        stack.pop(target);
        return true;
    }

    // Back to the page under the nearest page of that route; one page back when there is none
    // of that route or nothing under it.
    function popPast(item: Item, routeName: string) {
        const stack = stackOf(item);
        let below = null;
        stack?.find((page, index) => {
                if (page.routeName !== routeName)
                    return false;
                below = index > 0 ? stack.get(index - 1) : null;
                return true;
            });
        if (below)
            stack.pop(below);
        else
            back(item);
    }

    // Starts the stack over on the route's page.
    function replaceAll(item: Item, routeName: string, properties: var) {
        const stack = stackOf(item);
        if (stack)
            stack.replace(null, Routes.page(routeName), Routes.properties(routeName, properties ?? {}));
    }
}
