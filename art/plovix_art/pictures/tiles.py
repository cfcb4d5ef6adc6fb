"""The tiles, cards, bars and boards that the levels are laid out with."""

from functools import partial

from ..catalog import Picture, add, picture
from ..palette import (
    ACTION, BACKDROP, BLUE, GREEN, INK, ORANGE, PANEL, PINK, RED, REWARD, SLATE, WHITE,
    YELLOW, Tones, mix,
)
from ..shapes import caption, face_middle, lip_of, slab, star_points
from ..svg import circle, clipped, gradient, place, polygon, rect, stroke, text

PLAIN_TILES = {
    "game_1_cube.png": (92, 72, PANEL),
    "game_2_cube.png": (152, 152, PANEL),
    "game_28_cube_1.png": (192, 192, PANEL),
    # Slim, so that the inner rows keep clear of the columns when a tall screen widens the columns.
    "game_27_cube_13.png": (38, 20, GREEN),
    "game_53_cube.png": (380, 90, ACTION),
}
TILE_COLOURS = (RED, BLUE, GREEN, PANEL, PINK, REWARD)
BAR_COLOURS = (RED, YELLOW, BLUE, GREEN)
SCORE_COLOURS = {5: BLUE, 6: ACTION, 7: GREEN, 8: REWARD, 9: ORANGE, 10: RED}
SCORES = (5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5)


def tray(width: float, height: float, radius: float, rim: float, floor: str, edge: str) -> str:
    """A sunken field: its rim casts a shadow along the top and the left."""
    inside = partial(rect, width=width - 2 * rim, height=height - 2 * rim, radius=radius - rim)
    well = inside(rim, rim, fill=mix(floor, BACKDROP, 0.45))
    return (
        rect(0, 0, width, height, edge, radius)
        + well
        + clipped(well, inside(rim * 1.4, rim * 2, fill=floor))
    )


def card(tones: Tones, emblem: str) -> str:
    middle = face_middle(144)
    return (
        slab(124, 144, tones, 18)
        + rect(13, 14, 99, 107, "none", 10, stroke=emblem, stroke_width=3)
        + polygon(star_points(62.5, middle + 1, 27, 0.42, tips=4), emblem, 3)
    )


# No wider: the column of bars passes just right of the counter's minus key along the bottom edge.
# No taller: the lowest of ten bars at 100 apart must stay inside the window.
BAR_WIDTH, BAR_HEIGHT = 96, 48
# No taller: the top bar of a rocket column stays clear of the countdown bar.
SCORE_BAR_HEIGHT = 64


def bar(tones: Tones) -> str:
    """A bar with a grip at either end."""
    grips = "".join(f"M{x} 12v18" for x in (15, 24, 72, 81))
    return (
        slab(BAR_WIDTH, BAR_HEIGHT, tones, 12)
        + place(stroke(grips, tones.light, 4), x=1, y=1.5)
        + stroke(grips, tones.shade, 4)
    )


def score_bar(score: int) -> str:
    """The rocket's lane runs down the middle, between a star and the score."""
    height = SCORE_BAR_HEIGHT
    tones, middle = SCORE_COLOURS[score], face_middle(height)
    face = height - lip_of(height)
    dashes = "".join(f"M78 {face * (0.12 + 0.3 * i):.1f}v{face * 0.16:.1f}" for i in range(3))
    return (
        slab(156, height, tones, 14)
        + rect(54, 0, 48, face, tones.shade, opacity=0.55)
        + stroke(dashes, tones.base, 4)
        + polygon(star_points(28, middle + 3, 12), tones.shade, 2)
        + polygon(star_points(28, middle + 1, 12), WHITE.light, 2)
        + caption(str(score), 128, middle, 34 if score > 9 else 46, tones, font_weight=900)
    )


@picture("game_27_cube_6.png", 38, 20)
def forbidden_tile() -> str:
    cross = "M15 4l8 8M23 4l-8 8"
    return (
        slab(38, 20, RED)
        + place(stroke(cross, RED.shade, 3.5), y=1.5)
        + stroke(cross, WHITE.light, 3.5)
    )


@picture("game_28_cube_9.png", 260, 260)
def solved_puzzle() -> str:
    tiles = (
        place(
            slab(72, 72, PANEL),
            text(str(index + 1), 36, face_middle(72), 42, INK),
            x=16 + 78 * (index % 3),
            y=17 + 78 * (index // 3),
        )
        for index in range(8)
    )
    return tray(260, 260, 30, 7, SLATE.shade, SLATE.light) + "".join(tiles)


@picture("game_35_cube.png", 92, 76)
def cell() -> str:
    return tray(92, 76, 12, 2, SLATE.shade, SLATE.base)


@picture("game_42_cube.png", 240, 110)
def entry_box() -> str:
    return tray(240, 110, 24, 5, ACTION.shade, mix(ACTION.light, WHITE.light, 0.35))


@picture("game_57_board.png", 388, 348)
def dot_board() -> str:
    return tray(388, 348, 26, 5, SLATE.shade, SLATE.light)


@picture("game_68_line.png", 700, 6)
def divider() -> str:
    stops = [(0, ACTION.base, 0), (0.15, ACTION.light, 1), (0.85, ACTION.light, 1)]
    definition, fill = gradient("linear", [*stops, (1, ACTION.base, 0)])
    return definition + rect(0, 0, 700, 6, fill, 3)


@picture("game_37_ring.png", 400, 400)
def ring() -> str:
    return circle(200, 200, 190, "none", stroke=PANEL.base, stroke_width=18) + circle(
        200, 200, 183, "none", stroke=PANEL.shade, stroke_width=5
    )


@picture("game_37_circle.png", 400, 400)
def ring_filling() -> str:
    glow = mix(ACTION.base, ACTION.light, 0.3)
    return (
        circle(200, 200, 182, ACTION.light)
        + circle(200, 200, 174, ACTION.base)
        + circle(200, 200, 110, "none", stroke=glow, stroke_width=30)
        + circle(200, 200, 50, glow)
    )


for name, (width, height, tones) in PLAIN_TILES.items():
    add(name, Picture(width, height, partial(slab, width, height, tones)))
for number, tones in enumerate(TILE_COLOURS, 1):
    add(f"game_34_cube_{number}.png", Picture(92, 68, partial(slab, 92, 68, tones)))
for number, tones in enumerate(BAR_COLOURS, 1):
    add(f"game_16_cube_{number}.png", Picture(BAR_WIDTH, BAR_HEIGHT, partial(bar, tones)))
for number, score in enumerate(SCORES, 1):
    add(f"game_8_cube_{number}.png", Picture(156, SCORE_BAR_HEIGHT, partial(score_bar, score)))
add("game_6_cube_1.png", Picture(124, 144, partial(card, PANEL, PANEL.shade)))
add("game_6_cube_2.png", Picture(124, 144, partial(card, BLUE, WHITE.light)))
