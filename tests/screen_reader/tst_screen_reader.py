"""The module as a screen reader drives it: from outside the process, over the accessibility bus
of a session of its own, by the bus's actions only, against the demo backend.

Usage: tst_screen_reader.py BUILD_DIR (under dbus-run-session, on a display)."""

import os
import re
import signal
import subprocess
import sys
import time
import unittest

from bus_client import CHECKED, Module, act, actions, until

BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Demo:
    """The demo backend and the desktop shell on one starting page, with readers on."""

    def __init__(self, start):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_QUICK_BACKEND="software")
        self.process = subprocess.Popen(
            [os.path.join(SOURCE, "demo", "run-demo"), BUILD, "--start", start],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
        self.module = Module()
        # The window takes the keyboard as a window manager would give it to a new window.
        title = until(lambda: self.module.app.get_child_at_index(0).get_name(), 5, "the window")
        subprocess.run(["xdotool", "search", "--sync", "--name", f"^{re.escape(title)}$",
                        "windowfocus", "--sync"], check=True, timeout=10,
                       stdout=subprocess.DEVNULL)

    def close(self):
        # The script, the backend and the shell: the group the script leads.
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.communicate()


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The bus readers talk on; the session bus of this test starts its registry.
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)

    @classmethod
    def tearDownClass(cls):
        cls.bus.terminate()
        cls.bus.wait()

    def start(self, page):
        demo = Demo(page)
        self.addCleanup(demo.close)
        return demo.module

    def assertFocusIn(self, m, role, name=None):
        focused = until(lambda: (f := m.focused()) and f.role == role and
                        (name is None or f.name == name) and f, 5,
                        f"the focus on a {role} {name or ''}", lambda: repr(m.focused()))
        return focused

    def test_an_assessment_from_the_list_to_complete(self):
        m = self.start("assessments")
        m.wait_text("0/9 complete")
        card = m.find("push button", "Deep Squat")
        # A reader that sends its press twice opens the assessment once: one Back returns.
        act(card)
        act(card)
        m.find("dialog", "Deep Squat")
        act(m.find("push button", "Close"))
        act(m.find("push button", "Back"))
        m.wait_text("0/9 complete")
        act(m.find("push button", "Deep Squat"))

        # The information sheet opens by itself, named, with the focus on its first control.
        m.find("dialog", "Deep Squat")
        self.assertFocusIn(m, "push button", "Close")
        # What lies under the sheet is off the tree until it closes.
        shown = [n.name for n in m.shown()]
        self.assertNotIn("Hips level with the knees", shown)
        self.assertNotIn("Back", shown)
        act(m.find("push button", "Close"))
        until(lambda: not any(n.role == "dialog" for n in m.shown()), 5, "the sheet closed")
        self.assertFocusIn(m, "radio button")

        m.wait_text("How deep can you squat?")
        m.wait_text("Watch the clip, squat once, then tap the result that matches yours.")
        self.assertNotIn("Confirm", [n.name for n in m.shown()])
        act(m.find("radio button", "Hips level with the knees"))
        until(lambda: m.find("radio button", "Hips level with the knees").has(CHECKED), 5,
              "the answer checked")
        checked = [n.name for n in m.shown() if n.role == "radio button" and n.has(CHECKED)]
        self.assertEqual(checked, ["Hips level with the knees"])

        act(m.find("push button", "Confirm"))
        m.find("dialog", "Complete")
        self.assertFocusIn(m, "push button", "Continue")
        m.find("heading", "Complete")
        act(m.find("push button", "See All Assessments"))

        # Back on the list, once: the double press opened one page.
        m.wait_text("1/9 complete")
        self.assertTrue(m.find("push button", lambda n: n.startswith("Deep Squat")))

    def test_a_slider_answer_set_by_the_reader(self):
        m = self.start("assessments")
        act(m.find("push button", "Single-Leg Balance"))
        m.find("dialog", "Single-Leg Balance")
        act(m.find("push button", "Close"))
        slider = m.find("slider", "Single-Leg Balance")
        value = slider.acc.get_value_iface()
        self.assertEqual((value.get_minimum_value(), value.get_maximum_value(),
                          value.get_minimum_increment(), value.get_current_value()),
                         (1, 5, 1, 1))
        self.assertEqual(slider.acc.get_description(), "Less than 5 seconds")
        self.assertNotIn("Confirm Side", [n.name for n in m.shown()])

        # A value set over the bus is an answer, as a drag is.
        self.assertTrue(value.set_current_value(3))
        m.find("push button", "Confirm Side")
        until(lambda: m.find("slider", "Single-Leg Balance").acc.get_description() ==
              "10 to 20 seconds", 5, "the step's text")

    def test_a_prescription_played_by_the_reader(self):
        m = self.start("directory")
        # The worst squat flags the knees, which gets the user a prescription.
        act(m.find("push button", "Assessments"))
        act(m.find("push button", "Deep Squat"))
        # The sheet's Close, not the module's own, which shows until the page is up.
        m.find("dialog", "Deep Squat")
        act(m.find("push button", "Close"))
        act(m.find("radio button", "Hips stay above the knees"))
        act(m.find("push button", "Confirm"))
        act(m.find("push button", "See All Assessments"))
        m.wait_text("1/9 complete")
        act(m.find("push button", "Back"))
        act(m.find("push button", "Prescriptions"))

        m.wait_text("KNEES")
        act(m.find("push button", "Split Squat Isometric"))
        m.wait_text("PRESCRIPTION", timeout=15)
        m.wait_text("Split Squat Isometric")

        def countdown():
            shown = [t for t in m.texts() if re.fullmatch(r"\d+:\d\d", t)]
            return shown[0] if len(shown) == 1 else None

        # The count-down's text is read as it runs, and stands still once paused.
        first = until(countdown, 5, "one count-down", lambda: m.texts())
        until(lambda: countdown() not in (None, first), 5, "the count-down running",
              lambda: m.texts())
        act(m.find("push button", "Pause"))
        m.find("push button", "Play")
        paused = countdown()
        time.sleep(1.5)
        self.assertEqual(countdown(), paused)

        act(m.find("push button", "Next"))
        m.find("dialog", "Split Squat Isometric")
        m.wait_text("NEXT PRESCRIPTION")

    def test_building_a_session_and_playing_it(self):
        m = self.start("workout")
        m.find("label", "Session Builder")
        build = m.find("push button", "BUILD SESSION")
        self.assertEqual(build.acc.get_description(), "Unavailable")
        # Closed, a question's answers are not on screen.
        self.assertNotIn("10 min", [n.name for n in m.shown()])

        answers = [("Time", "Select the length of your session:", "20 min"),
                   ("Equipment", "Select the equipment available to you.", "Resistance Band"),
                   ("Body Area", "Choose what area to work on this session:", "Upper Body"),
                   ("Focus", "Choose the focus of this session:", "Strength")]
        for question, prompt, answer in answers:
            with self.subTest(question=question):
                act(m.find("push button", question))
                m.wait_text(prompt)
                act(m.find("check box", answer))
                until(lambda: m.find("check box", answer).has(CHECKED), 5, f"{answer} checked")
                # The header reads the answer.
                m.find("push button", f"{question}: {answer}")

        act(m.find("push button", "BUILD SESSION"))
        m.wait_text("Upper Body Strength", timeout=15)
        m.find("push button", "Information about Thoracic Rotation")
        act(m.find("push button", "Get Started"))

        m.wait_text("GET READY", timeout=15)
        m.wait_text("Thoracic Rotation")
        countdown = [t for t in m.texts() if re.fullmatch(r"\d+:\d\d", t)]
        self.assertEqual(len(countdown), 1, m.texts())
        act(m.find("push button", "Next"))
        m.find("push button", "Pause", timeout=15)
        self.assertTrue(m.find("label", "Thoracic Rotation"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
