"""Things of glass and metal: phones, light bulbs, the gear, the rocket and the aquarium."""

from ..catalog import picture
from ..palette import (
    ACTION, BLUE, DANGER, GREEN, INK, ORANGE, PANEL, PINK, PURPLE, REWARD, SKY, SLATE, STEEL,
    WHITE, YELLOW, Tones, mix,
)
from ..shapes import star_points
from ..svg import (
    circle, clipped, ellipse, gradient, group, path, place, polar, polygon, rect, stroke, through,
)


def phone_case(mirror: bool = False) -> str:
    keys = rect(-100, 78, 8, 30, ACTION.shade, 3) + rect(-100, 116, 8, 30, ACTION.shade, 3)
    keys += rect(92, 96, 8, 46, ACTION.shade, 3)
    body = rect(4, 0, 192, 360, ACTION.shade, 32)
    shell = rect(0, -4, 192, 358, ACTION.light, 32) + rect(7, 4, 185, 350, ACTION.base, 29)
    return place(keys, x=100, mirror=mirror) + body + clipped(body, shell)


def phone_front(*display: str) -> str:
    screen = rect(17, 14, 166, 330, INK, 20)
    return (
        phone_case()
        + rect(11, 8, 178, 342, INK, 25)
        + clipped(screen, *display)
        + circle(100, 29, 7, INK)
        + circle(100, 29, 3, SLATE.light)
    )


@picture("game_12_mobile_off.png", 200, 360)
def dark_phone() -> str:
    sheen = path("M0 190L200 20V100L0 270ZM0 290L200 120V140L0 310Z", SLATE.base, opacity=0.55)
    return phone_front(rect(0, 0, 200, 360, SLATE.shade), sheen)


@picture("game_12_mobile_on.png", 200, 360)
def lit_phone() -> str:
    definition, sky = gradient("linear", [(0, SKY.base, 1), (0.7, PANEL.base, 1)], x2=0, y2=1)
    apps = (
        (DANGER, path("M0 10C-20-3-7-16 0-6C7-16 20-3 0 10Z", WHITE.light)),
        (BLUE, rect(-11, -9, 22, 16, WHITE.light, 5) + path("M-6 5v8l9-8Z", WHITE.light)),
        (PURPLE, polygon(star_points(0, 1, 11), WHITE.light, 1)),
    )
    return definition + phone_front(
        rect(0, 0, 200, 360, sky),
        stroke("".join(
            through([polar(100, 135, 46, turn), polar(100, 135, 58, turn)], closed=False)
            for turn in range(0, 360, 36)
        ), REWARD.base, 7),
        circle(100, 135, 35, REWARD.base),
        stroke("M76 130A25 25 0 0 1 94 111", REWARD.light, 6),
        path("M0 235Q50 190 110 232T200 215V360H0Z", GREEN.light),
        path("M0 275Q80 262 130 238T200 235V360H0Z", GREEN.base),
        rect(25, 280, 150, 56, WHITE.light, 16, opacity=0.8),
        *(
            place(rect(-19, -19, 38, 38, tones.base, 11), mark, x=53 + 47 * index, y=308)
            for index, (tones, mark) in enumerate(apps)
        ),
    )


@picture("game_12_mobile_flip.png", 200, 360)
def phone_back() -> str:
    lenses = (
        circle(48, y, 18, STEEL.light)
        + circle(48, y, 14.5, INK)
        + circle(48, y, 7, BLUE.shade)
        + circle(44, y - 4, 3, SKY.light)
        for y in (46, 88)
    )
    return (
        phone_case(mirror=True)
        + path("M7 250L192 92V160L7 318Z", ACTION.light, opacity=0.22)
        + rect(23, 21, 50, 120, ACTION.shade, 25)
        + "".join(lenses)
        + circle(48, 122, 7, PANEL.base)
        + polygon(star_points(100, 202, 24, 0.42, tips=4), ACTION.light, 3)
        + stroke("M78 322h44", ACTION.shade, 4)
    )


