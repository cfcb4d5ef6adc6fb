"""The symbols on the menus' buttons. Each takes a colour and spans about 100 units around 0."""

from typing import Callable

from ..palette import WHITE, Tones
from ..shapes import star_points
from ..svg import circle, path, place, polygon, rect, stroke

Icon = Callable[[str], str]


def embossed(icon: Icon, x: float, y: float, size: float, tones: Tones) -> str:
    """The icon in white on a surface of `tones`, with its shadow."""
    return place(place(icon(tones.shade), y=7), icon(WHITE.light), x=x, y=y, scale=size / 100)


def play(colour: str) -> str:
    return polygon([(-22, -36), (40, 0), (-22, 36)], colour, 10)


def forward(colour: str) -> str:
    return stroke("M-36 0H34M4 -33L37 0L4 33", colour, 20)


def page_on(colour: str) -> str:
    return stroke("M-33 -32L-3 0L-33 32M9 -32L39 0L9 32", colour, 18)


def page_back(colour: str) -> str:
    return place(page_on(colour), mirror=True)


def skip(colour: str) -> str:
    return polygon([(-33, -30), (13, 0), (-33, 30)], colour, 7) + stroke("M34 -30V30", colour, 15)


def retry(colour: str) -> str:
    head = polygon([(42, -39), (42, -9), (12, -9)], colour, 5)
    return stroke("M31 20A36 36 0 1 1 27 -23", colour, 17) + head


def home(colour: str) -> str:
    outline = "M0 -44L45 -3H32V37H15V9H-15V37H-32V-3H-45Z"
    return stroke(outline, colour, 9, colour)


def cross(colour: str) -> str:
    return stroke("M-30 -30L30 30M30 -30L-30 30", colour, 23)


def cart(colour: str) -> str:
    return (
        stroke("M-48 -38H-34L-21 18H33", colour, 10)
        + polygon([(-29, -24), (42, -24), (34, 1), (-23, 3)], colour, 5)
        + circle(-15, 37, 9, colour)
        + circle(26, 37, 9, colour)
    )


def share(colour: str) -> str:
    nodes = (circle(x, y, 16, colour) for x, y in ((22, -31), (-32, 0), (22, 31)))
    return stroke("M22 -31L-32 0L22 31", colour, 10) + "".join(nodes)


def _speaker(colour: str) -> str:
    return polygon([(-44, -13), (-28, -13), (-4, -34), (-4, 34), (-28, 13), (-44, 13)], colour, 5)


def sound_on(colour: str) -> str:
    return _speaker(colour) + stroke("M15 -15Q26 0 15 15M30 -31Q55 0 30 31", colour, 10)


def sound_off(colour: str) -> str:
    return _speaker(colour) + stroke("M18 -14L46 14M46 -14L18 14", colour, 11)


def favourite(colour: str) -> str:
    return polygon(star_points(0, 3, 44), colour, 6)


def more(colour: str) -> str:
    tiles = (rect(x, y, 38, 38, colour, 10) for x, y in ((-43, -43), (-43, 5), (5, 5)))
    return "".join(tiles) + stroke("M24 -38V-10M10 -24H38", colour, 12)


def open_padlock(colour: str) -> str:
    return stroke("M4 0V-22A19 19 0 0 1 42 -22V-14", colour, 12) + rect(-46, -6, 66, 50, colour, 10)


def jigsaw_piece(colour: str) -> str:
    return path(
        "M-30 -24H-16A13 13 0 1 1 4 -24H18Q24 -24 24 -18V-4A13 13 0 1 1 24 16V30Q24 36 18 36"
        "H-30Q-36 36 -36 30V15A12 12 0 1 0 -36 -3V-18Q-36 -24 -30 -24Z",
        colour,
    )
