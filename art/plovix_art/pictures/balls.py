"""Five sports balls. Those made of panels are laid out on a real sphere and projected."""

import itertools
import math
from dataclasses import dataclass

from ..catalog import picture
from ..palette import BLUE, BROWN, GREEN, INK, ORANGE, PURPLE, RED, SLATE, WHITE, YELLOW, mix
from ..svg import Point, circle, clipped, path, place, stroke, through

RADIUS = 238
Vector = tuple[float, float, float]


@dataclass(frozen=True)
class Globe:
    """A sphere about the origin, turned by degrees about x, then y, then z (the line of sight)."""

    pitch: float
    yaw: float
    roll: float

    def _turned(self, point: Vector) -> Vector:
        x, y, z = (part / math.hypot(*point) for part in point)
        y, z = _rotated(y, z, self.pitch)
        z, x = _rotated(z, x, self.yaw)
        x, y = _rotated(x, y, self.roll)
        return x, y, z

    def patch(self, border: list[Vector], colour: str) -> str:
        """What lies behind the ball is pushed out past its edge."""
        points = [self._turned(point) for point in border]
        if all(z < 0 for _, _, z in points):
            return ""
        reaches = [RADIUS if z >= 0 else 1.02 * RADIUS / math.hypot(x, y) for x, y, z in points]
        return path(through((x * r, y * r) for (x, y, _), r in zip(points, reaches)), colour)

    def line(self, course: list[Vector], colour: str, width: float) -> str:
        runs = itertools.groupby(map(self._turned, course), key=lambda point: point[2] > 0)
        outline = "".join(
            through(((x * RADIUS, y * RADIUS) for x, y, _ in run), closed=False)
            for in_front, run in runs
            if in_front
        )
        return stroke(outline, colour, width) if outline else ""


def _rotated(a: float, b: float, degrees: float) -> Point:
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return a * cos - b * sin, a * sin + b * cos


def on_sphere(from_pole: float, around: float) -> Vector:
    z, out = _rotated(1, 0, from_pole)
    return *_rotated(out, 0, around), z


def parallel(from_pole: float) -> list[Vector]:
    return [on_sphere(from_pole, around) for around in range(0, 361, 3)]


def between(start: Vector, end: Vector, amount: float) -> Vector:
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def arc(start: Vector, end: Vector) -> list[Vector]:
    return [between(start, end, step / 8) for step in range(9)]


def lit(colour: str, *pattern: str) -> str:
    outline = circle(0, 0, RADIUS, colour)
    shade = circle(-36, -42, RADIUS + 70, "none", stroke=INK, stroke_width=140, opacity=0.24)
    glint = stroke("M-190-62A200 200 0 0 1-96-175", WHITE.light, 22, opacity=0.6)
    return place(outline, clipped(outline, *pattern, shade), glint, x=240, y=240)


@picture("game_9_sphere_1.png", 480, 480)
def football() -> str:
    """An icosahedron with its corners cut off: each corner leaves a black pentagon."""
    globe, slope = Globe(12, -14, 20), math.degrees(math.atan(2))
    corners = [on_sphere(0, 0), on_sphere(180, 0)]
    corners += [on_sphere(180 - slope if i % 2 else slope, 36 * i) for i in range(10)]
    stitches, pentagons = [], []
    for corner in corners:
        left = [other for other in corners if 0 < math.dist(corner, other) < 1.1]
        ring = [left.pop()]
        while left:
            left.sort(key=lambda other: -math.dist(ring[-1], other))
            ring.append(left.pop())
        tips = [between(corner, other, 1 / 3) for other in ring]
        border = [point for i in range(5) for point in arc(tips[i - 1], tips[i])]
        pentagons.append(globe.patch(border, SLATE.base))
        stitches += [
            globe.line(arc(tip, between(corner, other, 0.5)), SLATE.light, 6)
            for tip, other in zip(tips, ring)
        ]
    rim = circle(0, 0, RADIUS, "none", stroke=WHITE.base, stroke_width=8)
    return lit(WHITE.base, *stitches, *pentagons, rim)


@picture("game_9_sphere_2.png", 480, 480)
def basketball() -> str:
    grooves = (
        "M-250-6Q0 50 250-6M-4-250Q44 0-4 250"
        "M-182-182C-62-80-62 110-182 186M176-186C104-80 104 104 176 190"
    )
    return lit(ORANGE.base, place(stroke(grooves, mix(BROWN.shade, INK, 0.45), 13), turn=24))


@picture("game_9_sphere_3.png", 480, 480)
def beach_ball() -> str:
    globe, down = Globe(32, 18, 0), range(0, 133, 3)
    panels = (
        globe.patch(
            [on_sphere(angle, start) for angle in down]
            + [on_sphere(down[-1], start + step) for step in range(0, 60, 3)]
            + [on_sphere(angle, start + 60) for angle in reversed(down)],
            tones.base,
        )
        for start, tones in zip(range(20, 380, 60), (BLUE, WHITE, RED, YELLOW, GREEN, ORANGE))
    )
    cap = globe.patch(parallel(15), WHITE.shade) + globe.patch(parallel(13), WHITE.light)
    return lit(WHITE.base, *panels, cap)


@picture("game_9_sphere_4.png", 480, 480)
def tennis_ball() -> str:
    seam = "M-196-176C-40-110-40 120-190 180M190-184C50-110 50 110 200 176"
    felt = mix(YELLOW.base, GREEN.light, 0.45)
    furrow = stroke(seam, mix(felt, GREEN.shade, 0.4), 38)
    return lit(felt, place(furrow, stroke(seam, WHITE.light, 22), turn=32))


@picture("game_9_sphere_5.png", 480, 480)
def bowling_ball() -> str:
    swirl = mix(PURPLE.base, PURPLE.light, 0.35)
    marbling = (
        "M-250 40C-150-60-130 110-20 110S150 170 230 60C190 210 70 160-30 160S-150 20-250 90Z"
        "M-200-150C-120-40-60-210 60-240C-40-170-100 10-220-100Z"
        "M-170 170C-110 140-70 220 60 215C-40 260-110 190-150 200Z"
        "M150-190C220-110 150-30 240 10C150 10 180-100 130-190Z"
    )
    holes = (
        circle(x + 2, y + 3, size + 6, PURPLE.light)
        + circle(x, y, size, PURPLE.shade)
        + clipped(circle(x, y, size, INK), circle(x - 5, y - 7, size - 2, INK))
        for x, y, size in ((8, -112, 29), (96, -80, 29), (16, 10, 36))
    )
    return lit(PURPLE.base, path(marbling, swirl), *holes)
