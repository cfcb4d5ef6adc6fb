"""Level 33: twelve owls of one colouring. Any two differ in at least two features."""

from functools import partial
from itertools import product

from ..catalog import Picture, add
from ..palette import ACTION, BROWN, DANGER, GREEN, INK, PANEL, REWARD, SKY, WHITE, mix
from ..shapes import slab
from ..svg import circle, clipped, ellipse, group, path, place, stroke

SIZE = 360
BODY = (
    "M0 -122Q36 -122 56 -114Q80 -120 96 -142Q106 -112 92 -86Q104 -60 98 -20"
    "Q112 60 74 100Q52 122 0 122Q-52 122 -74 100Q-112 60 -98 -20"
    "Q-104 -60 -92 -86Q-106 -112 -96 -142Q-80 -120 -56 -114Q-36 -122 0 -122Z"
)


def _open_eye(x: float, glance: float) -> str:
    return (
        circle(x, -60, 33, WHITE.light)
        + circle(x + glance, -60, 18, INK)
        + circle(x + glance - 6, -67, 6, WHITE.light)
    )


def _wide_eyes() -> str:
    return _open_eye(-42, 2) + _open_eye(42, -2)


def _wink() -> str:
    return _open_eye(-42, 2) + stroke("M20 -54Q43 -80 66 -54", INK, 9)


def _drowsy_eyes() -> str:
    lid = path("M-34 -60A34 34 0 0 1 34 -60Z", BROWN.base) + stroke("M-32 -60H32", INK, 6)
    return _wide_eyes() + place(lid, x=-42) + place(lid, x=42)


def _bow_tie() -> str:
    loop = stroke("M0 0L38 -15Q44 0 38 15Z", DANGER.base, 9, DANGER.base)
    loop += stroke("M8 0H24", DANGER.shade, 5)
    return place(loop, place(loop, mirror=True), circle(0, 0, 11, DANGER.light), y=17)


def _neckerchief() -> str:
    band = "M-94 -15Q0 17 94 -15L96 -3Q60 16 26 21L0 39L-26 21Q-60 16 -96 -3Z"
    fold = stroke("M-30 10Q0 19 30 10", DANGER.shade, 5)
    return stroke(band, DANGER.base, 7, DANGER.base) + fold


def _wing() -> str:
    """It hangs from the shoulder, at the origin."""
    outline = "M0 -10Q34 -4 34 44Q34 78 14 102Q6 98 6 88Q-6 88 -8 72Q-20 66 -18 36Q-18 -6 0 -10Z"
    return path(outline, BROWN.shade) + stroke("M17 40Q18 58 12 74M1 30V54", BROWN.base, 5)


def _perch() -> str:
    leaf = path("M0 0Q-22 -24 0 -52Q22 -24 0 0Z", GREEN.base) + stroke("M0 0V-32", GREEN.shade, 4)
    return (
        place(leaf, x=-132, y=120, turn=-14)
        + place(leaf, x=124, y=122, turn=32, scale=0.85)
        + stroke("M-146 124Q0 134 146 126", mix(BROWN.shade, INK, 0.25), 20)
        + stroke("M-140 121L-96 123M82 125L112 124", BROWN.base, 4)
    )


EYES = (_wide_eyes, _wink, _drowsy_eyes)
NECKWEAR = (_bow_tie, _neckerchief)
BREAST_MARKS = (
    stroke("M-10 -5A10 10 0 0 0 10 -5", ACTION.shade, 7),
    circle(0, 0, 9, ACTION.shade),
    stroke("M0 -8V8", ACTION.shade, 7),
)


def _owl(eyes: int, neckwear: int, waving: int) -> str:
    # The breast is a check digit of the rest, which is what gives every pair a second difference.
    mark = BREAST_MARKS[(eyes + neckwear + waving) % len(BREAST_MARKS)]
    spots = ((-48, 62), (-16, 62), (16, 62), (48, 62), (-32, 91), (0, 91), (32, 91))
    cheek = mix(BROWN.light, PANEL.base, 0.5)
    plumage = clipped(
        path(BODY, INK),
        path(BODY, mix(BROWN.base, BROWN.shade, 0.5)),
        place(path(BODY, BROWN.base), x=-12, y=-3),
        ellipse(0, 62, 70, 62, cheek),
        *(place(mark, x=x, y=y) for x, y in spots),
    )
    owl = group(
        _perch(),
        plumage,
        place(_wing(), x=-88, y=4, mirror=True),
        place(_wing(), x=90, y=22, turn=-148, mirror=True) if waving else place(_wing(), x=88, y=4),
        stroke("M-14 -113L0 -104L14 -113", BROWN.light, 5),
        circle(-42, -60, 45, cheek),
        circle(42, -60, 45, cheek),
        EYES[eyes](),
        NECKWEAR[neckwear](),
        path("M0 -46Q14 -44 15 -33Q12 -18 0 -8Q-12 -18 -15 -33Q-14 -44 0 -46Z", REWARD.base),
        path("M0 -46Q14 -44 15 -33Q12 -18 0 -8Z", REWARD.shade),
        *(stroke(f"M{x} 118V131", REWARD.base, 11) for x in (-46, -34, -22, 22, 34, 46)),
    )
    sky = circle(180, 174, 152, SKY.light)
    return slab(SIZE, SIZE, PANEL, 48) + sky + place(owl, x=180, y=178, scale=1.04)


for number, features in enumerate(product(range(3), range(2), range(2)), 1):
    add(f"game_43_object_{number}.png", Picture(SIZE, SIZE, partial(_owl, *features)))
