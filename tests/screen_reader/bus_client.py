"""What a screen reader sees of the module over the accessibility bus, and its actions."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SHOWING = Atspi.StateType.SHOWING
CHECKED = Atspi.StateType.CHECKED


# The names the tests use for the roles they meet. Newer at-spi2-core names some roles
# differently ("button" for a push button), so roles are read as numbers and named here.
ROLE_NAMES = {
    Atspi.Role.APPLICATION: "application",
    Atspi.Role.FRAME: "frame",
    Atspi.Role.DIALOG: "dialog",
    Atspi.Role.LABEL: "label",
    Atspi.Role.HEADING: "heading",
    Atspi.Role.PUSH_BUTTON: "push button",
    Atspi.Role.TOGGLE_BUTTON: "toggle button",
    Atspi.Role.RADIO_BUTTON: "radio button",
    Atspi.Role.CHECK_BOX: "check box",
    Atspi.Role.SLIDER: "slider",
    Atspi.Role.LINK: "link",
    Atspi.Role.MENU_ITEM: "menu item",
    Atspi.Role.LIST_ITEM: "list item",
}


class Node:
    def __init__(self, acc):
        self.acc = acc
        role = acc.get_role()
        self.role = ROLE_NAMES.get(role) or acc.get_role_name()
        self.name = acc.get_name() or ""
        self.states = acc.get_state_set()

    def has(self, state):
        return self.states.contains(state)

    @property
    def showing(self):
        return self.has(SHOWING)

    def __repr__(self):
        return f"{self.role} {self.name!r}"


class Module:
    """The module's application on the bus, found by its program name."""

    def __init__(self, program="movement-health", timeout=20):
        self.program = program
        self.app, self.frame = until(self._find_window, timeout,
                                     f"{program} with its window on the accessibility bus")

    def _find_window(self):
        """The program's application and its showing window. A program whose windows come and
        go joins the bus anew each time, and until the desktop drops the old entry it lists that
        one too, answering for a window that has gone or not at all: the newest entry that
        answers for a showing window is the one."""
        desktop = Atspi.get_desktop(0)
        for i in reversed(range(desktop.get_child_count())):
            app = desktop.get_child_at_index(i)
            try:
                if app is None or app.get_name() != self.program:
                    continue
                frame = app.get_child_at_index(0)
                if frame is not None and Node(frame).showing:
                    frame.get_extents(0)
                    return app, frame
            except gi.repository.GLib.Error:
                continue
        return None

    def window(self):
        """The extents of the application's window, in screen coordinates."""
        return self.frame.get_extents(0)

    def nodes(self):
        """Every node under the application, in reading order."""
        out = []

        def walk(acc):
            try:
                node = Node(acc)
                count = acc.get_child_count()
            except gi.repository.GLib.Error:
                return  # gone while being read
            out.append(node)
            for i in range(count):
                child = acc.get_child_at_index(i)
                if child is not None:
                    walk(child)

        walk(self.app)
        return out

    def shown(self):
        return [n for n in self.nodes() if n.showing]

    def texts(self):
        return [n.name for n in self.shown() if n.role in ("label", "heading") and n.name]

    def find(self, role, name, timeout=10):
        """The showing node of that role and name (a callable name is a test of it)."""
        matches = name if callable(name) else (lambda n: n == name)
        return until(
            lambda: next((n for n in self.shown() if n.role == role and matches(n.name)), None),
            timeout,
            f"a showing {role} {name if not callable(name) else ''}",
            lambda: [repr(n) for n in self.shown()],
        )

    def wait_text(self, text, timeout=10):
        return until(lambda: text in self.texts() or None, timeout, f"the text {text!r}",
                     lambda: self.texts())

    def focused(self):
        """The focused node: the innermost one, as the panes that hold it say they are too."""
        held = [n for n in self.nodes() if n.has(Atspi.StateType.FOCUSED)]
        return held[-1] if held else None


def actions(node):
    action = node.acc.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def act(node, name="Press"):
    action = node.acc.get_action_iface()
    names = actions(node)
    assert name in names, f"{node!r} has no {name} action, only {names}"
    assert action.do_action(names.index(name)), f"{name} on {node!r} was refused"


def until(probe, timeout, what, describe=None):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            seen = f"; showing: {describe()}" if describe else ""
            raise AssertionError(f"no {what} within {timeout} s{seen}")
        time.sleep(0.1)