def bulb(glass: Tones, wire: str, metal: Tones) -> str:
    outline = "M72 208C72 172 28 158 28 104A72 72 0 0 1 172 104C172 158 128 172 128 208Z"
    globe, base = path(outline, glass.shade), rect(69, 204, 62, 56, metal.base, 10)
    return (
        globe
        + clipped(globe, place(path(outline, glass.base), x=-10, y=-5, scale=1.02))
        + stroke("M46 100A55 55 0 0 1 84 51", glass.light, 10)
        + stroke("M91 206V172L76 122M109 206V172L124 122", glass.shade, 5)
        + stroke("M76 122q6-22 12 0t12 0t12 0t12 0", wire, 6)
        + rect(84, 250, 32, 27, SLATE.light, 12)
        + base
        + clipped(base, rect(116, 200, 20, 64, metal.shade), rect(77, 200, 9, 64, metal.light))
        + stroke("M68 225l64-6M68 239l64-6M70 252l61-6", mix(metal.shade, INK, 0.3), 4)
        + rect(65, 200, 70, 13, metal.light, 6)
    )


@picture("bulb_1.png", 200, 280)
def lit_bulb() -> str:
    definition, glow = gradient("radial", [(0.65, YELLOW.base, 0.5), (1, YELLOW.base, 0)])
    rays = "".join(
        through([polar(100, 104, 84, turn), polar(100, 104, 96, turn)], closed=False)
        for turn in range(-120, 121, 30)
    )
    return (
        definition
        + circle(100, 104, 100, glow)
        + stroke(rays, YELLOW.light, 6)
        + bulb(Tones(YELLOW.base, REWARD.base, WHITE.light), ORANGE.base, STEEL)
    )


@picture("bulb_2.png", 200, 280)
def dark_bulb() -> str:
    dim = Tones(*(mix(tone, SLATE.base, 0.35) for tone in STEEL))
    return bulb(Tones(SLATE.light, SLATE.base, STEEL.shade), SLATE.shade, dim)


@picture("game_24_gear_1.png", 190, 190)
def gear() -> str:
    """Shaded in rings rather than from one side, since it turns."""
    tooth = [(-12, -72), (-8, -91), (8, -91), (12, -72)]
    teeth = (place(polygon(tooth, STEEL.base, 3), turn=turn) for turn in range(0, 360, 36))
    spokes = (
        place(rect(-8, -58, 16, 58, STEEL.shade), turn=turn) for turn in range(72, 360, 72)
    )
    return place(
        *teeth,
        *spokes,
        circle(0, 0, 63, "none", stroke=STEEL.base, stroke_width=24),
        circle(0, 0, 54, "none", stroke=STEEL.light, stroke_width=6),
        *(circle(*polar(0, 0, 67, turn), 3.5, STEEL.shade) for turn in range(72, 360, 72)),
        polygon([(-6, 0), (-6, -54), *tooth, (6, -54), (6, 0)], DANGER.base, 3.5),
        circle(0, -72, 5, PANEL.base),
        circle(0, 0, 25, STEEL.light),
        circle(0, 0, 18, STEEL.base),
        polygon([polar(0, 0, 9, 60 * i) for i in range(6)], SLATE.shade, 2),
        x=95,
        y=95,
    )


