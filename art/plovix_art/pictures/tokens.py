"""Simple pieces that are counted, compared or tinted: shapes, marbles, faces, letters, cubes."""

from functools import partial

from ..catalog import Picture, add, picture
from ..palette import (
    BLUE, GREEN, INK, PANEL, PINK, RED, REWARD, SKY, SLATE, WHITE, YELLOW, Tones, mix,
)
from ..shapes import ball, caption, slab, star, star_points
from ..svg import circle, clipped, ellipse, group, place, polar, polygon, rect, stroke, text

# Each is a function of its colour, and leaves room below for its lip.
SHAPES = (
    lambda colour: rect(12, 7, 216, 216, colour, 16),
    lambda colour: circle(120, 115, 114, colour),
    lambda colour: polygon([polar(120, 125, 113, 72 * i) for i in range(5)], colour, 10),
    lambda colour: polygon(star_points(120, 126, 115, 0.46), colour, 9),
)
MARBLES = {
    "game_23_sphere_1.png": (96, BLUE),
    "game_23_sphere_2.png": (96, GREEN),
    "game_23_sphere_3.png": (96, PINK),
    "game_26_sphere_1.png": (108, GREEN),
    "game_26_sphere_2.png": (108, BLUE),
    "game_26_sphere_3.png": (108, WHITE._replace(base="#E8EFF1")),
    "game_54_sphere.png": (140, SKY),
    "game_57_dot.png": (32, REWARD),
}
CUBES = {
    "game_25_cube_1.png": RED._replace(light="#FA4B40"),  # Its usual highlight is nearly pink.
    "game_25_cube_2.png": BLUE,
    "game_25_cube_3.png": PINK,
    "game_37_cube.png": REWARD,
}
MOUTHS = ("M19 39Q32 55 45 39", "M20 48Q32 34 44 48")

# Each carries a square of 100 about the origin onto a face of a cube 200 tall: top, left, right.
CUBE_FACES = (
    "matrix(.866 .5 -.866 .5 0 -50)",
    "matrix(.866 .5 0 1 -43.3 25)",
    "matrix(.866 -.5 0 1 43.3 25)",
)


def tintable(shape) -> str:
    """Neutral greys only, so that a tint keeps its hue."""
    return place(shape("#BEBEBE"), y=10) + shape("#FFFFFF")


def marble(size: int, tones: Tones) -> str:
    return ball(size / 2, size / 2, size / 2 - 0.5, tones)


def face(mouth: str) -> str:
    head = circle(32, 32, 31.5, YELLOW.shade)
    return (
        head
        + clipped(head, circle(30, 29, 31, YELLOW.base))
        + stroke("M9 22A25 25 0 0 1 22 9", YELLOW.light, 3.5)
        + "".join(
            ellipse(x, 25, 4, 5.5, INK) + circle(x - 1.2, 23, 1.4, WHITE.light) for x in (22, 42)
        )
        + stroke(mouth, INK, 4.5)
    )


def letter(character: str) -> str:
    return slab(96, 96, SLATE) + caption(character, 48, 35, 80, SLATE)


def cube(size: int, body: str, faces: list[str]) -> str:
    """A cube seen corner on, in a square of `size`; `faces` are painted on its three sides."""
    outline = polygon([polar(0, 0, 93, 60 * i) for i in range(6)], body, 11)
    sides = (group(side, transform=onto) for side, onto in zip(faces, CUBE_FACES))
    return place(outline, *sides, x=size / 2, y=size / 2, scale=size / 210)


def panel(colour: str, half: int = 47) -> str:
    return rect(-half, -half, 2 * half, 2 * half, colour, 11)


def plain_cube(tones: Tones) -> str:
    edges = mix(tones.base, tones.light, 0.5)
    return cube(80, edges, [panel(tones.light), panel(tones.base), panel(tones.shade)])


def toy_cube() -> str:
    """Drawn at 120 and shown at 64: at the ends of its swing a larger one leaves the window."""
    marks = (
        (REWARD.base, circle(0, 0, 21, WHITE.light)),
        (RED.base, text("A", 0, 0, 68, WHITE.light, font_weight=900)),
        (BLUE.base, polygon(star_points(0, 2, 26), WHITE.base, 3)),
    )
    woods = (PANEL.light, PANEL.base, PANEL.shade)
    faces = [panel(wood, 49) + panel(paint, 39) + mark for wood, (paint, mark) in zip(woods, marks)]
    return cube(120, PANEL.shade, faces)


@picture("game_61_lego.png", 64, 64)
def small_toy_cube() -> str:
    return place(toy_cube(), scale=64 / 120)


@picture("game_35_obj.png", 38, 36)
def triangle() -> str:
    return polygon([(19, 3), (35.5, 33), (2.5, 33)], REWARD.base, 2) + polygon(
        [(19, 3), (19, 23), (2.5, 33)], REWARD.light, 0.5
    )


@picture("pop_ball_balloon_1_1.png", 200, 200)
def fingertip() -> str:
    return circle(100, 100, 100, WHITE.light)


for number, shape in enumerate(SHAPES, 1):
    add(f"shp{number}.png", Picture(240, 240, partial(tintable, shape)))
for name, (size, tones) in MARBLES.items():
    add(name, Picture(size, size, partial(marble, size, tones)))
for name, tones in CUBES.items():
    add(name, Picture(80, 80, partial(plain_cube, tones)))
for number, mouth in enumerate(MOUTHS, 1):
    add(f"game_20_face_{number}.png", Picture(64, 64, partial(face, mouth)))
for character in "uv":
    add(f"level23_text_{character}.png", Picture(96, 96, partial(letter, character)))
add("game_50_object.png", Picture(120, 120, partial(star, 120)))
