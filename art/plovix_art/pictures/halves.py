"""Level 36: cards of butterflies, masks and vases, cut down the middle.

Each subject is drawn as its right half, about the origin, and mirrored. The six of a kind share
their colours, so only shapes and patterns tell which halves belong together.
"""

from functools import partial

from ..catalog import Picture, add
from ..palette import (
    ACTION, BLUE, BROWN, DANGER, INK, ORANGE, PANEL, PURPLE, REWARD, SLATE, WHITE, mix,
)
from ..shapes import face_middle, slab, star_points
from ..svg import circle, clipped, ellipse, group, path, place, polygon, rect, stroke, through

WIDTH, HEIGHT = 200, 380

# The three features of each card. Any two rows differ in at least two of them.
VARIANTS = ((0, 0, 0), (0, 1, 1), (1, 1, 2), (1, 2, 0), (2, 2, 1), (2, 0, 2))


def _whole(*right_half: str) -> str:
    return group(*right_half) + place(*right_half, mirror=True)


def _diamond(x: float, y: float, across: float, down: float, fill: str) -> str:
    return polygon([(x, y - down), (x + across, y), (x, y + down), (x - across, y)], fill, 2)


WINGS = (  # fore and hind: round, swallow-tailed, scalloped
    (
        "M8 -14C30 -100 100 -146 148 -128C192 -108 176 -30 130 -2Q70 16 8 4Z",
        "M8 4Q70 -6 116 10C160 36 154 112 106 130C54 146 18 80 8 4Z",
    ),
    (
        "M8 -14Q56 -126 176 -144Q174 -92 158 -64Q156 -24 134 0Q70 16 8 4Z",
        "M8 4Q70 -6 116 10Q148 44 124 96Q128 126 150 146Q140 160 128 150Q112 126 96 116"
        "Q26 122 8 4Z",
    ),
    (
        "M8 -14Q40 -116 122 -134A25 25 0 0 1 158 -104A26 26 0 0 1 160 -54A28 28 0 0 1 134 -6"
        "Q70 16 8 4Z",
        "M8 4Q70 -6 118 10A25 25 0 0 1 132 58A25 25 0 0 1 114 104A25 25 0 0 1 68 120Q20 94 8 4Z",
    ),
)
WING_MARKS = (
    circle(0, 0, 31, PANEL.base) + circle(0, 0, 21, BLUE.base) + circle(0, 0, 9, INK),
    "".join(
        circle(x, y, 16, PANEL.base) + circle(x, y, 9, BLUE.base)
        for x, y in ((-20, 0), (13, -19), (13, 19))
    ),
    "".join(
        stroke(bar, PANEL.base, 20) + stroke(bar, BLUE.base, 9)
        for bar in ("M-16 -16Q-8 0 -16 16", "M10 -26Q22 0 10 26")
    ),
)
FEELERS = (
    stroke("M5 -68Q10 -112 34 -140", INK, 6) + circle(35, -142, 10, INK),
    stroke("M5 -68Q6 -150 36 -152A15 15 0 1 1 32 -124", INK, 6),
    stroke("M5 -68Q8 -118 30 -154M10 -104L26 -112M15 -120L33 -126M22 -138L40 -141", INK, 6),
)
ABDOMENS = (
    "".join(rect(-22, y, 44, 10, REWARD.base) for y in (14, 36, 58, 80)),
    "".join(circle(0, y, 9, REWARD.base) for y in (22, 48, 74)),
    ellipse(0, 50, 8, 40, REWARD.base),
)


def _butterfly(shape: int, marks: int, body: int) -> str:
    def wing(outline: str, colour: str, veins: str) -> str:
        glow = circle(0, 0, 66, REWARD.light, opacity=0.6)
        inside = clipped(path(outline, INK), glow, stroke(veins, ORANGE.shade, 3))
        return path(outline, colour) + inside + stroke(outline, SLATE.shade, 10)

    fore, hind = WINGS[shape]
    abdomen = ellipse(0, 44, 22, 66, BROWN.shade)
    return (
        _whole(
            wing(hind, REWARD.base, "M8 4Q60 16 150 44M8 4Q40 60 70 140"),
            wing(fore, ORANGE.base, "M8 -4Q60 -80 130 -140M8 -4Q90 -14 180 -36"),
            place(WING_MARKS[marks], x=104, y=-60, turn=-32, scale=0.95),
            place(WING_MARKS[marks], x=82, y=60, turn=42, scale=0.82),
            FEELERS[body],
        )
        + abdomen
        + clipped(abdomen, ABDOMENS[body])
        + ellipse(0, -18, 24, 32, BROWN.shade)
        + circle(0, -58, 24, BROWN.base)
        + _whole(circle(12, -61, 8, WHITE.light), circle(12, -60, 4, INK))
    )


