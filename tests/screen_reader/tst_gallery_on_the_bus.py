"""Every screen of the gallery as a screen reader finds it over the accessibility bus: each text
and control it can reach has a name, and nothing it counts as showing is drawn nowhere (no size,
or out of the window).

Usage: tst_gallery_on_the_bus.py BUILD_DIR (under dbus-run-session, on a display)."""

import os
import subprocess
import sys
import time
import unittest

from bus_client import Module

BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None

# What a reader reads or presses: each needs a name.
NAMED_ROLES = {"label", "heading", "push button", "radio button", "check box", "slider",
               "toggle button", "dialog", "link", "menu item", "list item"}


def problems_of(module):
    """What is wrong on the screen on show, one line per node."""
    window = module.window()
    found = []
    # Panes and fillers only hold the rest: a reader has nothing of theirs to read or press.
    for node in (n for n in module.shown() if n.role in NAMED_ROLES):
        if not node.name.strip():
            found.append(f"an unnamed {node.role}")
        box = node.acc.get_extents(0)
        inside = (box.x < window.x + window.width and box.x + box.width > window.x and
                  box.y < window.y + window.height and box.y + box.height > window.y)
        if box.width <= 0 or box.height <= 0 or not inside:
            found.append(f"{node!r} showing at {box.width}x{box.height}+{box.x - window.x}"
                         f"+{box.y - window.y}")
    return found


class GalleryOnTheBusTest(unittest.TestCase):
    def test_every_screen_names_what_it_shows_and_shows_only_what_is_drawn(self):
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(bus.wait)
        self.addCleanup(bus.terminate)
        time.sleep(0.3)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_QUICK_BACKEND="software")
        # The gallery holds each screen until a line on this pipe says it has been read.
        held, release = os.pipe()
        gallery = subprocess.Popen(
            [os.path.join(BUILD, "tools", "gallery", "movement-health-gallery"), "--hold-fd",
             str(held)], env=env, pass_fds=[held], stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True)
        os.close(held)
        self.addCleanup(gallery.kill)
        self.addCleanup(os.close, release)

        screens = 0
        wrong = {}
        for line in iter(gallery.stdout.readline, ""):
            if not line.startswith("shown "):
                continue
            screens += 1
            screen = line.split(" ", 1)[1].strip()
            # A new window each screen: its application joins the bus anew.
            found = problems_of(Module(timeout=10))
            if found:
                wrong[screen] = found
            os.write(release, b"\n")
        self.assertEqual(gallery.wait(timeout=30), 0)
        self.assertGreater(screens, 0)
        self.assertEqual(wrong, {}, "\n".join(f"{s}: {', '.join(p)}" for s, p in wrong.items()))


if __name__ == "__main__":
    unittest.main(verbosity=2)
