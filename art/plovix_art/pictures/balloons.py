"""Balloons, and the needles that pop them."""

from functools import partial

from ..catalog import Picture, add, picture
from ..palette import BLUE, GREEN, ORANGE, PANEL, PINK, RED, STEEL, WHITE, Tones
from ..svg import circle, clipped, path, place, polygon, stroke

COLOURS = (RED, GREEN, ORANGE, BLUE, PINK, WHITE._replace(base="#E8EFF1"))
SKIN = "M60 0C95 0 119 25 119 58C119 94 86 127 60 132C34 127 1 94 1 58C1 25 25 0 60 0Z"


def balloon(tones: Tones) -> str:
    """The skin and its knot: 120 across and 144 down."""
    skin = path(SKIN, tones.shade)
    return (
        polygon([(60, 129), (67, 141), (53, 141)], tones.base, 2.5)
        + skin
        + clipped(skin, place(path(SKIN, tones.base), x=-7, y=-7, scale=1.01))
        + stroke("M55 133H65", tones.shade, 4)
        + stroke("M17 46Q21 23 43 16", tones.light, 8)
        + circle(16.5, 61, 4, tones.light)
    )


def tied_balloon(tones: Tones) -> str:
    return stroke("M60 142C50 152 70 156 59 168", PANEL.base, 2.5) + balloon(tones)


def needle() -> str:
    """Its point is at the origin, and its eye ends 200 to the right."""
    outline = (
        "M0 0Q30-5.5 70-6H140C155-6 165-11 184-11C205-11 205 11 184 11C165 11 155 6 140 6H70"
        "Q30 5.5 0 0Z"
    )
    eye = "M160 0Q172-4.5 186-4.5C194-4.5 194 4.5 186 4.5Q172 4.5 160 0Z"
    steel = partial(path, outline + eye, fill_rule="evenodd", clip_rule="evenodd")
    return (
        steel(STEEL.light)
        + clipped(steel(STEEL.light), path("M0 0L70 1.5H200V12H0Z", STEEL.base))
        + stroke("M48-2.2H136", WHITE.light, 2.5)
    )


@picture("game_36_object_7.png", 200, 24)
def flying_needle() -> str:
    return place(needle(), y=12)


@picture("game_46_object_2.png", 30, 190)
def hanging_needle() -> str:
    return place(needle(), x=15, y=190, scale=0.95, turn=-90)


@picture("game_46_object_1.png", 400, 480)
def big_balloon() -> str:
    return place(balloon(RED), scale=400 / 120)


for number, tones in enumerate(COLOURS, 1):
    add(f"game_36_object_{number}.png", Picture(120, 170, partial(tied_balloon, tones)))
