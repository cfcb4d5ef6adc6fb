"""The light panels on which the overlays write."""

from ..catalog import picture
from ..palette import ACTION, PANEL, mix
from ..shapes import slab
from ..svg import clipped, place, rect
from .backdrops import jigsaw

CORNER = 44
RULE = mix(PANEL.base, PANEL.shade, 0.45)


def header(width: float, height: float) -> str:
    """A band of jigsaw pieces across the top of a panel."""
    cuts = jigsaw(int(width // 70) + 2, 4, 70, mix(ACTION.base, ACTION.shade, 0.4), 2.5)
    face = rect(0, 0, width, height, ACTION.light) + clipped(
        rect(3, 5, width + CORNER, height + CORNER, "#000", CORNER),
        rect(0, 0, width, height, ACTION.base),
        clipped(rect(0, 0, width, height, "#000"), place(cuts, x=-30, y=-20, turn=-6)),
    )
    edge = rect(0, height - 6, width, 6, ACTION.shade)
    return clipped(rect(0, 0, width, height + CORNER, "#000", CORNER), face, edge)


def panel(width: float, height: float, band: float) -> str:
    """A cream sheet, with a header `band` high."""
    return (
        place(slab(width, height - 2, PANEL, CORNER), y=2)
        + clipped(
            rect(0, band, width, height, "#000"),
            rect(14, 0, width - 28, height - 26, "none", CORNER - 14, stroke=RULE, stroke_width=3),
        )
        + rect(0, band, width, 6, RULE)
        + header(width, band)
    )


@picture("bg_mini_shop.png", 680, 840)
def tall_panel() -> str:
    """The level's title is written at y 92. A tall window stretches this panel, so it carries
    nothing round or lettered."""
    return place(panel(680, 816, 122), y=24)


@picture("bg_mini_shop_2.png", 660, 460)
def question_panel() -> str:
    """It has no header, since a balance is written close under its top edge."""
    return (
        slab(660, 460, ACTION, CORNER)
        + rect(12, 12, 636, 424, PANEL.shade, CORNER - 12)
        + rect(12, 17, 636, 419, PANEL.base, CORNER - 12)
    )
