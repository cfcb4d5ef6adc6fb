"""Left and right hands, seen from the back or from the palm.

Every hand is drawn upright about the middle of its palm with the thumb on the left, which makes
it the back of a right hand or the palm of a left one. The other two are mirror images.
"""

import functools
import math
from typing import NamedTuple

from .. import catalog
from ..palette import ACTION, BLUE, DANGER, GREEN, PANEL, PURPLE, REWARD, Tones, mix
from ..svg import (
    Point, circle, clipped, ellipse, gradient, group, path, place, polar, rect, stroke,
)

SIZE = 560
MARGIN = 10
LEFT, RIGHT = 1, 2
BACK, PALM = "back", "palm"

SKINS = (
    Tones("#F8CBA8", "#E2A27E", "#FFE3CB"),
    Tones("#B97C50", "#955B37", "#D49C6F"),
    Tones("#96603E", "#74452B", "#B57E57"),
    Tones("#F6C0A6", "#DE977E", "#FFDCC9"),
    Tones("#EDB584", "#D08F5E", "#FBD3A9"),
    Tones("#D69C68", "#B47746", "#EBBC8C"),
)
BLUSH = "#F0776B"
SLEEVES = (ACTION, DANGER, BLUE, REWARD, PURPLE, GREEN)
SLEEVE_CORNERS = ((-80, 166), (88, 166), (-88, 236), (96, 236))


def curve(points: list[Point], closed: bool = False) -> str:
    """A smooth outline through the points."""

    def handle(behind: Point, point: Point, ahead: Point) -> str:
        near, far = math.dist(point, ahead), math.dist(point, behind)
        along = [(a - p) / near + (p - b) / (far or 1) for b, p, a in zip(behind, point, ahead)]
        reach = 0.35 * near / math.hypot(*along)
        return f"{point[0] + along[0] * reach:.1f} {point[1] + along[1] * reach:.1f}"

    run = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}" + "".join(
        f"C{handle(a, b, c)} {handle(d, c, b)} {c[0]:.1f} {c[1]:.1f}"
        for a, b, c, d in zip(run, run[1:], run[2:], run[3:])
    )


class Digit(NamedTuple):
    """A finger or a thumb. It leaves its root at `lean` and turns by `bend` along its length."""

    root: Point
    length: float
    width: float
    lean: float = 0
    bend: float = 0
    taper: float = 0.15
    folded: bool = False

    def radius(self, along: float) -> float:
        return self.width / 2 * (1 - self.taper * along * (0.4 + 0.6 * along))

    def at(self, along: float, across: float = 0) -> Point:
        """From 0 at the root to 1 at the middle of the tip, and from edge to edge, -1 to 1."""
        spine = polar(*self.root, self.length * along, self.lean + self.bend * along / 2)
        return polar(*spine, self.radius(along) * across, self.lean + self.bend * along + 90)

    def outline(self, start: float = 0.22) -> list[Point]:
        """Up the left edge, round the tip and down the right edge."""
        steps = (start, (1 + start) / 2, 0.96)
        heading = self.lean + self.bend
        tip = [polar(*self.at(1), self.radius(1), heading + angle) for angle in (-55, 0, 55)]
        return [self.at(t, -1) for t in steps] + tip + [self.at(t, 1) for t in steps[::-1]]

    def wear(self, along: float, *marks: str) -> str:
        """Lays marks drawn for an upright digit, 40 wide, on this one."""
        x, y = self.at(along)
        turn = self.lean + self.bend * along
        return place(*marks, x=x, y=y, turn=turn, scale=self.radius(along) / 20)


FINGERS = (
    Digit((-70, -86), 142, 50, bend=3),
    Digit((-18, -97), 157, 51, bend=1),
    Digit((33, -90), 143, 48, bend=-3),
    Digit((79, -67), 108, 43, bend=-5),
)


class Pose(NamedTuple):
    """How far the thumb and each finger lean; None for a finger that is folded."""

    thumb: float
    fingers: tuple[float | None, ...]


