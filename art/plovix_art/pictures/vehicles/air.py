"""Aircraft among clouds."""

from ...palette import (
    BLUE, BROWN, GREEN, INK, ORANGE, PANEL, PURPLE, RED, REWARD, SKY, STEEL, WHITE, YELLOW, Tones,
)
from ...shapes import star_points
from ...svg import circle, ellipse, path, place, polygon, rect, stroke
from .parts import IRON, bar, box, glass, painted, spokes, windows

CLOUD = Tones(SKY.light, SKY.base, WHITE.light)


def cloud(x, y, scale=1.0) -> str:
    outline = "M-46 26A21 21 0 0 1-44-16A32 32 0 0 1 16-26A22 22 0 0 1 48-10A18 18 0 0 1 48 26Z"
    return place(painted(outline, CLOUD, shade=9), x=x, y=y, scale=scale)


def airliner() -> str:
    body = "M-246-30L-180-38H166Q214-38 240-6Q266 14 246 28Q226 42 170 42H-110Q-190 34-246-14Z"
    engine = painted(box(-14, 58, 84, 40, 18), RED, rect(56, 56, 16, 44, WHITE.base), shade=10)
    flash = stroke("M-250-62L-170-92", WHITE.base, 14)
    livery = rect(-260, 12, 520, 10, RED.base) + glass("M186-22H230L250-2H194Z")
    plane = (
        painted("M-10-30L-74-112H-44L76-30Z", STEEL, shade=0),
        painted("M-222-26L-250-128H-212L-134-30Z", RED, flash, shade=0),
        painted(body, WHITE, livery, shade=16),
        *(rect(x, -17, 15, 19, BLUE.base, 7) for x in range(-126, 130, 27)),
        stroke(box(146, -24, 22, 44, 6), STEEL.shade, 3),
        painted("M-220-12L-256 30H-228L-164-12Z", STEEL, shade=6),
        painted("M-36 24L-122 146H-84L84 24Z", STEEL, rect(-140, 128, 140, 22, RED.base), shade=0),
        engine,
    )
    return cloud(110, 66, 0.7) + cloud(440, 338, 1.3) + place(*plane, x=284, y=204, turn=-12)


def helicopter() -> str:
    body = (
        "M66 168L236 160Q262 122 330 122H372C452 122 502 186 502 232Q502 286 430 286H320"
        "Q250 286 222 220L66 192Z"
    )
    livery = (
        path("M60 180L240 190Q270 240 330 240H520V256H326Q256 256 232 202L60 188Z", WHITE.base),
        glass("M388 142H520V224H412Q388 224 388 200Z"),
    )
    return (
        cloud(108, 336, 1.2)
        + stroke("M318 280L304 326M420 280L434 326", STEEL.shade, 10)
        + stroke("M266 328H468Q490 328 498 310", STEEL.light, 12)
        + rect(322, 62, 16, 50, STEEL.shade)
        + painted(box(278, 98, 104, 50, 22), ORANGE)
        + ellipse(330, 62, 222, 22, SKY.light, opacity=0.16)
        + stroke("M122 56L330 64L538 56", STEEL.light, 12)
        + bar(308, 48, 44, 28, RED)
        + painted("M66 190L40 106H70L116 176Z", RED, shade=0)
        + painted(body, ORANGE, *livery, shade=16)
        + glass("M316 148H364V218H316Q294 218 294 190V172Q294 148 316 148Z")
        + circle(64, 176, 50, SKY.light, opacity=0.16)
        + place(stroke(spokes(0, 0, 42, 4), STEEL.light, 9), x=64, y=176, turn=30)
        + circle(64, 176, 10, RED.base)
    )


def balloon() -> str:
    def gore(half):
        foot = half * 0.26
        return (
            f"M{-foot:g} 274C{-half * 0.5:g} 230 {-half} 196 {-half} 128"
            f"A{half} 122 0 0 1 {half} 128"
            f"C{half} 196 {half * 0.5:g} 230 {foot:g} 274Z"
        )

    stripes = (path(gore(half), hue.base) for half, hue in ((108, YELLOW), (68, RED), (24, YELLOW)))
    shadow = circle(-26, 104, 180, "none", stroke=RED.shade, stroke_width=70, opacity=0.35)
    weave = stroke("M-40 360h80M-40 376h80M-18 340v56M0 340v56M18 340v56", BROWN.shade, 3)
    craft = (
        stroke("M-32 280L-28 340M32 280L28 340", PANEL.shade, 5),
        path("M0 286Q22 314 0 324Q-22 314 0 286Z", ORANGE.base),
        path("M0 302Q10 316 0 321Q-10 316 0 302Z", YELLOW.light),
        painted(gore(136), RED, *stripes, shadow),
        stroke("M-112 112Q-108 70-78 46", WHITE.light, 9, opacity=0.7),
        bar(-42, 268, 84, 18, BLUE),
        painted("M-38 340H38L33 384Q32 395 20 395H-20Q-32 395-33 384Z", BROWN, weave, shade=6),
        bar(-44, 332, 88, 15, Tones(BROWN.light, BROWN.shade, PANEL.base)),
    )
    return cloud(98, 280, 1.2) + cloud(486, 100, 0.8) + cloud(444, 322) + place(*craft, x=280)


