"""Vehicles on a strip of road."""

from ...palette import (
    ACTION, BLUE, BROWN, GREEN, INK, ORANGE, PANEL, PINK, RED, STEEL, WHITE, YELLOW, Tones,
)
from ...shapes import ball
from ...svg import circle, ellipse, path, place, polar, rect, stroke
from .parts import IRON, bar, box, glass, lamp, painted, smoke, spokes, windows

GROUND = 350


def road() -> str:
    return (
        rect(4, 336, 552, 60, IRON.base, 24)
        + rect(4, 324, 552, 64, IRON.light, 24)
        + ellipse(280, GROUND - 4, 235, 9, IRON.base)
        + stroke("M36 370H530", WHITE.base, 9, stroke_dasharray="64 42")
    )


def wheel(x, radius=42, hub: Tones = STEEL) -> str:
    y = GROUND - radius
    nuts = (polar(x, y, radius * 0.36, turn) for turn in range(0, 360, 60))
    return (
        circle(x, y, radius - 2, IRON.shade, stroke=IRON.light, stroke_width=5)
        + circle(x, y, radius * 0.58, hub.light)
        + circle(x, y, radius * 0.48, hub.base)
        + "".join(circle(*nut, radius * 0.06, hub.shade) for nut in nuts)
        + circle(x, y, radius * 0.18, hub.shade)
    )


def arches(*places) -> str:
    return "".join(circle(x, GROUND - 42, 52, INK) for x in places)


def car() -> str:
    body = (
        "M42 290V236Q42 196 88 186L130 112Q146 86 182 86H302Q336 86 356 112L412 182"
        "Q520 190 520 250V290Q520 308 502 308H60Q42 308 42 290Z"
    )
    panes = "M118 182L152 122Q161 108 182 108H232V182ZM254 108H300Q324 108 338 126L382 182H254Z"
    livery = (
        stroke("M243 196V288H340Q384 262 390 198M120 198Q124 236 150 250", BLUE.shade, 4),
        arches(144, 420),
        rect(36, 216, 26, 32, RED.base, 8),
    )
    return (
        road()
        + painted(body, BLUE, *livery, shade=22)
        + glass(panes)
        + bar(258, 206, 34, 11, WHITE)
        + bar(138, 206, 34, 11, WHITE)
        + painted(box(360, 166, 28, 24, 9), BLUE, shade=6)
        + lamp(498, 234, 17)
        + bar(26, 278, 62, 24, STEEL)
        + bar(476, 278, 60, 24, STEEL)
        + wheel(144, 46)
        + wheel(420, 46)
    )


def bus() -> str:
    body = "M26 70Q26 24 72 24H478Q516 24 521 68L534 190V294Q534 314 514 314H44Q26 314 26 294Z"
    livery = (
        rect(0, 126, 560, 26, PANEL.base),
        rect(20, 246, 20, 30, YELLOW.base, 6),
        arches(126, 350),
    )
    return (
        road()
        + painted(body, RED, *livery, shade=20)
        + windows(range(50, 440, 78), 52, 62, 56)
        + glass("M440 52H484Q500 52 502 70L506 108H440Z")
        + windows(range(50, 360, 78), 172, 62, 58)
        + windows([364], 172, 30, 58)
        + windows([412, 442], 172, 22, 124, RED.shade)
        + glass("M482 172H516L520 194V230H482Z")
        + lamp(518, 262, 13)
        + stroke("M204 258H272M204 274H272", RED.shade, 6)
        + bar(508, 294, 36, 20, STEEL)
        + bar(16, 294, 50, 20, STEEL)
        + wheel(126)
        + wheel(350)
    )


def lorry() -> str:
    cab = "M376 130Q376 110 396 110H460Q480 110 490 130L526 206Q532 218 532 232V308H376Z"
    apple = (
        stroke("M192 112Q192 92 202 80", BROWN.shade, 8)
        + path("M200 100Q210 72 244 80Q234 108 200 100Z", GREEN.base)
        + painted(
            "M192 112C240 88 268 136 246 184Q226 226 192 210"
            "Q158 226 138 184C116 136 144 88 192 112Z",
            RED,
        )
    )
    return (
        road()
        + rect(34, 262, 380, 40, IRON.base, 8)
        + stroke("M366 270V84Q366 68 352 64", STEEL.base, 12)
        + painted(box(24, 52, 328, 214, 16), PANEL, rect(0, 230, 400, 40, ACTION.base), apple)
        + stroke("M56 78V208M84 78V208M298 78V208M324 78V208", PANEL.shade, 5)
        + painted(cab, ORANGE, arches(450), stroke("M394 212V250", ORANGE.shade, 4), shade=20)
        + glass("M398 134H458Q467 134 471 143L498 200H398Z")
        + bar(406, 216, 30, 10, WHITE)
        + bar(420, 98, 38, 14, YELLOW)
        + lamp(519, 246, 12)
        + bar(502, 286, 42, 26, STEEL)
        + painted(box(262, 274, 92, 42, 14), STEEL, stroke("M284 270v50M332 270v50", IRON.base, 6))
        + wheel(98)
        + wheel(192)
        + wheel(450)
    )


