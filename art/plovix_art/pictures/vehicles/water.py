"""Vessels in a strip of waves."""

from ...palette import (
    ACTION, BLUE, BROWN, GREEN, INK, PANEL, RED, REWARD, SKY, STEEL, WHITE, YELLOW,
)
from ...svg import circle, clipped, ellipse, path, place, rect, stroke
from .parts import IRON, bar, box, glass, lamp, painted, porthole, smoke, windows


def waves(x, y, colour: str, crest: str) -> str:
    line = f"M{x} {y}" + "q35 30 70 0" * 10
    return path(line + "V400H-70Z", colour) + stroke(line, crest, 6)


def afloat(*vessel: str) -> str:
    pool = path("M4 280H556V360Q556 396 520 396H40Q4 396 4 360Z", INK)
    front = waves(-70, 326, BLUE.base, SKY.light) + waves(-35, 362, BLUE.shade, BLUE.light)
    back = waves(-35, 308, BLUE.shade, BLUE.light)
    return clipped(pool, back) + "".join(vessel) + clipped(pool, front)


def lifebelt(x, y, radius) -> str:
    ring = {"stroke_width": radius * 0.65}
    return circle(x, y, radius, "none", stroke=REWARD.light, **ring) + circle(
        x, y, radius, "none", stroke=RED.base, stroke_dasharray=radius * 0.7854, **ring
    )


def sailing_boat() -> str:
    stripes = (path(f"M80 {y}l200-24v30l-200 24Z", RED.base) for y in (126, 190))
    return afloat(
        path("M284 10Q256 2 226 22Q256 34 284 32Z", REWARD.base),
        painted("M272 40V238H106Q160 116 272 40Z", WHITE, *stripes, shade=10),
        painted("M298 46Q424 120 450 248Q370 224 298 242Q326 150 298 46Z", YELLOW, shade=12),
        stroke("M284 12V276M284 248H100", BROWN.light, 10),
        painted(box(196, 260, 140, 40, 14), PANEL),
        painted("M92 280H478Q446 350 384 364H150Q106 340 92 280Z", RED),
        bar(82, 274, 406, 16, WHITE),
        *(porthole(x, 308, 10) for x in (230, 284, 338)),
    )


def liner() -> str:
    bands = rect(0, 0, 70, 16, IRON.base) + rect(0, 30, 70, 12, WHITE.base)
    funnel = painted("M0 0H50L62 80H6Z", RED, bands)
    hull = "M28 238H380L408 218H540Q516 310 470 360H70Q30 310 28 238Z"
    return afloat(
        smoke((168, 46, 14), (140, 30, 20), (112, 28, 14), (264, 46, 14), (238, 28, 18)),
        place(funnel, x=164, y=66),
        place(funnel, x=260, y=66),
        stroke("M370 130V72M356 94h28", STEEL.light, 6),
        path("M367 70L338 78L367 86Z", REWARD.base),
        painted("M134 126H392L412 166H134Z", WHITE, shade=7),
        painted("M96 164H420L442 204H96Z", WHITE, shade=7),
        painted("M60 202H450L472 244H60Z", WHITE, shade=7),
        *(
            rect(x, y, 20, 15, BLUE.base, 4)
            for left, right, y in ((150, 330, 138), (112, 410, 176), (76, 400, 213))
            for x in range(left, right, 30)
        ),
        path("M334 137H388L396 154H334Z", BLUE.shade),
        painted(hull, ACTION, rect(0, 304, 560, 60, RED.base), rect(0, 298, 560, 8, WHITE.base)),
        *(porthole(x, 270, 10) for x in range(76, 430, 48)),
        stroke("M478 242v36M468 251h20M462 266q16 24 32 0", WHITE.base, 5),
    )


def submarine() -> str:
    hull = "M84 250Q150 168 290 168H410C560 168 560 336 410 336H290Q150 336 84 250Z"
    bubbles = ((52, 168, 12), (82, 128, 17), (50, 92, 9))
    rivets = stroke("M196 170Q180 250 196 336M462 170Q480 250 462 336", YELLOW.shade, 5)
    boat = (
        *(circle(*at, "none", stroke=SKY.base, stroke_width=5) for at in bubbles),
        stroke("M330 104V52Q330 34 348 34H366", STEEL.base, 16),
        bar(362, 18, 16, 32, SKY),
        stroke("M52 250H96", STEEL.base, 12),
        ellipse(54, 226, 11, 25, REWARD.base),
        ellipse(54, 274, 11, 25, REWARD.shade),
        circle(54, 250, 10, STEEL.light),
        painted("M104 250L96 176Q130 166 176 210V290Q130 334 96 324Z", RED),
        painted("M248 180L264 106H368L388 180Z", YELLOW),
        bar(252, 94, 128, 20, RED),
        porthole(296, 142, 12, RED.base),
        porthole(338, 142, 12, RED.base),
        painted(hull, YELLOW, rivets, shade=34),
        *(porthole(x, 244, 28, RED.base) for x in (244, 326, 408)),
        lamp(506, 246, 13),
    )
    return afloat(place(*boat, y=36))


