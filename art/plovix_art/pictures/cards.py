"""The level select's cards, and the lock that lies over a level not yet bought."""

import functools

from .. import catalog
from ..catalog import Picture, picture
from ..palette import ACTION, BACKDROP, BLUE, DANGER, INK, PANEL, PURPLE, REWARD
from ..palette import SKY, STEEL, Tones
from ..shapes import caption, coin, slab
from ..svg import circle, clipped, gradient, place, rect, stroke
from .miniature_kit import HEIGHT as WINDOW_HEIGHT, WIDTH as WINDOW_WIDTH
from .miniatures import MINIATURES

WIDTH, HEIGHT = 346, 550
WINDOW_X, WINDOW_Y = 14, 90
BERRY = Tones("#CC3D85", "#8F2259", "#F277B3")
ACCENTS = (ACTION, BLUE, PURPLE, BERRY, DANGER)  # One for every ten levels.
NAMES = (
    "Odd One Out", "In Order", "True or False", "Color Words", "Card Recall",
    "How Full?", "Rocket Stop", "How Often?", "Seen It?", "Phone Shuffle",
    "Nine Lamps", "Swipe Sort", "Quick Math", "Odd Faces", "What Day?",
    "Skip Counting", "Stopwatch", "Sphere Count", "Gear Speeds", "Bouncing Cubes",
    "Color Cycle", "Sliding Puzzle", "Fruit Sums", "Rocket Total", "How Many Kinds?",
    "Tap Tally", "Triangles", "Balloon Pop", "Steady Tilt", "Long and Short",
    "Quote Count", "Clock Math", "Perfect Match", "Green Trail", "Age Riddles",
    "Two Halves", "Arrow Echo", "Bar Count", "Pump It Up", "Falling Stars",
    "Plus and Minus", "Left or Right", "What's New?", "First to Last", "The Misfit",
    "Shape Merge", "Dot Count", "Road or Rail?", "Missing Number", "Cube Race",
)


def window(fill: str, **attributes) -> str:
    return rect(WINDOW_X, WINDOW_Y, WINDOW_WIDTH, WINDOW_HEIGHT, fill, 20, **attributes)


def card(level: int) -> str:
    """The title is written at y 45 and the stars lie at y 422."""
    tones = ACCENTS[(level - 1) // 10]
    definition, glow = gradient("radial", [(0, ACTION.base, 0.2), (1, ACTION.base, 0.04)], r=0.7)
    return (
        slab(WIDTH, HEIGHT, tones, 32)
        + window(BACKDROP, stroke=tones.shade, stroke_width=6)
        + definition
        + window(glow)
        + clipped(window("#000"), place(MINIATURES[level](), x=WINDOW_X, y=WINDOW_Y))
        + rect(7, 389, 332, 66, INK, 22)
        + caption(NAMES[level - 1], WIDTH / 2, 501, 34, tones)
    )


for level in MINIATURES:
    draw = functools.partial(card, level)
    catalog.add(f"option_level_{level}.png", Picture(WIDTH, HEIGHT, draw))


def padlock() -> str:
    shackle = "M-28 -8V-36A28 28 0 0 1 28 -36V-8"
    return (
        stroke(shackle, INK, 28)
        + rect(-56, -20, 112, 94, INK, 24)
        + stroke(shackle, STEEL.base, 16)
        + stroke("M-30 -36A30 30 0 0 1 -8 -65", STEEL.light, 5)
        + place(slab(100, 82, REWARD, 18), x=-50, y=-14)
        + circle(0, 16, 11, INK)
        + stroke("M0 18V40", INK, 10)
    )


@picture("option_level_lock.png", WIDTH, HEIGHT)
def lock() -> str:
    """The price is written at (220, 430), on a plate that hides the stars.

    The padlock hangs on that plate, so that the board can be seen before it is bought.
    """
    return (
        window(SKY.light, opacity=0.1)
        + place(slab(334, 80, PANEL, 22), x=6, y=388)
        + place(padlock(), x=58, y=415, scale=0.62, turn=-8)
        + place(coin(52), x=112, y=402)
    )