OPEN = Pose(-44, (-9, -1, 7, 17))
SPREAD = Pose(-52, (-15, -2, 12, 29))
RELAXED = Pose(-37, (-5, 0, 5, 12))
POINTING = Pose(-46, (-5, None, None, None))
VICTORY = Pose(-44, (-15, 7, None, None))
THREE = Pose(-42, (-13, -1, 11, None))
LOVE = Pose(-52, (-9, None, None, 17))
CALLING = Pose(-52, (None, None, None, 26))

# For each round, the pose, view and turn of its pictures. The left and the right hand share
# each entry, so that the angle never gives the side away.
ROUNDS = (
    (
        (OPEN, BACK, 0), (OPEN, PALM, 0), (SPREAD, BACK, 0),
        (SPREAD, PALM, 0), (RELAXED, BACK, 0), (RELAXED, PALM, 0),
    ),
    (
        (OPEN, BACK, 90), (SPREAD, PALM, -90), (RELAXED, BACK, 180),
        (OPEN, PALM, 145), (SPREAD, BACK, -125), (RELAXED, PALM, 50),
    ),
    (
        (POINTING, BACK, -80), (VICTORY, PALM, 40), (LOVE, BACK, 150),
        (POINTING, PALM, 105), (CALLING, BACK, -40), (THREE, PALM, -140),
    ),
)


def fingers_of(pose: Pose) -> list[Digit]:
    """From the index to the little finger. A folded one ends at its knuckle."""
    return [
        finger._replace(length=20, width=finger.width + 1, bend=0, taper=0, folded=True)
        if lean is None
        else finger._replace(lean=lean)
        for finger, lean in zip(FINGERS, pose.fingers)
    ]


def thumb_of(pose: Pose) -> Digit:
    return Digit(polar(-62, 76, 82, pose.thumb - 3), 102, 62, pose.thumb + 7, -20, 0.23)


def web_between(finger: Digit, following: Digit) -> Point:
    (x1, y1), (x2, y2) = finger.at(0, 1), following.at(0, -1)
    rise = (2, 10, 21)[finger.folded + following.folded]
    return (x1 + x2) / 2, (y1 + y2) / 2 - rise


def silhouette(thumb: Digit, fingers: list[Digit]) -> list[Point]:
    """Clockwise from the thumb's side of the wrist."""
    crook = thumb.at(0.34, 1)
    web = ((crook[0] - 94) / 2 + 2, crook[1] + 10)
    points = [(-64, 180), (-63, 156), (-74, 122), thumb.at(-0.4, -0.96), *thumb.outline(0.1)[:-2]]
    points += [thumb.at(0.62, 1), crook, web, (-95, crook[1] - 12), (-95, -68)]
    if fingers[0].folded:
        points.append(fingers[0].at(0.9, -1))
    for finger, following in zip(fingers, [*fingers[1:], None]):
        points += finger.outline()[3:-3] if finger.folded else finger.outline()
        if following:
            points.append(web_between(finger, following))
    if fingers[-1].folded:
        points.append(fingers[-1].at(0.9, 1))
    return points + [(102, -40), (103, 14), (94, 72), (76, 120), (71, 152), (72, 180)]


def crease(points: list[Point], colour: str, width: float) -> str:
    """A line that swells in the middle and fades to a point at either end."""
    (x1, y1), (x2, y2) = points[0], points[-1]
    heading = math.degrees(math.atan2(y2 - y1, x2 - x1))
    edges = (
        [points[0], *(polar(*point, side, heading) for point in points[1:-1]), points[-1]]
        for side in (width / 2, -width / 2)
    )
    return stroke(curve(next(edges)) + "L" + curve(next(edges)[::-1])[1:], colour, 1.2, colour)


def line_colour(skin: Tones) -> str:
    return mix(skin.shade, "#5A2418", 0.36)


