"""Level 46: two line figures on pegboard cards, and four ways of laying them over each other.

Each figure has a near miss, and the answers are the four pairings. So the right one is no more
typical than the rest, and comparing the answers with each other tells nothing.
"""

from functools import partial
from itertools import product
from typing import NamedTuple

from ..catalog import Picture, add
from ..palette import ACTION, BLUE, DANGER, ORANGE, PANEL, PURPLE
from ..shapes import face_middle, slab
from ..svg import circle, place, stroke

DRAWN = 280  # Cards are drawn this large, then shrunk to their picture's size.
UNIT = 25  # Outlines run from -4 to 4 of these, with a peg at every second one.
# The level enlarges the cards by the window's height and spaces them by its width, so on the
# tallest phones larger ones would touch: the two figures either side of the plus sign, and the
# answers two abreast.
FIGURE_SIZE = 208
ANSWER_SIZE = 256
FRAME = "M-4 -4H4V4H-4Z"


class Figure(NamedTuple):
    colour: str
    common: str
    true: str
    false: str

    def draw(self, missed: bool = False) -> str:
        return stroke(self.common + (self.false if missed else self.true), self.colour, 0.42)


def _ring(radius: int) -> str:
    return f"M0 {-radius}" + "".join(f"A{radius} {radius} 0 0 1 0 {y}" for y in (radius, -radius))


def _petal(across: int, down: int) -> str:
    """From the middle to a corner and back."""
    return f"M0 0A5 5 0 0 1 {4 * across} {4 * down}A5 5 0 0 1 0 0"


# Left and right. The last two puzzles are in one colour, so the eye must part the lines itself.
PUZZLES = (
    (
        Figure(BLUE.base, "", "M0 -4L4 4H-4Z", "M0 4L4 -4H-4Z"),
        Figure(ORANGE.base, "M-4 0H4", _ring(4), "M0 -4L4 0L0 4L-4 0Z"),
    ),
    (
        Figure(ACTION.base, "M0 -4L4 0L0 4L-4 0Z", "M0 -4V4", "M-4 0H4"),
        Figure(DANGER.base, "M-4 -4L4 4M4 -4L-4 4", "M-4 -4H4M-4 4H4", "M-4 -4V4M4 -4V4"),
    ),
    (
        Figure(PURPLE.base, _petal(-1, -1) + _petal(1, 1), _petal(1, -1), _petal(-1, 1)),
        Figure(ORANGE.base, "M0 -4L4 0L0 4L-4 0Z", "M0 -4V4M0 0H4", "M0 -4V4M0 0H-4"),
    ),
    (
        Figure(BLUE.base, FRAME + "M-4 0L0 -4L4 0", "M4 0L0 4", "M-4 0L0 4"),
        Figure(BLUE.base, _ring(2) + "M-4 4L4 -4M0 2V4", "M0 0L-4 -4", "M0 0L4 4"),
    ),
    (
        Figure(
            ACTION.shade,
            FRAME + "M0 -4A4 4 0 0 1 4 0M0 4A4 4 0 0 1 -4 0",
            "M-4 0L0 -4M4 0A4 4 0 0 1 0 4",
            "M-4 0A4 4 0 0 1 0 -4M4 0L0 4",
        ),
        Figure(
            ACTION.shade,
            "M-2 -2H2V2H-2ZM0 -4V4M2 2L4 4M-2 2L-4 4M2 -2L4 -4M-2 -2L-4 -4",
            "M0 0H2",
            "M0 0H-2",
        ),
    ),
)


def _card(size: int, *layers: str) -> str:
    pegs = (circle(x, y, 0.13, PANEL.shade) for x, y in product(range(-4, 5, 2), repeat=2))
    board = place(*pegs, *layers, x=DRAWN / 2, y=face_middle(DRAWN), scale=UNIT)
    return place(slab(DRAWN, DRAWN, PANEL, 32) + board, scale=size / DRAWN)


for number, (left, right) in enumerate(PUZZLES, 1):
    cards = {"left": [left.draw()], "right": [right.draw()]}
    for answer, (left_missed, right_missed) in enumerate(product((False, True), repeat=2), 1):
        cards[str(answer)] = [right.draw(right_missed), left.draw(left_missed)]
    for name, layers in cards.items():
        size = FIGURE_SIZE if name in ("left", "right") else ANSWER_SIZE
        add(f"game_56_r{number}_{name}.png", Picture(size, size, partial(_card, size, *layers)))
