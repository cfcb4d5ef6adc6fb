"""Level 45: lopsided figures on discs, three turned copies and an odd one.

Only the disc is lit. The figures have no light of their own, and an odd one keeps the colours and
the reach of its fellows, so nothing but its shape gives it away.
"""

from functools import partial

from ..catalog import Picture, add
from ..palette import (
    ACTION, BLUE, BROWN, DANGER, GREEN, INK, ORANGE, PANEL, PINK, PURPLE, REWARD, SKY, SLATE, WHITE,
    mix,
)
from ..shapes import face_middle, knob
from ..svg import circle, clipped, group, path, place, polar, rect, stroke

SIZE = 300


def _soft(outline: str, colour: str) -> str:
    return stroke(outline, colour, 8, colour)


def _eye(x: float, y: float, radius: float) -> str:
    return circle(x, y, radius, WHITE.light) + circle(x + radius * 0.2, y, radius * 0.58, INK)


def _fish(odd: bool = False) -> str:
    body = "M-62 0Q-20 -58 36 -54Q90 -48 110 4Q90 52 30 52Q-24 52 -62 0Z"
    fan = "M-46 0L-86 -38C-120 -24 -120 24 -86 38Z"
    fork = "M-46 0Q-60 -46 -100 -54Q-94 -20 -76 0Q-94 20 -100 54Q-60 46 -46 0Z"
    spots = [circle(x, y, 9, WHITE.light) for x, y in ((-30, -4), (-6, -26), (26, -32), (-6, 28))]
    stripes = [stroke(f"M{x} -60Q{x - 22} 0 {x} 60", WHITE.light, 11) for x in (-12, 18)]
    return group(
        _soft(fan if odd else fork, DANGER.base),
        _soft("M56 -46Q30 -96 -30 -92Q-12 -66 -26 -30Z", DANGER.base),
        _soft("M34 46Q22 76 -6 78L2 44Z", DANGER.base),
        stroke("M24 -54Q14 -72 0 -78M4 -52L-4 -62", DANGER.shade, 4),
        path(body, ORANGE.base),
        clipped(path(body, INK), *(spots if odd else stripes), circle(122, 0, 74, REWARD.base)),
        _soft("M38 8Q20 -4 8 6Q14 26 38 16Z", DANGER.base),
        _eye(76, -14, 13),
        stroke("M102 15Q90 24 78 18", ORANGE.shade, 5),
    )


def _sailboat(odd: bool = False) -> str:
    mainsail = "M-2 -56L-66 -84L-78 26H-2Z" if odd else "M-2 -86Q-60 -40 -90 26H-2Z"
    hull = "M-96 46H102Q86 92 50 94H-66Q-88 82 -96 46Z"
    return group(
        _soft("M10 -114L48 -103L10 -92Z", DANGER.base),
        stroke("M10 -116V46", BROWN.shade, 8),
        _soft(mainsail, DANGER.base),
        clipped(path(mainsail, INK), *(rect(-99, y, 99, 14, WHITE.light) for y in (-36, -6))),
        _soft("M22 -70L88 26H22Z", REWARD.base),
        _soft(hull, BLUE.base),
        stroke("M-96 47H102", BLUE.shade, 11),
        *(circle(x, 73, 8, SKY.light) for x in (-4, 24, 52)),
    )


def _teapot(odd: bool = False) -> str:
    round_belly = "M-36 -46C-92 -22 -84 52 -40 70H40C84 52 92 -22 36 -46Z"
    belly = "M-38 -46L-72 70H72L38 -46Z" if odd else round_belly
    petals = (circle(*polar(0, 14, 17, 72 * i), 11, WHITE.light) for i in range(5))
    return group(
        stroke("M-44 -20C-122 -60 -128 44 -52 42", ACTION.shade, 14),
        _soft("M50 6Q80 6 82 -20Q86 -46 112 -44Q100 -30 100 -6Q96 42 52 48Z", ACTION.shade),
        circle(0, -82, 12, DANGER.base),
        _soft("M-34 -50Q0 -92 34 -50Z", ACTION.shade),
        _soft(belly, ACTION.base),
        stroke("M-42 -48H42M-46 76H46", REWARD.base, 11),
        *petals,
        circle(0, 14, 9, DANGER.base),
    )


