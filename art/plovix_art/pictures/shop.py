"""The coin and the stars, and the shop with its three packs of coins."""

import functools
from typing import Callable

from .. import catalog
from ..catalog import Picture, picture
from ..palette import ACTION, BLUE, BROWN, DANGER, INK, PANEL, PURPLE, REWARD, SLATE, WHITE
from ..palette import Tones, mix
from ..shapes import button, caption, coin, slab, sparkle, star, star_points
from ..svg import circle, clipped, ellipse, path, place, polar, polygon, rect, stroke, text
from . import menu_icons as icons
from .panels import CORNER

catalog.add("plovix.png", Picture(60, 60, functools.partial(coin, 60)))
catalog.add("star.png", Picture(104, 104, functools.partial(star, 104)))
catalog.add("option_star.png", Picture(56, 56, functools.partial(star, 56)))


@picture("option_star_empty.png", 56, 56)
def empty_star() -> str:
    points = star_points(28, 29, 24.5, 0.52)
    return polygon(points, SLATE.light, 3.4) + polygon(points, SLATE.base, 0.4)


def stack(x: float, y: float, count: int) -> str:
    """Coins lying on one another, the lowest centred on (x, y)."""
    lying = (
        path("M-26 0V8A26 10 0 0 0 26 8V0Z", REWARD.shade)
        + ellipse(0, 0, 26, 10, REWARD.light)
        + ellipse(0, 0, 18, 6, REWARD.base)
    )
    return "".join(place(lying, x=x + (0, 2, -1)[i % 3], y=y - 11 * i) for i in range(count))


def standing_coin(x: float, y: float, size: float, turn: float = 0) -> str:
    return place(place(coin(size), x=-size / 2, y=-size / 2), x=x, y=y, turn=turn)


def handful() -> str:
    return stack(22, 26, 4) + standing_coin(-18, 16, 68, -10)


def heap() -> str:
    return (
        stack(2, 18, 7)
        + stack(-42, 32, 4)
        + stack(44, 30, 5)
        + standing_coin(0, 28, 58, 8)
    )


def chest() -> str:
    hoard = ((0, -34, 5), (-26, -22, -20), (27, -22, 18), (-42, -2, -8), (42, -2, 25), (0, -6, -9))
    bands = (rect(x, 0, 13, 50, REWARD.base) for x in (-47, 34))
    return (
        path("M-60 4L-66 -38Q-66 -60 -44 -60H44Q66 -60 66 -38L60 4Z", BROWN.base)
        + path("M-52 4L-57 -37Q-57 -51 -42 -51H42Q57 -51 57 -37L52 4Z", mix(BROWN.shade, INK, 0.4))
        + "".join(standing_coin(x, y, 40, turn) for x, y, turn in hoard)
        + rect(-62, 2, 124, 52, BROWN.shade, 8)
        + rect(-62, 2, 124, 46, BROWN.base, 8)
        + stroke("M-60 31H60", BROWN.shade, 2)
        + "".join(bands)
        + rect(-66, 4, 132, 12, REWARD.shade, 5)
        + rect(-66, 0, 132, 12, REWARD.light, 5)
        + rect(-13, 6, 26, 30, REWARD.light, 8)
        + circle(0, 18, 4.5, INK)
        + stroke("M0 18V28", INK, 4)
        + stack(-52, 51, 2)
        + standing_coin(58, 44, 36, 14)
    )


def pack(tones: Tones, amount: int, treasure: Callable[[], str], glints: int) -> str:
    rays = (
        polygon([(90, 96), polar(90, 96, 130, a - 8), polar(90, 96, 130, a + 8)], tones.light)
        for a in range(0, 360, 36)
    )
    sparkles = ((152, 30, 12), (27, 30, 9), (92, 21, 7))[:glints]
    window = rect(8, 9, 164, 156, tones.shade, 22)
    return (
        slab(180, 300, tones, 28)
        + window
        + clipped(window, place(*rays, opacity=0.2))
        + place(treasure(), x=90, y=94)
        + "".join(sparkle(x, y, radius, WHITE.light) for x, y, radius in sparkles)
        + caption(str(amount), 90, 195, 48, tones, font_weight=900)
        + place(slab(148, 50, REWARD, 18), text("Buy", 74, 22, 29, INK), x=16, y=226)
    )


