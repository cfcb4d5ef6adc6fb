"""Three things that ask to be tapped: a drum, a bell and a big button."""

import math

from ..catalog import picture
from ..palette import BLUE, BROWN, DANGER, PANEL, RED, REWARD, SLATE, STEEL, Tones, mix
from ..svg import circle, clipped, ellipse, path, place, polygon, rect, stroke, through


def cylinder_side(top: float, bottom: float, across: float, down: float) -> str:
    """The outline of an upright cylinder in the middle of the picture, without its lid."""
    left, curve = 200 - across, f"a{across} {down} 0 0"
    return f"M{left} {top}V{bottom}{curve} 0 {2 * across} 0V{top}{curve} 1 {-2 * across} 0Z"


def cylinder(top: float, bottom: float, across: float, down: float, tones: Tones) -> str:
    side = path(cylinder_side(top, bottom, across, down), tones.base)
    return side + clipped(
        side,
        rect(200 + across * 0.62, 0, 200, 400, tones.shade),
        rect(200 - across * 0.78, 0, across * 0.16, 400, tones.light),
    )


@picture("game_33_object_1.png", 400, 400)
def drum() -> str:
    lacing = [
        (200 - 170 * math.cos(angle), (306 if i % 2 else 186) + 60 * math.sin(angle))
        for i, angle in enumerate(map(math.radians, range(10, 171, 20)))
    ]
    stick = (
        polygon([(0, -3), (196, -6), (196, 6), (0, 3)], BROWN.light, 4)
        + stroke("M20 4L196 7", BROWN.base, 5)
        + circle(0, 0, 22, DANGER.shade)
        + circle(-1, -3, 19, DANGER.base)
        + circle(-6, -9, 6, DANGER.light)
    )
    return (
        cylinder(170, 320, 174, 62, RED)
        + stroke(through(lacing, closed=False), PANEL.base, 8)
        + cylinder(308, 332, 182, 65, REWARD)
        + cylinder(160, 186, 182, 65, REWARD)
        + ellipse(200, 160, 182, 65, REWARD.light)
        + ellipse(200, 160, 166, 55, PANEL.shade)
        + ellipse(200, 165, 160, 50, PANEL.base)
        + "".join(circle(x, y + 3, 8, STEEL.light) for x, y in lacing[1:-1])
        + ellipse(146, 172, 28, 9, PANEL.shade)
        + ellipse(254, 172, 28, 9, PANEL.shade)
        + place(stick, x=250, y=138, turn=-40, scale=0.93)
        + place(stick, x=150, y=138, turn=40, scale=0.93, mirror=True)
    )


@picture("game_33_object_2.png", 400, 400)
def bell() -> str:
    """The kind that stands on a hotel's desk, and is rung from above."""
    outline = "M40 290C40 180 105 112 200 112S360 180 360 290Q200 340 40 290Z"
    dome = path(outline, REWARD.shade)
    rings = "M92 92L62 58M52 140L14 122M308 92L338 58M348 140L386 122"
    return (
        cylinder(330, 356, 196, 42, BROWN)
        + ellipse(200, 330, 196, 42, BROWN.light)
        + ellipse(200, 326, 160, 30, BROWN.shade)
        + cylinder(290, 322, 128, 24, SLATE)
        + rect(188, 50, 24, 70, STEEL.base)
        + rect(203, 50, 9, 70, STEEL.shade)
        + cylinder(34, 50, 48, 15, STEEL)
        + ellipse(200, 34, 48, 15, STEEL.light)
        + rect(168, 98, 64, 30, REWARD.shade, 12)
        + dome
        + clipped(dome, ellipse(176, 280, 146, 180, REWARD.base))
        + stroke("M80 228Q92 168 148 146", REWARD.light, 18)
        + circle(77, 259, 9, REWARD.light)
        + stroke("M38 293Q200 345 362 293", REWARD.shade, 20)
        + stroke("M38 287Q200 339 362 287", REWARD.light, 14)
        + stroke(rings, PANEL.base, 12)
    )


@picture("game_33_object_3.png", 400, 400)
def big_button() -> str:
    outline = "M52 160C52 10 348 10 348 160C348 292 52 292 52 160Z"
    dome = path(outline, mix(RED.base, RED.shade, 0.45))
    screws = (
        place(ellipse(0, 0, 10, 7, STEEL.shade), stroke("M-5 2L5-2", STEEL.light, 2.5), x=x, y=y)
        for x, y in ((24, 222), (376, 222), (98, 306), (302, 306))
    )
    return (
        cylinder(216, 256, 198, 128, BLUE)
        + ellipse(200, 216, 198, 128, STEEL.light)
        + ellipse(201, 218, 190, 121, STEEL.base)
        + "".join(screws)
        + ellipse(200, 204, 160, 106, SLATE.base)
        + path(cylinder_side(160, 200, 148, 100), RED.shade)
        + dome
        + clipped(dome, ellipse(184, 136, 150, 102, RED.base))
        + stroke("M88 136Q100 90 164 76", RED.light, 18)
        + circle(196, 73, 9, RED.light)
    )
