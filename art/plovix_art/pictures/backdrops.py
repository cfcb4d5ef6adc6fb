"""What lies behind every screen, the veil that dims one, and the countdown bar."""

from ..catalog import picture
from ..palette import ACTION, BACKDROP, DANGER, REWARD, WHITE, mix
from ..svg import gradient, place, rect, stroke

WIDTH, HEIGHT = 768, 1024
JIGSAW_EDGE = "M0 0H36C47 0 44 -6 41 -10C34 -30 66 -30 59 -10C56 -6 53 0 64 0H100"


def jigsaw(columns: int, rows: int, size: float, colour: str, width: float) -> str:
    """The cuts of a jigsaw puzzle whose pieces are `size` across."""
    edge = stroke(JIGSAW_EDGE, colour, width * 100 / size)
    cuts = []
    for column in range(columns + 1):
        for row in range(rows + 1):
            x, y = 100 * column, 100 * row
            if (column + row) % 2:
                cuts += place(edge, x=x, y=y), place(edge, x=x, y=y + 100, turn=-90)
            else:
                cuts += place(edge, x=x + 100, y=y, turn=180), place(edge, x=x, y=y, turn=90)
    return place(*cuts, scale=size / 100)


@picture("default_bg.png", WIDTH, HEIGHT)
def backdrop() -> str:
    """The cuts are nearly the colour of the glow, so they fade where the puzzles are played."""
    middle = mix(BACKDROP, ACTION.base, 0.075)
    glow, glowing = gradient("radial", [(0.15, middle, 1), (1, BACKDROP, 1)], r=0.62)
    pieces = place(jigsaw(8, 10, 150, mix(BACKDROP, ACTION.base, 0.11), 3), x=-600, y=-750)
    return (
        glow
        + rect(0, 0, WIDTH, HEIGHT, glowing)
        + place(pieces, x=WIDTH / 2, y=HEIGHT / 2, turn=-14)
    )


@picture("overlay.png", WIDTH, HEIGHT)
def veil() -> str:
    return rect(0, 0, WIDTH, HEIGHT, "#000000", opacity=0.7)


@picture("timer.png", WIDTH, 20)
def countdown_bar() -> str:
    """It is uncovered from the left, so its tip turns from calm to alarming as time runs out."""
    stops = [(0.3, ACTION.light, 1), (0.62, REWARD.base, 1), (0.88, DANGER.base, 1)]
    heat, heated = gradient("linear", stops)
    return (
        heat
        + rect(0, 0, WIDTH, 20, heated)
        + rect(0, 0, WIDTH, 9, WHITE.light, opacity=0.25)
        + rect(0, 16, WIDTH, 4, BACKDROP, opacity=0.3)
    )
