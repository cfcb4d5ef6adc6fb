"""The real window put out of sight and back, under a bare X server and under a window manager,
where it is handed back to the root window. Runs in the build folder."""

import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import real_window


class Sight(unittest.TestCase):
    def start(self, command, **options):
        return real_window.start(self, command, **options)

    def open_window(self, window_manager):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = real_window.display(self, "1280x1100x24") | {"SDL_AUDIODRIVER": "dummy"}
        if window_manager:
            self.start(window_manager, env=self.environment, stderr=subprocess.DEVNULL)
        self.game = self.start(
            ["./plovix", "--verbose", "--data-dir", self.folder],
            env=self.environment,
            stderr=self.enterContext(open(self.folder / "log", "w")),
        )
        self.until("first frame")
        found = self.xdotool("search", "--sync", "--name", "^Plovix$")
        self.window = found.split()[0]

    def log(self):
        return (self.folder / "log").read_text()

    def until(self, line, count=1):
        """Waits for the game to log a line so many times: a deadline only guards a hang."""
        deadline = time.monotonic() + 60
        while self.log().count(line) < count:
            self.assertIsNone(self.game.poll(), self.log())
            self.assertLess(time.monotonic(), deadline, self.log())
            time.sleep(0.1)

    def xdotool(self, *words):
        return subprocess.run(
            ["xdotool", *words], env=self.environment, check=True, capture_output=True, text=True
        ).stdout

    def test_a_window_out_of_sight_waits_until_it_is_back(self):
        for window_manager in [None, ["matchbox-window-manager", "-use_titlebar", "no"]]:
            with self.subTest(window_manager=window_manager):
                self.open_window(window_manager)
                for times in (1, 2):
                    self.xdotool("windowunmap", self.window)
                    self.until("the window is out of sight: the game waits", times)
                    self.xdotool("windowmap", self.window)
                    self.until("the window is back in sight", times)
                self.game.terminate()
                self.assertEqual(self.game.wait(30), 0, self.log())


unittest.main()