def modelled(outline: str, skin: Tones, light: Point, depth: float = 9) -> str:
    """A shape with a lit rim towards the light and a band of shade away from it."""
    x, y = light
    lit = place(path(outline, skin.light), x=x * depth, y=y * depth)
    middle = clipped(
        path(outline, skin.base, transform=f"translate({x * depth:.1f} {y * depth:.1f})"),
        place(path(outline, skin.base), x=-x * 5, y=-y * 5),
    )
    return path(outline, skin.shade) + clipped(path(outline, skin.base), lit, middle)


def nail(skin: Tones) -> str:
    plate = "M-13-4C-13-19 13-19 13-4L12.5 9C12 23-12 23-12.5 9Z"
    return (
        path(plate, mix(skin.light, "#FFC9C4", 0.75))
        + clipped(
            path(plate, "#000"),
            ellipse(0, 20, 9, 8, "#FFE9E2"),
            stroke("M-15-4Q0-22 15-4", "#FFFAF4", 9),
        )
        + stroke(plate, line_colour(skin), 2.4)
    )


def back_marks(thumb: Digit, fingers: list[Digit], skin: Tones) -> str:
    """Nails, wrinkled joints, knuckles and tendons."""
    line = mix(skin.shade, line_colour(skin), 0.5)
    wrinkle = crease([(-11, -3), (0, -7), (11, -3)], line, 2.4)
    joint = wrinkle + place(wrinkle, y=8, scale=0.8)
    knuckle = crease([(-14, 3), (-6, -4), (6, -4), (14, 3)], line, 3)
    marks = [thumb.wear(0.97, nail(skin)), thumb.wear(0.42, joint)]
    for finger in fingers:
        x, y = finger.root
        if finger.folded:
            marks.append(place(knuckle, x=x, y=y - 4))
        else:
            marks += [finger.wear(0.985, nail(skin)), finger.wear(0.37, joint)]
            marks.append(finger.wear(0.68, place(wrinkle, scale=0.8)))
            marks.append(place(knuckle, x=x * 0.94, y=y + 30))
        start = y + (22 if finger.folded else 54)
        tendon = [(x * 0.9, start), (x * 0.72 + 1, start + 42), (x * 0.48 + 3, start + 92)]
        marks.append(crease(tendon, mix(skin.base, skin.shade, 0.6), 4))
    for finger, following in zip(fingers, fingers[1:]):
        if finger.folded or following.folded:
            x, y = web_between(finger, following)
            marks.append(crease([(x, y - 2), (x, y + 6), (x * 0.97, y + 30)], line_colour(skin), 3))
    return "".join(marks) + crease([(46, 118), (53, 128), (50, 140)], skin.shade, 3)


def palm_marks(thumb: Digit, fingers: list[Digit], skin: Tones) -> str:
    """Soft pads, the lines of the palm and the creases of the joints."""
    line = mix(skin.shade, line_colour(skin), 0.7)
    fold = crease([(-15, 0), (0, 2), (15, 0)], line, 2.2)
    glow, pad = gradient("radial", [(0.3, BLUSH, 0.3), (1, BLUSH, 0)])
    mound = [(-74, 0), (-42, 16), (-22, 58), (-24, 104), (-58, 100), (-88, 50)]
    heel = [(76, 4), (84, 40), (68, 92), (38, 112), (26, 90), (48, 44)]
    marks = [
        glow,
        ellipse(6, 16, 74, 84, pad, opacity=0.7),
        *(path(curve(cushion, closed=True), skin.light, opacity=0.5) for cushion in (mound, heel)),
        crease([(-88, -22), (-40, 4), (-11, 56), (-10, 114)], line, 5),
        crease([(-88, -26), (-34, -18), (16, 2), (50, 28)], line, 4.4),
        crease([(-42, -62), (-6, -42), (46, -30), (90, -25)], line, 4.4),
        crease([(-36, 133), (4, 139), (44, 133)], skin.shade, 3),
        thumb.wear(0.95, ellipse(0, 0, 22, 30, pad)),
        thumb.wear(0.55, fold),
        thumb.wear(0.06, fold),
    ]
    for finger in fingers:
        if not finger.folded:
            marks.append(finger.wear(0.96, ellipse(0, 0, 22, 30, pad)))
            marks += [finger.wear(along, fold) for along in (0.03, 0.39, 0.73)]
    return "".join(marks)