for name, *contents in (
    ("btn_50_points", ACTION, 100, handful, 1),
    ("btn_100_poins", BLUE, 300, heap, 2),
    ("btn_500_points", PURPLE, 1000, chest, 3),
):
    catalog.add(f"{name}.png", Picture(180, 300, functools.partial(pack, *contents)))


def awning() -> str:
    shadows, stripes = [], []
    for i in range(10):
        tones = WHITE if i % 2 else DANGER
        scallop = f"M{70 * i} 109h70v6a35 30 0 0 1 -70 0Z"
        shadows.append(place(path(scallop, PANEL.shade), y=9))
        stripes += (
            path(f"M{30 + 64 * i} 30h64L{70 * i + 70} 110h-70Z", tones.base),
            path(scallop, mix(tones.base, tones.shade, 0.4)),
        )
    return clipped(rect(14, 0, 672, 860, "#000"), *shadows) + "".join(stripes)


# The shop front is drawn on a panel of 700 by 860 that the window's shape stretches. Only the
# flat middle of the panel is stretched; its edges, the awning, the shelf and the lettering are
# pictures of their own, which keep their shape and hang from the panel where they belong.
PANEL_FACE = slab(672, 750, PANEL, CORNER)
PANEL_TOP, PANEL_LEFT = 110, 14
# Where the shop front's own pictures lie in it: (left, top, width, height).
AWNING = (0, 0, 700, 160)
FOOT = (0, 776, 700, 84)
SHELF = (36, 464, 628, 34)
USES = (50, 515, 600, 170)


def cut(window: tuple[int, int, int, int], *drawing: str) -> str:
    left, top, _, _ = window
    return place(*drawing, x=-left, y=-top)


def middle() -> str:
    """The cream sheet, tucked under the awning at the top and under the foot at the bottom. Its
    top follows the awning's slant, so that no stretch lets it peek out."""
    outline = polygon([(30, 30), (670, 30), (686, 73), (686, 814), (14, 814), (14, 73)], "#000")
    return clipped(outline, rect(14, 0, 672, 860, PANEL.light), rect(17, 0, 669, 860, PANEL.base))


@picture("bg_shop.png", 700, 860)
def shop_panel() -> str:
    return middle()


@picture("shop_awning.png", AWNING[2], AWNING[3])
def shop_awning() -> str:
    """The top edge of the panel, with the shop's sign."""
    return cut(AWNING, middle(), awning(), place(button(300, 100, ACTION, "Shop", 62), x=200))


@picture("shop_foot.png", FOOT[2], FOOT[3])
def shop_foot() -> str:
    """The bottom edge of the panel, with its round corners."""
    return cut(FOOT, place(PANEL_FACE, x=PANEL_LEFT, y=PANEL_TOP))


@picture("shop_shelf.png", SHELF[2], SHELF[3])
def shop_shelf() -> str:
    """The packs stand on it."""
    return cut(
        SHELF,
        rect(48, 482, 604, 16, mix(PANEL.base, PANEL.shade, 0.6), 8),
        place(slab(628, 26, BROWN, 9), x=36, y=464),
    )


@picture("shop_uses.png", USES[2], USES[3])
def shop_uses() -> str:
    """What Plovix buy."""
    uses = (
        (156, icons.open_padlock, "Unlock levels"),
        (350, icons.retry, "Replay rounds"),
        (544, icons.skip, "Skip rounds"),
    )
    reminders = (
        place(icon(ACTION.base), x=x, y=614, scale=0.48) + text(words, x, 662, 25, SLATE.base)
        for x, icon, words in uses
    )
    return cut(USES, text("Spend your Plovix to", 350, 546, 32, INK), *reminders)
