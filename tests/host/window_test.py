"""The real game in a real window under Xvfb, played with the mouse. Runs in the build folder."""

import os
import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

# The game's window opens at 768x1024 in the middle of this screen.
SCREEN_WIDTH, SCREEN_HEIGHT = 1000, 1200
LEFT, TOP = 116, 88
PANEL = (0xFF, 0xF6, 0xE5)
BUTTON = (0x12, 0xA5, 0x94)


class Window(unittest.TestCase):
    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        screen = f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"
        server = self.start(
            ["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-fbdir", self.folder],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        self.environment = os.environ | {
            "DISPLAY": ":" + server.stdout.readline().strip(),
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.folder / "sound"),
            # The graphics driver keeps memory for good.
            "ASAN_OPTIONS": "detect_leaks=0",
        }
        self.game = self.start(
            ["./plovix", "--verbose", "--data-dir", self.folder],
            env=self.environment,
            stderr=self.enterContext(open(self.folder / "log", "w")),
        )

    def log(self):
        return (self.folder / "log").read_text()

    def until(self, done, click=None):
        """Waits for something, clicking a point of the game again and again if one is given."""
        deadline = time.monotonic() + 90
        while not done():
            self.assertIsNone(self.game.poll(), self.log())
            self.assertLess(time.monotonic(), deadline, self.log())
            if click:
                self.click(*click)
            time.sleep(0.7 if click else 0.1)

    def click(self, x, y):
        mouse = ["mousemove", str(LEFT + x), str(TOP + 1023 - y), "click", "1"]
        subprocess.run(["xdotool", *mouse], env=self.environment, check=True)

    def colours(self, *points):
        """The colours of these points of the game on the screen."""
        shot = (self.folder / "Xvfb_screen0").read_bytes()
        pixels = len(shot) - 4 * SCREEN_WIDTH * SCREEN_HEIGHT
        places = (pixels + 4 * ((TOP + 1023 - y) * SCREEN_WIDTH + LEFT + x) for x, y in points)
        return [tuple(shot[at : at + 3][::-1]) for at in places]

    def shows(self, colour, *points):
        """Whether a screenshot has this colour at all these points of the game."""
        return all(found == colour for found in self.colours(*points))

    def loudness(self):
        """The peak of the last second that the mixer has put out."""
        sound = self.folder / "sound"
        samples = sound.read_bytes() if sound.exists() else b""
        second = samples[: len(samples) // 4 * 4][-4 * 44100 :]
        return max((abs(sample) for (sample,) in struct.iter_unpack("<h", second)), default=0)

    def balance(self):
        with closing(sqlite3.connect(self.folder / "settings.db")) as store:
            return store.execute("SELECT value FROM settings WHERE key = 'Plovix'").fetchone()[0]

    def test_from_the_splash_screen_into_level_1(self):
        self.until(lambda: "first frame" in self.log())
        # Where OpenGL would only be emulated, SDL draws in software into a plain window.
        road = "software renderer into a plain window" if not Path("/dev/dri").exists() else ""
        self.assertRegex(self.log(), f"drawing with the [^\n]*{road}[^\n]*, since ")
        self.until(lambda: self.loudness() > 1000)
        self.until(lambda: "OpenURL" in self.log(), click=(286, 90))
        self.click(90, 90)
        self.until(lambda: self.loudness() == 0)

        self.until(lambda: "hideBannerAd" in self.log(), click=(678, 90))
        # The store asks first, and then the game shows that it is waiting, each under one dimmer.
        self.until(lambda: "ShowLoadingScreen" in self.log(), click=(190, 626))
        self.until(lambda: self.shows(BUTTON, (234, 385)) and self.shows(PANEL, (110, 520)))
        dimmed = self.colours((384, 174))
        self.until(lambda: self.shows(PANEL, (234, 385), (110, 520)), click=(234, 385))
        self.assertEqual(self.colours((384, 174)), dimmed)
        self.until(lambda: "DismissLoadingScreen" in self.log())
        self.until(lambda: self.balance() == 200)
        self.click(384, 174)

        self.until(lambda: "loadAdmobFullScreen" in self.log(), click=(384, 330))
        self.until(lambda: self.shows(PANEL, (110, 520), (660, 520)), click=(384, 600))
        self.until(lambda: self.balance() == 150, click=(284, 441))
        self.until(lambda: self.log().count("hideNativeBannerAd") == 3)
        # The left part of each of the 84 tiles. Continue is pressed in a gap between them.
        tiles = [(50 + 100 * column, 940 - 80 * row) for column in range(7) for row in range(12)]
        self.until(lambda: self.shows(PANEL, *tiles), click=(430, 284))
        self.assertEqual(self.loudness(), 0)

        self.game.terminate()
        self.assertEqual(self.game.wait(30), 0, self.log())


unittest.main()
