"""What the level cards' miniatures are put together from: layouts, pieces and hints of motion."""

import math
from typing import Iterator, Sequence

from ..catalog import stamp
from ..palette import ACTION, BACKDROP, INK, PANEL, REWARD, WHITE, Tones
from ..shapes import button, slab
from ..svg import (
    Point, circle, element, gradient, group, place, polar, polygon, rect, stroke, text, through,
)

WIDTH, HEIGHT = 318, 290
CENTRE, MIDDLE = WIDTH / 2, HEIGHT / 2
GOLD = REWARD.base


def grid(
    rows: str, across: float, down: float, x: float = CENTRE, y: float = MIDDLE
) -> Iterator[tuple[str, float, float]]:
    """Each mark of a plan such as "ab. cde" with its place, about (x, y). A dot is a gap."""
    plan = rows.split()
    for row, marks in enumerate(plan):
        top = y + (row - (len(plan) - 1) / 2) * down
        for column, mark in enumerate(marks):
            if mark != ".":
                yield mark, x + (column - (len(marks) - 1) / 2) * across, top


def board(name: str, rows: str, scale: float, *spacing: float) -> str:
    """A `grid` of pictures. Each mark fills the {} in `name`."""
    return "".join(stamp(name.format(mark), x, y, scale) for mark, x, y in grid(rows, *spacing))


def tilted(turn: float, *children: str) -> str:
    return group(*children, transform=f"rotate({turn} {CENTRE} {MIDDLE})")


def tinted(colour: str, child: str) -> str:
    """Multiplies a white picture by a colour, as the game does."""
    red, green, blue = (channel / 255 for channel in bytes.fromhex(colour[1:]))
    matrix = f"{red:.3f} 0 0 0 0 0 {green:.3f} 0 0 0 0 0 {blue:.3f} 0 0 0 0 0 1 0"
    name = f"tint{colour[1:]}"
    multiply = element("feColorMatrix", values=matrix, color_interpolation_filters="sRGB")
    return element("filter", multiply, id=name) + group(child, filter=f"url(#{name})")


def label(words: str, x: float, y: float, size: float, colour=WHITE.light, anchor="middle") -> str:
    return text(words, x, y, size, colour, anchor)


def tile(words: str, x: float, y: float, width: float, height: float, tones: Tones = PANEL) -> str:
    """A light tile with dark lettering, centred on (x, y)."""
    face = slab(width, height, tones) + text(words, width / 2, height * 0.46, height * 0.6, INK)
    return place(face, x=x - width / 2, y=y - height / 2)


def answer(words: str, x: float, y: float, width: float, height: float) -> str:
    face = button(width, height, ACTION, words, height * 0.56)
    return place(face, x=x - width / 2, y=y - height / 2)


def answers(rows: Sequence[Sequence[str]], width: float, height: float, x: float, y: float) -> str:
    """Rows of answer buttons about (x, y)."""
    places = grid(" ".join("x" * len(row) for row in rows), width + 8, height + 8, x, y)
    choices = (words for row in rows for words in row)
    return "".join(answer(words, *at, width, height) for words, (_, *at) in zip(choices, places))


def counter(value: str, x: float, y: float, across: float, down: float = 0) -> str:
    """A number between its minus and plus buttons; the plus lies (across, down) away from it."""
    return (
        stamp("game_23_sphere_minus.png", x - across, y - down, 0.9)
        + label(value, x, y, 54, GOLD)
        + stamp("game_23_sphere_plus.png", x + across, y + down, 0.9)
    )


def badge(words: str, x: float, y: float, radius: float) -> str:
    disc = circle(x, y, radius, GOLD, stroke=BACKDROP, stroke_width=4)
    return disc + text(words, x, y, radius * 1.35, INK)


def chosen(x: float, y: float, width: float, height: float, radius: float) -> str:
    """A golden outline around the piece to pick."""
    outline = (x - width / 2, y - height / 2, width, height, "none", radius)
    halo = rect(*outline, stroke=GOLD, stroke_width=15, opacity=0.25)
    return halo + rect(*outline, stroke=GOLD, stroke_width=6)


def arrow(start: Point, end: Point, bow: float = 0, colour: str = GOLD, width: float = 7) -> str:
    """`bow` bends it to the left of its way, by that share of its length."""
    (x0, y0), (x1, y1) = start, end
    x, y = (x0 + x1) / 2 + (y1 - y0) * bow, (y0 + y1) / 2 - (x1 - x0) * bow
    heading = math.degrees(math.atan2(x1 - x, y - y1))
    head = [polar(x1, y1, width * 1.4, heading + turn) for turn in (0, 125, -125)]
    shaft = f"M{x0:.1f} {y0:.1f}Q{x:.1f} {y:.1f} {x1:.1f} {y1:.1f}"
    return stroke(shaft, colour, width) + polygon(head, colour, 2)


def arc(x: float, y: float, radius: float, start: float, end: float) -> str:
    """The outline that runs clockwise between two bearings."""
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0:.1f} {y0:.1f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.1f} {y1:.1f}"


def dotted(points: Sequence[Point], colour: str) -> str:
    return stroke(through(points, closed=False), colour, 6, stroke_dasharray="0.1 13")


def trail(x: float, y: float, length: float, width: float, heading: float, colour: str) -> str:
    """The fading wake of a thing at (x, y) that moves by degrees clockwise from straight up."""
    definition, fill = gradient("linear", [(0, colour, 0.7), (1, colour, 0)], x2=0, y2=1)
    return definition + place(rect(-width / 2, 0, width, length, fill), x=x, y=y, turn=heading)


def finger(x: float, y: float, turn: float = -25) -> str:
    """A hand whose fingertip taps (x, y)."""
    hand = (
        "M-8 44V6a8 8 0 0 1 16 0V26a7 7 0 0 1 14 2a7 7 0 0 1 13 3a6.5 6.5 0 0 1 13 3V54"
        "Q48 68 41 76H4Q-8 66-24 44a7.5 7.5 0 0 1 11-9Z"
    )
    return place(
        circle(0, 2, 18, "none", stroke=WHITE.light, stroke_width=4, opacity=0.75),
        stroke(hand, INK, 4, WHITE.base),
        stroke("M8 26v12M22 28v11M35 31v9", INK, 3),
        rect(-1, 73, 47, 15, GOLD, 5, stroke=INK, stroke_width=4),
        x=x, y=y, turn=turn, scale=0.9,
    )