def pirate_ship() -> str:
    def sail(x, y, half, drop):
        cloth = (
            f"M{x - half} {y}h{2 * half}q{drop // 4} {drop // 2} 0 {drop}"
            f"q{-half} -16 {-2 * half} 0q{drop // 6} {-drop // 2} 0 {-drop}Z"
        )
        yard = stroke(f"M{x - half - 6} {y}H{x + half + 6}", BROWN.light, 7)
        return painted(cloth, PANEL, shade=9) + yard

    def mast(x, top, half):
        return (
            path(f"M{x} {top}l50 12l-50 13Z", RED.base)
            + stroke(f"M{x} {top}V280", BROWN.base, 9)
            + sail(x, top + 34, half - 14, 58)
            + sail(x, top + 102, half, 130 - top)
        )

    skull = (
        stroke("M-28 6L28 34M28 6L-28 34", INK, 8)
        + circle(0, -6, 24, INK, stroke=PANEL.base, stroke_width=4)
        + rect(-12, 8, 24, 16, INK, 5)
        + circle(-9, -4, 6, PANEL.base)
        + circle(9, -4, 6, PANEL.base)
    )
    hull = "M48 214H144V240Q144 262 170 262H400L420 242H484Q474 324 420 364H120Q60 320 48 214Z"
    planks = stroke("M40 244H144M40 318H500", BROWN.shade, 4) + rect(0, 268, 560, 8, REWARD.base)
    return afloat(
        stroke("M470 252L544 212", BROWN.light, 9),
        stroke("M380 46L540 212M464 212L474 246", PANEL.shade, 3),
        painted("M436 104L528 200L464 214Q466 160 436 104Z", RED, shade=8),
        mast(226, 10, 72),
        mast(380, 38, 50),
        place(skull, x=236, y=162),
        lamp(56, 192, 11),
        painted(hull, BROWN, planks),
        bar(40, 206, 112, 14, REWARD),
        windows([76, 110], 234, 20, 20, BROWN.shade),
        *(circle(x, 297, 11, INK, stroke=REWARD.base, stroke_width=5) for x in range(160, 420, 60)),
    )


def tugboat() -> str:
    hull = "M56 262Q300 272 508 214Q506 310 440 364H112Q60 330 56 262Z"
    bands = rect(170, 92, 80, 18, IRON.base) + rect(170, 126, 80, 18, RED.base)
    fenders = ((140, 300), (236, 296), (332, 286), (428, 270))
    tyre = {"stroke": IRON.shade, "stroke_width": 12}
    return afloat(
        smoke((196, 66, 16), (166, 44, 24), (132, 40, 20), (90, 38, 11)),
        painted("M180 92H238L246 200H180Z", YELLOW, bands),
        stroke("M338 96V28M320 56h36", STEEL.light, 7),
        path("M334 24L292 34L334 46Z", RED.base),
        lamp(384, 80, 12),
        painted(box(136, 184, 200, 100, 14), WHITE),
        painted("M274 104H408L420 280H274Z", WHITE),
        glass(box(292, 130, 42, 48, 7) + "M350 130H392L396 178H350Z"),
        bar(258, 92, 168, 22, RED),
        porthole(174, 220, 14, REWARD.base),
        porthole(226, 220, 14, REWARD.base),
        lifebelt(340, 216, 18),
        painted(hull, GREEN),
        stroke("M56 262Q300 272 508 214", RED.base, 16),
        *(circle(x, y, 16, "none", **tyre) for x, y in fenders),
    )


def icon(colour: str, cut: str) -> str:
    boat = "M-3-32V0H-32ZM5-26V0H28ZM-40 8H42L30 24H-30Z"
    swell = "M-54 25" + "q9 10 18 0" * 6
    gap = place(stroke(swell, cut, 7), y=-3)
    return stroke(boat, colour, 3, colour) + gap + stroke(swell, colour, 4.5)


VEHICLES = (sailing_boat, liner, submarine, pirate_ship, tugboat)