def _key(odd: bool = False) -> str:
    lengths = (56, 56, 30) if odd else (56, 30, 56)
    teeth = (rect(36 + 26 * i, 0, 18, n, REWARD.shade, 5) for i, n in enumerate(lengths))
    lobes = [polar(-66, -4, 25, 90 * i) for i in range(4)]
    return group(
        *teeth,
        rect(-40, -18, 156, 28, REWARD.shade, 14),
        rect(-40, -12, 150, 16, REWARD.base, 8),
        *(circle(x, y, 29, REWARD.shade) for x, y in lobes),
        *(circle(x, y, 22, REWARD.base) for x, y in lobes),
        circle(-66, -4, 24, DANGER.shade),
        circle(-66, -4, 17, DANGER.base),
        *(rect(x, -26, 11, 44, BROWN.base, 5) for x in (-8, 8)),
    )


def _locomotive(odd: bool = False) -> str:
    def wheel(x: float, y: float, radius: float) -> str:
        tyre = circle(x, y, radius, INK) + circle(x, y, radius - 6, DANGER.base)
        return tyre + circle(x, y, radius * 0.3, REWARD.base)

    funnel = _soft("M-8 -20L-14 -64H14L8 -20Z", SLATE.base) + stroke("M-16 -68H16", DANGER.base, 11)
    dome = rect(-14, -48, 28, 40, REWARD.base, 14)
    funnel_x, dome_x = (14, 58) if odd else (58, 14)
    return group(
        place(funnel, x=funnel_x),
        place(dome, x=dome_x),
        circle(92, 6, 12, REWARD.base),
        rect(-40, -24, 132, 60, GREEN.base, 20),
        *(rect(x, -24, 7, 60, GREEN.shade) for x in (-4, 32, 66)),
        rect(-86, -62, 64, 100, GREEN.shade, 6),
        rect(-73, -46, 38, 34, SKY.light, 7),
        stroke("M-88 -64H-18", DANGER.base, 14),
        _soft("M82 38L102 62H82Z", DANGER.base),
        stroke("M-90 38H86", SLATE.base, 14),
        wheel(-50, 50, 33),
        wheel(10, 62, 21),
        wheel(56, 62, 21),
    )


def _cottage(odd: bool = False) -> str:
    door = path("M-19 78V28A19 19 0 0 1 19 28V78Z", BROWN.shade) + circle(9, 50, 4, REWARD.base)
    window = rect(-22, 10, 44, 44, BLUE.shade, 6) + "".join(
        rect(x, y, 15, 15, SKY.light, 2) for x in (-17, 2) for y in (15, 34)
    )
    side = -1 if odd else 1
    return group(
        rect(36, -88, 24, 60, BROWN.base),
        stroke("M34 -88H62", BROWN.shade, 11),
        path("M-72 80V-14L0 -80L72 -14V80Z", REWARD.base),
        stroke("M-92 -6L0 -90L92 -6", DANGER.base, 24),
        circle(0, -30, 15, SKY.light, stroke=BLUE.shade, stroke_width=6),
        place(door, x=-33 * side),
        place(window, x=31 * side),
        stroke("M-80 82H80", GREEN.base, 14),
    )


def _duck() -> str:
    return group(
        _soft("M72 -50Q88 -42 106 -46Q110 -28 70 -28Z", DANGER.base),
        stroke("M78 -37Q92 -34 104 -38", DANGER.shade, 3),
        path(
            "M-102 -22Q-60 10 8 -8H56C104 20 92 88 10 88C-70 90 -106 44 -102 -22Z", REWARD.base
        ),
        circle(36, -50, 44, REWARD.base),
        stroke("M28 -92Q24 -104 12 -106M38 -92Q40 -102 34 -110", REWARD.base, 7),
        _soft("M-56 26Q-20 30 10 20C48 16 46 62 4 64Q-42 66 -56 26Z", ORANGE.base),
        stroke("M-22 42Q-4 50 14 44", ORANGE.shade, 4),
        stroke("M8 -9Q34 6 62 -7", BLUE.base, 12),
        circle(40, -32, 8, ORANGE.light),
        _eye(52, -58, 12),
    )


