"""Vehicles on a piece of track."""

from ...palette import (
    BLUE, BROWN, GREEN, INK, ORANGE, PANEL, PURPLE, RED, REWARD, STEEL, WHITE, YELLOW, Tones,
)
from ...svg import circle, path, place, polygon, rect, stroke
from .parts import IRON, bar, box, glass, lamp, painted, smoke, spokes, windows

RAIL = 362


def track() -> str:
    """Seen from a little above, so that both rails and the sleepers show."""
    sleeper = polygon([(12, 330), (32, 330), (20, 388), (-4, 388)], BROWN.base, 3)
    edge = rect(-7, 386, 30, 10, BROWN.shade, 3)
    return (
        "".join(place(edge, sleeper, x=x) for x in range(22, 520, 54))
        + bar(12, 338, 544, 10, Tones(STEEL.shade, IRON.base, STEEL.base))
        + bar(4, RAIL, 544, 16, Tones(STEEL.light, STEEL.shade, WHITE.light))
    )


def wheel(x, radius, tones: Tones = STEEL) -> str:
    y = RAIL - radius
    return (
        circle(x, y, radius - 2, INK, stroke=STEEL.light, stroke_width=5)
        + stroke(spokes(x, y, radius - 9, 10), tones.base, radius * 0.13)
        + circle(x, y, radius - 8, "none", stroke=tones.base, stroke_width=7)
        + circle(x, y, radius * 0.27, tones.light)
    )


def bogie(x) -> str:
    """A pair of wheels in their frame."""
    return (
        rect(x - 40, 296, 80, 34, IRON.shade)
        + wheel(x - 31, 27, IRON)
        + wheel(x + 31, 27, IRON)
        + bar(x - 42, 327, 84, 16, STEEL)
        + circle(x - 31, 334, 4, IRON.shade)
        + circle(x + 31, 334, 4, IRON.shade)
    )


def pantograph(x, roof, wire) -> str:
    """The arms that reach from the roof to the overhead wire, and the wire."""
    knee = (roof + wire) / 2
    arms = f"M{x} {roof}L{x - 44} {knee}L{x} {wire + 8}L{x + 44} {knee}ZM{x - 30} {wire + 7}h60"
    return (
        stroke(f"M24 {wire}H536", IRON.light, 4)
        + stroke(arms, STEEL.light, 7)
        + bar(x - 34, roof - 8, 68, 16, STEEL)
    )


def steam_engine() -> str:
    bands = "".join(rect(x, 150, 10, 130, REWARD.base) for x in (250, 330, 404))
    chimney = "M412 170V126L394 96V78H468V96L450 126V170Z"
    grille = stroke("M490 296V346M502 300L516 346", RED.shade, 6)
    return (
        track()
        + smoke((412, 52, 20), (378, 38, 28), (338, 36, 30), (304, 44, 20))
        + smoke((256, 34, 17), (216, 32, 10))
        + painted(chimney, IRON, rect(380, 78, 99, 14, REWARD.base))
        + painted("M268 170V148Q268 120 295 120T322 148V170Z", REWARD, shade=0)
        + stroke("M222 164V136", REWARD.base, 12)
        + lamp(498, 204, 18)
        + painted(box(400, 158, 92, 116, 36), IRON)
        + painted(box(170, 158, 276, 116, 8), GREEN, bands, shade=24)
        + stroke("M206 200H390", GREEN.light, 5)
        + painted(box(50, 100, 140, 184, 8), RED)
        + windows([76], 130, 88, 62, REWARD.base)
        + bar(32, 84, 176, 24, IRON)
        + rect(60, 284, 420, 36, IRON.shade, 8)
        + painted("M478 276H500L544 350H478Z", RED, grille, shade=6)
        + bar(26, 268, 480, 22, REWARD)
        + wheel(124, 58, RED)
        + wheel(248, 58, RED)
        + wheel(366, 30, RED)
        + wheel(434, 30, RED)
        + stroke("M124 324H248L370 290", STEEL.light, 11)
        + painted(box(358, 268, 84, 42, 12), GREEN, shade=10)
        + circle(124, 324, 10, REWARD.base)
        + circle(248, 324, 10, REWARD.base)
    )


def express() -> str:
    body = "M132 156H300C384 156 420 204 500 246Q548 272 544 294Q540 316 500 316H132Z"
    livery = (
        path("M0 246H400Q460 246 520 290H560V316H500Q440 270 390 270H0Z", BLUE.base),
        rect(0, 298, 560, 20, STEEL.shade),
    )
    return (
        track()
        + pantograph(204, 152, 72)
        + bogie(78)
        + bogie(206)
        + bogie(420)
        + rect(110, 170, 30, 134, IRON.base)
        + painted(box(14, 156, 106, 160, 10), WHITE, *livery)
        + painted(body, WHITE, *livery, glass("M346 182H420L490 228H402Q366 228 346 182Z"))
        + windows([28, 74, 196, 244, 292], 192, 34, 36)
        + stroke(box(146, 180, 34, 110, 8), STEEL.shade, 4)
        + windows([156], 194, 14, 32)
        + path("M492 256Q514 260 526 276Q502 276 492 256Z", REWARD.base)
    )