def biplane() -> str:
    body = "M-216-18L-60-40Q-36-14-6-42H160Q186-42 186-16V24Q186 50 160 50H20Q-90 46-216 8Z"
    fin = "M-214 0Q-246-96-200-96Q-170-96-136-20Z"
    pilot = (
        path("M-44-42Q-80-72-122-54L-110-46L-120-34Q-84-52-44-30Z", WHITE.base)
        + circle(-32, -56, 24, ORANGE.light)
        + path("M-56-46A26 26 0 1 1-8-68H-30V-44Z", BROWN.base)
        + circle(-16, -62, 8, SKY.base, stroke=INK, stroke_width=3)
    )
    plane = (
        painted(fin, YELLOW, rect(-250, -66, 120, 16, RED.base)),
        pilot,
        stroke("M-184 14l-10 24M76 50L102 112L128 50", STEEL.base, 8),
        circle(-196, 42, 11, IRON.light),
        circle(102, 114, 27, IRON.base, stroke=IRON.light, stroke_width=4),
        circle(102, 114, 13, YELLOW.base),
        painted(body, GREEN, rect(146, -50, 50, 110, STEEL.base), shade=18),
        polygon(star_points(-86, 0, 18), WHITE.base, 2),
        bar(-240, -8, 92, 17, YELLOW),
        stroke("M32-96L14 36M126-96L108 36", PANEL.base, 8),
        stroke("M32-96L108 36M126-96L14 36", PANEL.shade, 3),
        painted("M-30-92Q60-128 140-118Q168-112 160-96Q156-86 136-86H-26Z", YELLOW, shade=9),
        painted("M-44 50Q44 14 120 24Q148 30 140 46Q136 56 116 56H-40Z", YELLOW, shade=9),
        ellipse(202, 4, 24, 98, SKY.light, opacity=0.16),
        ellipse(202, -42, 10, 46, BROWN.light),
        ellipse(202, 50, 10, 46, BROWN.light),
        path("M186-16Q222-14 230 4Q222 22 186 24Z", RED.base),
    )
    clouds = cloud(112, 346, 1.15) + cloud(200, 46, 0.7)
    return clouds + place(*plane, x=292, y=196, turn=-9, scale=1.05)


def airship() -> str:
    hull = "M50 160Q150 54 320 54C460 54 540 110 540 160S460 266 320 266Q150 266 50 160Z"
    ribs = stroke("M50 160Q300 44 540 150M50 160Q300 276 540 170", PURPLE.shade, 4)
    band = path("M50 160Q300 112 540 156V164Q300 208 50 160Z", PANEL.base)
    return (
        cloud(96, 346, 1.1)
        + cloud(484, 350, 0.8)
        + painted("M74 150L32 62Q100 50 176 110V210Q100 270 32 258L74 170Z", REWARD)
        + stroke("M222 294H252", STEEL.base, 9)
        + ellipse(222, 294, 7, 27, STEEL.light)
        + painted("M244 250H410L396 300Q390 320 368 320H278Q254 320 250 300Z", REWARD, shade=10)
        + windows([270, 312, 354], 276, 28, 22, REWARD.shade)
        + painted(hull, PURPLE, ribs, band, circle(566, 160, 56, REWARD.base), shade=20)
        + polygon(star_points(320, 162, 19), REWARD.shade, 2)
        + bar(34, 151, 112, 18, REWARD)
    )


def icon(colour: str, _cut: str) -> str:
    half = "M0-38Q6-38 6-24V-10L38 10V17L6 7V23L16 31V36L0 32Z"
    wing = stroke(half, colour, 3, colour)
    return place(wing, place(wing, mirror=True), y=-4, turn=55, scale=0.88)


VEHICLES = (airliner, helicopter, balloon, biplane, airship)