def _snail() -> str:
    foot = "M-106 58Q-70 40 -50 20H30Q48 16 48 -10C48 -46 100 -46 100 -8Q102 68 44 70H-84Z"
    whorl = "M-22 -14A8 8 0 0 1 -22 2A18 18 0 0 1 -22 -34A29 29 0 0 1 -22 24A41 41 0 0 1 -22 -58"
    return group(
        stroke("M64 -30L54 -66M82 -30L88 -60", GREEN.shade, 7),
        _soft(foot, GREEN.base),
        stroke("M-76 62H44Q66 62 78 46", GREEN.light, 7),
        circle(-22, -14, 65, PURPLE.shade),
        circle(-22, -14, 58, PURPLE.base),
        stroke(whorl + "A50 50 0 0 1 22 -14", PINK.light, 7),
        *(circle(x, y, 14, GREEN.shade) + _eye(x, y, 10) for x, y in ((54, -72), (88, -62))),
        stroke("M74 0Q84 12 96 0", INK, 4),
    )


def _helicopter() -> str:
    cabin = "M-24 -14Q-10 -38 30 -38C80 -38 104 0 102 24Q100 52 60 52H16Q-30 50 -24 -14Z"
    windscreen = rect(46, -40, 70, 56, SKY.base, 14)
    return group(
        stroke("M10 50L4 76M58 50L64 76M-16 76H72Q84 76 88 68", SLATE.base, 8),
        stroke("M26 -36V-64", SLATE.base, 11),
        stroke("M-46 -66H96", SLATE.shade, 9),
        circle(26, -66, 10, REWARD.base),
        _soft("M-14 -14L-84 -6L-94 -30H-102L-98 8L-12 32Z", DANGER.shade),
        path(cabin, DANGER.base),
        clipped(path(cabin, INK), windscreen, rect(-40, 26, 150, 9, WHITE.light)),
        rect(2, -20, 32, 32, SKY.base, 9),
        stroke("M-112 -14L-80 18M-112 18L-80 -14", SLATE.shade, 7),
        circle(-96, 2, 7, REWARD.base),
    )


def _altered(figure):
    return figure, partial(figure, odd=True)


def _mirrored(figure):
    return figure, lambda: place(figure(), mirror=True)


# A figure and its odd twin, the tint of the disc, and the turns of the four pictures. The turns lie
# unevenly apart, and a mirrored figure neither stands nor faces the way that another does.
ROUNDS = (
    (
        (_altered(_fish), SKY, (24, 122, 203, 298)),
        (_altered(_sailboat), ACTION, (338, 63, 251, 164)),
        (_altered(_teapot), PINK, (28, 209, 294, 112)),
    ),
    (
        (_altered(_key), PURPLE, (33, 207, 305, 119)),
        (_altered(_locomotive), SKY, (341, 76, 157, 249)),
        (_altered(_cottage), GREEN, (27, 124, 212, 309)),
    ),
    (
        (_mirrored(_duck), SKY, (335, 70, 200, 290)),
        (_mirrored(_snail), REWARD, (22, 150, 245, 107)),
        (_mirrored(_helicopter), SKY, (68, 160, 305, 208)),
    ),
)


def _disc(figure, tint: str, turn: float) -> str:
    x, y = SIZE / 2, face_middle(SIZE)
    return (
        knob(SIZE, PANEL)
        + circle(x, y, 132, mix(PANEL.light, tint, 0.45))
        + place(figure(), x=x, y=y, turn=turn)
    )


for round_number, questions in enumerate(ROUNDS, 1):
    for question, ((usual, odd_one), tones, turns) in enumerate(questions, 1):
        for number, turn in enumerate(turns, 1):
            draw = partial(_disc, odd_one if number == 4 else usual, tones.light, turn)
            add(f"game_55_r{round_number}_i{question}_{number}.png", Picture(SIZE, SIZE, draw))
