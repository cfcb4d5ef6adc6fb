"""The real game in a real window under Xvfb, played with the mouse. Runs in the build folder."""

import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

import real_window

# The game's window opens at 768x1024 in the middle of this screen.
SCREEN_WIDTH, SCREEN_HEIGHT = 1000, 1200
LEFT, TOP = 116, 88
PANEL = (0xFF, 0xF6, 0xE5)
BUTTON = (0x12, 0xA5, 0x94)
# A colour that the game never shows.
COVER = (0xFF, 0x00, 0xFF)
# The shadow at the foot of each of the main menu's bottom buttons, which stands on y = 26. The
# sound button's turns grey with the sound off.
ROW_SHADOWS = {
    90: [(21, 74, 171), (44, 79, 87)],
    286: [(93, 51, 163)],
    482: [(178, 53, 36)],
    678: [(176, 108, 10)],
}


class Window(unittest.TestCase):
    def start(self, command, **options):
        return real_window.start(self, command, **options)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        screen = f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"
        self.environment = real_window.display(self, screen, "-fbdir", self.folder) | {
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.folder / "sound"),
        }
        self.game = self.start(
            ["./plovix", "--verbose", "--data-dir", self.folder],
            env=self.environment,
            stderr=self.enterContext(open(self.folder / "log", "w")),
        )

    def log(self):
        return (self.folder / "log").read_text()

    def until(self, done, screens=1):
        """Waits until `done` holds on this many different screens in a row. The game draws only
        after it has stepped, so each new screen comes at least one step after the one before."""
        deadline = time.monotonic() + 90
        seen = []
        while True:
            self.shot = (self.folder / "Xvfb_screen0").read_bytes()
            if not done():
                seen.clear()
            elif not seen or seen[-1] != self.shot:
                seen.append(self.shot)
            if len(seen) == screens:
                return
            self.assertIsNone(self.game.poll(), self.log())
            self.assertLess(time.monotonic(), deadline, self.log())
            time.sleep(0.05)

    def click(self, x, y):
        mouse = ["mousemove", str(LEFT + x), str(TOP + 1023 - y), "click", "1"]
        subprocess.run(["xdotool", *mouse], env=self.environment, check=True)

    def colours(self, *points):
        """The colours of these points of the game on the screen that was waited for last."""
        pixels = len(self.shot) - 4 * SCREEN_WIDTH * SCREEN_HEIGHT
        places = (pixels + 4 * ((TOP + 1023 - y) * SCREEN_WIDTH + LEFT + x) for x, y in points)
        return [tuple(self.shot[at : at + 3][::-1]) for at in places]

    def part(self, x, y, width, height):
        """The colours of a rectangle of the game, from its bottom left corner, on the screen that
        was waited for last: each row from the top, its blue, green and red apart."""
        pixels = len(self.shot) - 4 * SCREEN_WIDTH * SCREEN_HEIGHT
        rows = []
        for row in range(TOP + 1024 - y - height, TOP + 1024 - y):
            start = pixels + 4 * (row * SCREEN_WIDTH + LEFT + x)
            line = self.shot[start : start + 4 * width]
            rows.append((line[0::4], line[1::4], line[2::4]))
        return rows

    def shows(self, colour, *points):
        """Whether that screen has this colour at all these points of the game."""
        return all(found == colour for found in self.colours(*points))

    def row_at_rest(self):
        """Whether the main menu's four bottom buttons all stand on their line. They slide in one
        after another and overshoot it, so they all seem to only once the last is a pixel or two
        from its place, and the others have stopped."""
        return all(
            self.colours((x, 28))[0] in shadows and self.colours((x, 22))[0] not in shadows
            for x, shadows in ROW_SHADOWS.items()
        )

    def loudness(self):
        """The peak of the last second that the mixer has put out."""
        sound = self.folder / "sound"
        samples = sound.read_bytes() if sound.exists() else b""
        second = samples[: len(samples) // 4 * 4][-4 * 44100 :]
        return max((abs(sample) for (sample,) in struct.iter_unpack("<h", second)), default=0)

    def balance(self):
        with closing(sqlite3.connect(self.folder / "settings.db")) as store:
            return store.execute("SELECT value FROM settings WHERE key = 'Plovix'").fetchone()[0]

    def open_level_1(self, balance):
        """From the main menu through the level select to level 1's hint, paying 50 Plovix to open
        the level, which leaves this balance."""
        self.click(384, 330)
        self.until(lambda: "loadAdmobFullScreen" in self.log())
        # Full brightness at a card means that the fade is over, and the cards take taps.
        self.until(lambda: self.shows(PANEL, (540, 340)))
        self.click(384, 600)
        self.until(lambda: self.shows(PANEL, (110, 520), (660, 520)))
        self.click(284, 441)
        self.until(lambda: self.balance() == balance)
        self.until(lambda: self.log().count("hideNativeBannerAd") == 3)
        # The level's hint, at full brightness once the level has faded in.
        self.until(lambda: self.shows(PANEL, (110, 520), (660, 520)))

    def test_from_the_splash_screen_into_level_1(self):
        # Each click is made once, on a screen that is ready for it, and then the test waits for
        # what that click must bring.
        self.until(lambda: "first frame" in self.log())
        # Where OpenGL would only be emulated, SDL draws in software into a plain window.
        road = "software renderer into a plain window" if not Path("/dev/dri").exists() else ""
        self.assertRegex(self.log(), f"drawing with the [^\n]*{road}[^\n]*, since ")
        self.until(lambda: self.loudness() > 1000)
        # A button of the row takes a tap only once it has stopped.
        self.until(self.row_at_rest)
        self.click(286, 90)
        self.until(lambda: "OpenURL" in self.log())
        # The notice drops in, stays a few seconds and leaves. Meanwhile the last button of the
        # row, which may still have been a pixel from its place, has long stopped.
        notice = (220, 935)
        self.until(lambda: self.shows(BUTTON, notice))
        self.click(90, 90)
        self.until(lambda: self.loudness() == 0)
        self.until(lambda: not self.shows(BUTTON, notice))

        self.click(678, 90)
        self.until(lambda: "hideBannerAd" in self.log())
        # The store asks first, and then the game shows that it is waiting, each under one dimmer.
        self.click(190, 626)
        self.until(lambda: "ShowLoadingScreen" in self.log())
        self.until(lambda: self.shows(BUTTON, (234, 385)) and self.shows(PANEL, (110, 520)))
        dimmed = self.colours((384, 174))
        self.click(234, 385)
        self.until(lambda: self.shows(PANEL, (234, 385), (110, 520)))
        self.assertEqual(self.colours((384, 174)), dimmed)
        self.until(lambda: "DismissLoadingScreen" in self.log())
        self.until(lambda: self.balance() == 200)
        # The shop goes a moment after its home button is pressed. The second screen of the menu
        # comes after the shop has left the stage too, rather than only shrunk to nothing.
        self.click(384, 174)
        self.until(self.row_at_rest, screens=2)

        self.open_level_1(balance=150)
        # The left part of each of the 84 tiles. Continue is pressed in a gap between them.
        tiles = [(50 + 100 * column, 940 - 80 * row) for column in range(7) for row in range(12)]
        self.click(430, 284)
        self.until(lambda: self.shows(PANEL, *tiles))
        self.assertEqual(self.loudness(), 0)

        self.game.terminate()
        self.assertEqual(self.game.wait(30), 0, self.log())

    def test_a_window_that_another_uncovers_is_drawn_again(self):
        # Nothing moves on level 1's hint but its Continue button, below the title and the text
        # that this part of it holds.
        self.until(self.row_at_rest)
        self.open_level_1(balance=50)
        x, y, width, height = 90, 580, 600, 300
        before = self.part(x, y, width, height)
        # With no window manager, another program's window goes where it asks, over the game's.
        # All that it draws is in one colour.
        colour = "#%02X%02X%02X" % COVER
        colours = ["-bg", colour, "-fg", colour, "-bd", colour]
        at = f"{width}x{height}+{LEFT + x}+{TOP + 1024 - y - height}"
        cover = self.start(
            ["xmessage", "-geometry", at, "-bw", "0", *colours, " "],
            env=self.environment,
            stderr=subprocess.DEVNULL,
        )
        corners = [(x, y), (x + width - 1, y), (x, y + height - 1), (x + width - 1, y + height - 1)]
        self.until(lambda: self.shows(COVER, *corners))
        # Once that window has gone, the part keeps its colour until the game draws it again. As
        # nothing there moves, only a frame drawn whole brings it back.
        cover.terminate()
        cover.wait(30)
        self.until(lambda: self.part(x, y, width, height) == before)


unittest.main()
