"""The three fruits that stand for numbers in the picture equations."""

from ..catalog import picture
from ..palette import BROWN, GREEN, PURPLE, RED, YELLOW, Tones
from ..shapes import ball
from ..svg import clipped, path, place, stroke

LEAF = path("M0 0Q4-13 19-9Q15 4 0 0Z", GREEN.base) + stroke("M2-1L13-6", GREEN.shade, 1.3)


def shaded(outline: str, tones: Tones) -> str:
    whole = path(outline, tones.shade)
    return whole + clipped(whole, place(path(outline, tones.base), x=-3.5, y=-3.5))


@picture("game_29_object_1.png", 64, 64)
def apple() -> str:
    outline = (
        "M32 18C44 9 60 16 60 34C60 50 49 64 40 63Q32 60 24 63C15 64 4 50 4 34C4 16 20 9 32 18Z"
    )
    return (
        stroke("M32 20Q32 9 27 3", BROWN.light, 4)
        + shaded(outline, RED)
        + stroke("M11 33Q11 24 19 22", RED.light, 4.5)
        + place(LEAF, x=33, y=11)
    )


@picture("game_29_object_2.png", 64, 64)
def banana() -> str:
    outline = "M49 11C46 33 28 44 3 43L2 49C14 63 42 64 55 45C63 33 62 19 56 10Z"
    return (
        stroke("M53 13L51 4", YELLOW.shade, 6)
        + shaded(outline, YELLOW)
        + stroke("M8 48C32 54 52 40 53 17", YELLOW.shade, 1.5)
        + stroke("M22 45Q38 41 45 30", YELLOW.light, 2.5)
        + stroke("M3 44.5v3.5M48.5 3.5l5-1", BROWN.base, 4)
    )


@picture("game_29_object_3.png", 64, 64)
def grapes() -> str:
    berries = ((32, 54), (23, 44), (41, 44), (14, 32), (50, 32), (32, 34), (22, 22), (41, 22))
    return (
        stroke("M32 20Q32 8 25 3", BROWN.light, 4)
        + "".join(ball(x, y, 9.5, PURPLE) for x, y in berries)
        + place(LEAF, x=33, y=12, scale=1.1)
    )