@picture("game_8_rocket.png", 48, 64)
def rocket() -> str:
    """Outlined, since it flies over bars of every colour."""
    hull = "M24 2C36 12 38 28 33 45H15C10 28 12 12 24 2Z"
    fins = "M14 29Q3 36 3 51L16 44H32L45 51Q45 36 34 29Z"
    flame = "M17 46Q16 55 24 62Q32 55 31 46Z"
    return (
        stroke(hull + fins + flame, INK, 3.5)
        + path(flame, ORANGE.base)
        + path("M20 46Q20 52 24 56Q28 52 28 46Z", YELLOW.light)
        + path(fins, DANGER.base)
        + rect(17, 43, 14, 5, SLATE.base, 1.5)
        + path(hull, WHITE.light)
        + clipped(
            path(hull, INK),
            path("M26 2Q35 24 28 45H40V2Z", WHITE.shade),
            path("M0 0H48V11Q24 19 0 11Z", DANGER.base),
        )
        + circle(24, 25, 5.2, SKY.base, stroke=SLATE.base, stroke_width=2.2)
        + stroke("M24 37v10", DANGER.shade, 3)
    )


def tank(*contents: str) -> str:
    """The glass reaches the top and the bottom of the picture, as the water does."""
    inside = rect(6, 0, 168, 640, INK)
    return (
        clipped(inside, *contents)
        + stroke("M23 40V330M23 356v30", WHITE.light, 8, opacity=0.28)
        + rect(158, 0, 16, 640, INK, opacity=0.14)
        + stroke("M5 4V622Q5 636 19 636H161Q175 636 175 622V4", SKY.light, 7)
        + rect(0, 0, 180, 10, WHITE.base, 5)
        + rect(0, 628, 180, 12, WHITE.shade, 5)
    )


@picture("game_7_sea_empty.png", 180, 640)
def empty_aquarium() -> str:
    return tank(rect(0, 0, 180, 640, SLATE.shade))


def seahorse(tones: Tones) -> str:
    trunk = "M-1 -20C-13 -8 -11 10 2 17C9 14 15 4 13 -8C12 -15 8 -20 3 -22Z"
    return (
        path("M11 -12Q22 -6 19 8Q15 6 12 4Z", tones.shade)
        + stroke("M6 13C9 24 5 33 -2 33C-8 33 -9 25 -3 24", tones.base, 6.5)
        + path(trunk, tones.base)
        + clipped(path(trunk, INK), stroke("M-12 -8H8M-13 -1H8M-12 6H8M-8 12H8", tones.shade, 1.8))
        + stroke("M-5 -13C-10 -4 -8 6 -2 11", tones.light, 3.5, opacity=0.8)
        + stroke("M-15 -25L-4 -27", tones.base, 6)
        + ellipse(1, -27, 8.5, 7.5, tones.base)
        + stroke("M-1 -34L1 -38M4 -34L7 -37M7 -31L10 -33", tones.shade, 2.5)
        + circle(-1, -28, 2.4, INK)
        + circle(-0.2, -28.8, 0.8, WHITE.light)
    )


@picture("game_7_sea_full.png", 180, 640)
def water() -> str:
    """The tank is stretched to the window's height, so the water holds only things that a taller
    window does not spoil: a seahorse, weed, sand and light, and nothing round. The seahorse and the
    weed keep to the lowest fifth, where the surface never cuts through them."""
    definition, depths = gradient("linear", [(0, SKY.base, 1), (1, BLUE.base, 1)], x2=0, y2=1)
    beams = path("M34 0H64L118 640H92ZM88 0H104L150 640H136Z", WHITE.light, opacity=0.1)
    return definition + tank(
        rect(0, 0, 180, 640, depths),
        beams,
        stroke("M146 620q-12-24 0-46t0-48M28 620q10-16 0-30t2-28", GREEN.base, 8),
        stroke("M160 620q8-16 0-30t2-30M41 620q-6-12 2-30", GREEN.light, 6),
        stroke("M96 620q-8-20 2-40t-2-36t4-30", ACTION.base, 7),
        stroke("M110 620q6-14-2-28", GREEN.shade, 6),
        path("M0 612Q45 598 90 610T180 606V640H0Z", REWARD.light),
        stroke("M14 626Q40 619 66 625M104 628Q132 620 160 626", REWARD.shade, 3, opacity=0.6),
        place(seahorse(ORANGE), x=68, y=562),
    )