def tram() -> str:
    body = "M52 124H508L518 240V300Q518 320 498 320H62Q42 320 42 300V240Z"
    return (
        track()
        + pantograph(280, 88, 12)
        + bogie(150)
        + bogie(410)
        + painted(box(140, 90, 280, 40, 14), PANEL)
        + painted(body, YELLOW, rect(0, 120, 560, 108, PANEL.base), rect(0, 226, 560, 12, RED.base))
        + bar(44, 112, 472, 24, RED)
        + windows([70, 128, 186, 330, 388, 446], 154, 44, 58, BROWN.shade)
        + rect(246, 146, 68, 166, RED.base, 8)
        + windows([256, 285], 158, 19, 96, RED.shade)
        + stroke(box(70, 256, 160, 34, 8) + box(330, 256, 150, 34, 8), YELLOW.shade, 4)
        + lamp(514, 264, 14)
        + bar(22, 300, 56, 20, IRON)
        + bar(482, 300, 56, 20, IRON)
    )


def goods_train() -> str:
    coal = "M30 196Q34 164 62 166Q74 138 104 148Q130 128 152 152Q182 148 190 196Z"
    lumps = stroke("M64 178l12-4M104 164l12 4M140 172l12-4", IRON.light, 6)
    ribs = stroke("M68 200l4 90M111 200v90M154 200l-4 90", PURPLE.shade, 7)
    chevrons = path("".join(f"M{x} 290l22-32h18l-22 32Z" for x in range(220, 540, 36)), INK)
    return (
        track()
        + smoke((428, 102, 13), (402, 74, 19), (374, 62, 14))
        + stroke("M190 298H250", STEEL.base, 10)
        + painted(coal, IRON, lumps)
        + painted("M22 196H200L188 296H34Z", PURPLE, ribs)
        + bar(14, 186, 194, 18, PURPLE)
        + bar(22, 290, 180, 20, IRON)
        + wheel(66, 29)
        + wheel(156, 29)
        + bogie(304)
        + bogie(460)
        + bar(428, 124, 24, 60, STEEL)
        + painted(box(330, 164, 196, 130, 26), ORANGE)
        + stroke("".join(f"M{x} 194v42" for x in range(388, 490, 19)), ORANGE.shade, 8)
        + painted(box(240, 104, 120, 190, 10), ORANGE)
        + windows([256, 306], 132, 38, 54)
        + bar(228, 92, 144, 22, PANEL)
        + bar(258, 208, 26, 9, WHITE)
        + painted(box(234, 258, 298, 34, 4), YELLOW, chevrons, shade=0)
        + lamp(524, 202, 14)
        + bar(228, 288, 312, 22, IRON)
        + bar(536, 280, 12, 38, STEEL)
    )


def underground() -> str:
    """Head on, coming out of its tunnel."""
    arch = "M112 306V196A168 168 0 0 1 448 196V306"
    sleepers = ((312, 112, 13), (335, 138, 17), (364, 168, 22))
    rail = path("M54 296H74L140 396H104Z", STEEL.shade)
    rail += path("M60 296H74L140 396H116Z", STEEL.light)
    body = "M176 130Q176 72 236 72H324Q384 72 384 130V268Q384 290 362 290H198Q176 290 176 268Z"
    return (
        stroke(arch, BROWN.base, 42, IRON.shade, stroke_linecap="butt")
        + stroke(arch, BROWN.shade, 42, stroke_linecap="butt", stroke_dasharray="5 36.3")
        + polygon([(100, 312), (460, 312), (520, 388), (40, 388)], IRON.base, 8)
        + "".join(bar(280 - half, y, 2 * half, depth, BROWN) for y, half, depth in sleepers)
        + place(rail, x=280)
        + place(rail, x=280, mirror=True)
        + bar(204, 276, 22, 36, STEEL)
        + bar(334, 276, 22, 36, STEEL)
        + painted(body, WHITE, path("M170 214Q280 240 390 214V300H170Z", RED.base))
        + windows([198], 124, 164, 74)
        + stroke("M280 124V198M232 196l18-26M312 196l18-26", INK, 6)
        + rect(238, 88, 84, 22, INK, 8)
        + stroke("M252 99h4M270 99h38", REWARD.base, 8)
        + lamp(214, 252, 16)
        + lamp(346, 252, 16)
        + stroke("M258 248h44M258 262h44", RED.shade, 6)
        + bar(186, 280, 188, 18, IRON)
    )


def icon(colour: str, cut: str) -> str:
    body = "M-44-28H-12V-10H18V-18L14-28H36L32-18V-10Q44-8 44 4V10L52 22H-44Z"
    wheels = ((-25, 15, 15), (7, 20, 10), (30, 20, 10))
    return (
        stroke(body + "M-49-28H-7", colour, 4, colour)
        + rect(-37, -21, 18, 15, cut, 3)
        + "".join(circle(*at, colour, stroke=cut, stroke_width=3.5) for at in wheels)
        + "".join(circle(x, y, 3.5, cut) for x, y, _ in wheels)
        + stroke("M-54 32H56", colour, 4)
    )


VEHICLES = (steam_engine, express, tram, goods_train, underground)