def tractor() -> str:
    bonnet = "M200 170H446Q482 170 482 206V280H200Z"
    treads = stroke(spokes(158, 258, 90, 18), IRON.light, 18, stroke_linecap="butt")
    return (
        road()
        + smoke((388, 48, 13), (358, 32, 19), (334, 30, 13))
        + stroke("M404 172V86Q404 72 394 68", STEEL.base, 12)
        + bar(392, 104, 24, 54, STEEL)
        + rect(220, 266, 230, 36, IRON.base, 10)
        + painted(bonnet, GREEN, rect(290, 196, 200, 12, PANEL.base))
        + stroke("M322 226v26M342 226v26M362 226v26", GREEN.shade, 8)
        + painted("M112 56H272L304 172V280H98V172Z", GREEN)
        + glass("M130 76H184V160H120ZM204 76H256L282 176H236Q224 164 204 160Z")
        + bar(92, 38, 200, 26, PANEL)
        + lamp(478, 204, 15)
        + bar(470, 252, 40, 30, STEEL)
        + treads
        + place(wheel(158, 82, RED), y=-10)
        + stroke("M56 240A104 104 0 0 1 260 240", GREEN.shade, 22)
        + stroke("M56 236A104 104 0 0 1 260 236", GREEN.light, 13)
        + wheel(424, 52, RED)
    )


def scooter() -> str:
    rear = (
        "M72 264Q76 182 170 178H236Q262 178 258 206Q250 270 296 274V298H236"
        "Q214 278 190 278H86Q72 278 72 264Z"
    )
    saddle = (
        "M124 166Q120 138 150 140Q200 152 244 144Q272 142 268 168Q266 182 250 182H140"
        "Q126 182 124 166Z"
    )
    shield = "M240 274H312Q364 268 358 190L350 116H384Q416 170 408 226L366 298H240Z"
    mudguard = "M366 290Q366 226 430 226Q482 226 494 276Q430 262 366 290Z"
    return (
        road()
        + bar(56, 284, 70, 16, STEEL)
        + wheel(152, 52, WHITE)
        + wheel(430, 52, WHITE)
        + stroke("M400 232L430 298", STEEL.shade, 12)
        + stroke("M58 172H112M84 174L104 204", STEEL.base, 9)
        + painted(box(46, 104, 70, 62, 16), PANEL, rect(40, 126, 80, 6, BROWN.base), shade=9)
        + stroke("M356 84L340 42", STEEL.base, 7)
        + ball(336, 32, 17, STEEL)
        + stroke("M368 124L362 92", STEEL.base, 18)
        + painted(shield, PINK)
        + painted(rear, PINK, stroke("M130 220h66M122 240h74", PINK.shade, 7))
        + painted(mudguard, PINK, shade=9)
        + painted(saddle, BROWN, shade=10)
        + bar(268, 266, 58, 10, IRON)
        + bar(292, 80, 62, 19, BROWN)
        + painted("M338 90Q338 68 396 66V112Q338 112 338 90Z", PINK, shade=9)
        + lamp(396, 89, 20)
        + rect(72, 220, 16, 26, RED.base, 7)
    )


def icon(colour: str, cut: str) -> str:
    body = "M-50 16V4Q-50-6-36-8L-25-23Q-21-28-13-28H10Q17-28 22-22L33-8Q52-6 52 6V16Z"
    return (
        stroke(body, colour, 4, colour)
        + path("M-27-8L-18-21H-5V-8ZM1-21H14L24-8H1Z", cut)
        + "".join(
            circle(x, 17, 13, colour, stroke=cut, stroke_width=4) + circle(x, 17, 4, cut)
            for x in (-27, 29)
        )
    )


VEHICLES = (car, bus, lorry, tractor, scooter)