FACE = "M0 -84H84Q112 -84 112 -40C112 70 76 160 0 160C-76 160 -112 70 -112 -40Q-112 -84 -84 -84Z"
PLUME = path("M0 0C-34 -34 -22 -66 0 -90C22 -66 34 -34 0 0Z", DANGER.base) + path(
    "M0 -8C-14 -30 -10 -48 0 -62C10 -48 14 -30 0 -8Z", REWARD.base
)
CRESTS = (
    "".join(place(PLUME, x=x, y=-72, turn=turn) for x, turn in ((88, 44), (46, 20), (0, 0))),
    path("M56 -80Q124 -100 116 -162Q186 -100 108 -44Z", DANGER.base)
    + stroke("M98 -76Q130 -92 134 -118", REWARD.base, 9)
    + circle(0, -88, 42, DANGER.base)
    + circle(0, -88, 22, REWARD.base),
    polygon([(0, -80), (0, -144), (30, -104), (60, -138), (80, -100), (122, -128), (104, -70)],
            DANGER.base, 3)
    + "".join(circle(x, y, 13, REWARD.base) for x, y in ((0, -148), (61, -142), (124, -131))),
)
EYE_HOLES = (
    circle(56, -4, 33, PANEL.base) + circle(56, -4, 20, INK),
    stroke("M26 8Q42 -34 92 -24Q84 22 26 8Z", PANEL.base, 20)
    + path("M26 8Q42 -34 92 -24Q84 22 26 8Z", INK),
    _diamond(58, -4, 35, 36, PANEL.base) + _diamond(58, -4, 18, 19, INK),
)
GRIN = "M-52 84Q0 98 52 84Q44 132 0 132Q-44 132 -52 84Z"
MOUTHS = (
    stroke(GRIN, DANGER.base, 14)
    + path(GRIN, INK)
    + clipped(path(GRIN, INK), *(rect(x, 76, 18, 32, WHITE.light, 4) for x in (-43, -21, 3, 25))),
    ellipse(0, 112, 28, 26, INK, stroke=DANGER.base, stroke_width=13),
    stroke("M-48 124Q0 76 48 124", DANGER.base, 30) + stroke("M-48 124Q0 76 48 124", INK, 12),
)


def _mask(crest: int, eyes: int, mouth: int) -> str:
    cheek = stroke("M62 46L112 34M64 64L112 54", REWARD.base, 8)
    paint = _whole(
        cheek,
        rect(0, -84, 120, 32, ACTION.shade),
        *(_diamond(x, -68, 8, 8, REWARD.base) for x in (0, 28, 56, 84)),
    )
    return (
        _whole(
            CRESTS[crest],
            circle(128, 54, 21, "none", stroke=REWARD.base, stroke_width=9),
            ellipse(116, 4, 24, 38, ACTION.shade),
            ellipse(118, 4, 10, 20, ACTION.base),
        )
        + path(FACE, ACTION.base)
        + clipped(path(FACE, INK), paint, stroke(FACE, ACTION.shade, 12))
        + _whole(EYE_HOLES[eyes])
        + stroke("M-5 -36H5L11 30Q28 42 24 58L0 66L-24 58Q-28 42 -11 30Z", ACTION.light, 6,
                 ACTION.light)
        + _whole(ellipse(13, 54, 6, 4, ACTION.shade))
        + MOUTHS[mouth]
    )


PROFILES = (  # the outline, and the half widths of the lip and the foot
    ("M-1 -146H52Q30 -100 48 -74C140 -56 140 60 44 126L56 146H-1Z", 62, 64),
    ("M-1 -146H44Q28 -100 44 -64C84 -20 132 20 126 78Q120 130 72 146H-1Z", 52, 82),
    ("M-1 -146H92Q58 -104 70 -68L116 -26V44L40 110Q34 128 66 146H-1Z", 102, 74),
)
HANDLES = (
    "M40 -116C130 -140 160 -60 84 8",
    "M40 -110H136V-52L80 4",
    "M80 4C170 -20 168 -112 122 -108C92 -104 96 -66 122 -72",
)
FRIEZES = (
    stroke(through(((22 * i, 28 if i % 2 else -4) for i in range(8)), False), PURPLE.shade, 9),
    "".join(circle(x, 12, 17, PURPLE.shade) + circle(x, 12, 7, REWARD.base) for x in (0, 44, 88)),
    "".join(polygon(star_points(x, 12, 21, 0.4, 4), PURPLE.shade, 1) for x in (0, 46, 92)),
)


def _vase(profile: int, handles: int, frieze: int) -> str:
    outline, lip, foot = PROFILES[profile]
    petals = (place(ellipse(0, -34, 7, 16, PURPLE.light), y=114, turn=t) for t in (0, 36))
    glaze = clipped(
        path(outline, INK),
        rect(-1, -150, 140, 300, PURPLE.base),
        rect(-1, -140, 140, 18, PURPLE.shade),
        rect(-1, -96, 140, 9, REWARD.base),
        *(circle(x, -46, 6, PURPLE.light) for x in (0, 22, 44)),
        *petals,
        rect(-1, -26, 140, 76, REWARD.base),
        rect(-1, -18, 140, 60, PANEL.light),
        FRIEZES[frieze],
    )
    rims = rect(-lip, -156, 2 * lip, 20, REWARD.base, 10)
    rims += rect(-foot, 138, 2 * foot, 20, REWARD.base, 10)
    handle = stroke(HANDLES[handles], REWARD.shade, 17) + stroke(HANDLES[handles], REWARD.base, 8)
    return _whole(handle, stroke(outline, PURPLE.shade, 10)) + _whole(glaze) + rims


def _half(side: str, subject, tint: str, features: tuple[int, int, int]) -> str:
    middle = face_middle(HEIGHT)
    card = (
        slab(2 * WIDTH, HEIGHT, PANEL, 36)
        + circle(WIDTH, middle, 170, mix(PANEL.base, tint, 0.22))
        + place(subject(*features), x=WIDTH, y=middle)
    )
    return place(card, x=0 if side == "left" else -WIDTH)


KINDS = ((_butterfly, ACTION.light), (_mask, ORANGE.light), (_vase, PURPLE.light))

for kind, (subject, tint) in enumerate(KINDS, 1):
    for number, features in enumerate(VARIANTS, 1):
        for side in ("left", "right"):
            draw = partial(_half, side, subject, tint, features)
            add(f"game_45_{side}_{kind}_{number}.png", Picture(WIDTH, HEIGHT, draw))