def curled(fingers: list[Digit], skin: Tones, light: Point) -> str:
    """The folded fingers as they lie on the palm, nails outwards."""
    shadows, bodies = [], []
    for finger, straight in reversed(list(zip(fingers, FINGERS))):
        if not finger.folded:
            continue
        x, y = finger.root
        digit = Digit((x, y - 18), straight.length * 0.62, finger.width, 183 + x / 13, 4, 0.14)
        knuckle = [polar(*digit.root, digit.width / 2, digit.lean + a) for a in (125, 180, 235)]
        outline = curve(digit.outline(0.05) + knuckle, closed=True)
        shadows.append(place(path(outline, skin.shade), x=-light[0] * 6, y=7 - light[1] * 4))
        bodies += [
            modelled(outline, skin, light, 7),
            stroke(outline, line_colour(skin), 3),
            digit.wear(0.98, place(nail(skin), scale=0.85)),
            digit.wear(0.42, crease([(-11, 0), (0, -3), (11, 0)], line_colour(skin), 2)),
        ]
    return group(*shadows, opacity=0.7) + "".join(bodies)


def sleeve(cloth: Tones, light: Point) -> str:
    arm = "M-76 186H84L92 226Q94 236 82 236H-74Q-86 236-84 226Z"
    cuff = "M-68 162Q4 172 76 162Q84 161 84 170V190Q84 197 76 198Q4 208-68 198Q-76 197-76 190V170"
    return (
        modelled(arm, cloth, light)
        + clipped(path(arm, "#000"), place(path(cuff, cloth.shade), y=7))
        + modelled(cuff + "Q-76 161-68 162Z", PANEL, light, 6)
        + circle(58, 183, 6.5, cloth.base)
    )


def hand(side: int, pose: Pose, view: str, turn: float, skin: Tones, cloth: Tones) -> str:
    mirror = (side == LEFT) == (view == BACK)
    flip = -1 if mirror else 1
    light = polar(0, 0, 1, (-55 - turn) * flip)
    thumb, fingers = thumb_of(pose), fingers_of(pose)
    points = silhouette(thumb, fingers)
    outline = curve(points)

    if view == BACK:
        surface, marks, over = skin, back_marks(thumb, fingers, skin), ""
    else:
        surface = Tones(
            base=mix(skin.base, "#FFD5BC", 0.3),
            shade=mix(skin.shade, skin.base, 0.2),
            light=mix(skin.light, "#FFE6D4", 0.3),
        )
        marks, over = palm_marks(thumb, fingers, surface), curled(fingers, skin, light)
    body = modelled(outline, surface, light)
    body += clipped(path(outline, "#000"), marks, rect(-80, 157, 170, 30, skin.shade))
    body += stroke(outline, line_colour(skin), 3) + over + sleeve(cloth, light)

    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    extremes = [*points, *SLEEVE_CORNERS]
    xs = [flip * x * cos - y * sin for x, y in extremes]
    ys = [flip * x * sin + y * cos for x, y in extremes]
    scale = min(1.12, (SIZE - 2 * MARGIN) / max(max(xs) - min(xs), max(ys) - min(ys)))
    x, y = (SIZE / 2 - scale * (max(reach) + min(reach)) / 2 for reach in (xs, ys))
    return place(body, x=x, y=y, scale=scale, turn=turn, mirror=mirror)


def _enter_hands() -> None:
    for round_, rows in enumerate(ROUNDS, 1):
        for side in (LEFT, RIGHT):
            for number, row in enumerate(rows, 1):
                skin = SKINS[(number + round_ + 3 * side) % len(SKINS)]
                cloth = SLEEVES[(2 * round_ + side - number) % len(SLEEVES)]
                draw = functools.partial(hand, side, *row, skin, cloth)
                name = f"game_51_r{round_}_{side}_hand_{number}.png"
                catalog.add(name, catalog.Picture(SIZE, SIZE, draw))


_enter_hands()
