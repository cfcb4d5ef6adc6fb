"""The Plovix logo, whose o is a bright idea and whose i is dotted with a jigsaw piece."""

from ..catalog import picture
from ..palette import ACTION, BACKDROP, DANGER, PANEL, REWARD, STEEL, WHITE, mix
from ..shapes import caption, sparkle
from ..svg import circle, clipped, gradient, path, place, polar, polygon, rect, stroke, through
from .backdrops import HEIGHT, WIDTH, jigsaw
from .menu_icons import jigsaw_piece

PEN = 36
# The middle line of each letter about its own centre, its place, and its tilt.
LETTERS = (
    ("M-30 62V-62H2A36 36 0 0 1 2 10H-30", 75, 110, -4),
    ("M-4 -62V36A26 26 0 0 0 22 62", 165, 107, -2),
    ("M-30 -35L0 35L30 -35", 373, 135, 2),
    ("M0 -35V35", 458, 135, 3),
    ("M-29 -35L29 35M29 -35L-29 35", 544, 137, 4),
)
BULB = {"x": 261, "y": 104, "turn": 2}
GLASS = "M-23 62C-23 44 -56 36 -56 0A56 56 0 0 1 56 0C56 36 23 44 23 62Z"
DOT = {"x": 461, "y": 50, "scale": 0.6, "turn": 14}


def lettering(colour: str, spread: float = 0) -> str:
    return "".join(
        place(stroke(line, colour, PEN + 2 * spread), x=x, y=y, turn=turn)
        for line, x, y, turn in LETTERS
    )


def silhouette(colour: str, spread: float) -> str:
    """The whole word, grown by `spread` and with its gaps filled."""
    edge = {"stroke": colour, "stroke_width": 2 * spread, "stroke_linejoin": "round"}
    gaps = [(44, 80), (160, 80), (260, 135), (550, 135), (570, 173), (49, 173)]
    return (
        lettering(colour, spread)
        + place(path(GLASS, colour, **edge), **BULB)
        + circle(462, 50, 21 + spread, colour)
        + polygon(gaps, colour, spread + PEN / 2)
    )


def bulb() -> str:
    glass = path(GLASS, REWARD.base)
    rays = (through([polar(0, 0, 82, a), polar(0, 0, 96, a)], False) for a in (-28, 0, 28))
    return (
        stroke("".join(rays), REWARD.base, 10)
        + rect(-22, 56, 44, 34, STEEL.shade, 12)
        + rect(-25, 61, 50, 9, STEEL.light, 4.5)
        + rect(-23, 74, 46, 9, STEEL.base, 4.5)
        + path(GLASS, REWARD.shade)
        + clipped(glass, place(glass, x=-5, y=-6))
        + circle(-1, -1, 30, REWARD.light)
        + stroke("M-7 60V34L-16 6Q-8 -8 -5 4T5 4T14 6L6 34V60", REWARD.shade, 4.5)
        + stroke("M-43 -8A44 44 0 0 1 -19 -40", WHITE.light, 8)
    )


def ribbon() -> str:
    tail = polygon([(-150, -10), (-212, -10), (-198, 8), (-212, 26), (-150, 26)], DANGER.shade, 3)
    tail += polygon([(-170, 18), (-148, 18), (-148, 28)], mix(DANGER.shade, BACKDROP, 0.45), 1)
    return (
        tail
        + place(tail, mirror=True)
        + rect(-172, -22, 344, 42, DANGER.light, 5)
        + rect(-172, -19, 344, 40, DANGER.base, 5)
        + caption("50 BRAIN TEASERS", 0, 0, 27, DANGER, font_weight=900, letter_spacing=2.5)
    )


@picture("title.png", 620, 260)
def logo() -> str:
    return (
        place(silhouette(ACTION.shade, 17), y=15)
        + place(silhouette(ACTION.light, 17), y=1)
        + place(silhouette(ACTION.base, 15.5), x=0.7, y=4)
        + place(lettering(ACTION.shade, 2), y=11)
        + place(lettering(PANEL.shade), y=6)
        + lettering(PANEL.base)
        + place(place(jigsaw_piece(ACTION.shade), **DOT), y=5)
        + place(jigsaw_piece(REWARD.base), **DOT)
        + place(ribbon(), x=310, y=226)
        + place(bulb(), **BULB)
    )


@picture("SplashAndroid.png", WIDTH, HEIGHT, first=True)
def splash() -> str:
    """The bulb lights up a jigsaw, which is black again before the picture's edges."""
    glow, glowing = gradient("radial", [(0, mix(BACKDROP, ACTION.base, 0.4), 1), (1, BACKDROP, 1)])
    dusk, darkening = gradient(
        "radial", [(0.3, "#000000", 0), (0.7, "#000000", 0.62), (0.99, "#000000", 1)]
    )
    cuts = place(jigsaw(8, 10, 150, ACTION.base, 3), x=-600, y=-750, opacity=0.25)
    glints = ((190, 360, 13), (570, 346, 17), (530, 660, 11), (226, 652, 15), (414, 304, 9))
    return (
        glow
        + dusk
        + rect(0, 0, WIDTH, HEIGHT, glowing)
        + place(cuts, x=WIDTH / 2, y=HEIGHT / 2, turn=-14)
        + rect(0, 0, WIDTH, HEIGHT, darkening)
        + "".join(sparkle(x, y, radius, REWARD.light) for x, y, radius in glints)
        # Narrow enough to survive the crop of a tall phone: scaled by the window's height, only
        # the middle 470 of the picture's 768 are seen on a window of 1080 by 2340.
        + place(logo(), x=WIDTH / 2 - 620 * 0.34, y=406, scale=0.68)
    )
