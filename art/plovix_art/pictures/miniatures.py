"""A glimpse of each level's board for its card, enlarged from the level's own pictures."""

from typing import Callable

from ..catalog import stamp
from ..palette import (
    BLUE, DANGER, GREEN, INK, PANEL, PINK, PURPLE, RED, REWARD, SKY, SLATE, STEEL, WHITE, YELLOW,
)
from ..shapes import sparkle, star_points
from ..svg import circle, clipped, group, path, place, polar, polygon, rect, stroke, through
from .miniature_kit import (
    CENTRE, GOLD, HEIGHT, MIDDLE, WIDTH, answer, answers, arc, arrow, badge, board, chosen,
    counter, dotted, finger, grid, label, tile, tilted, tinted, trail,
)
from .tiles import tray

MINIATURES: dict[int, Callable[[], str]] = {}


def level(number: int):
    """Decorates the function that draws a level's miniature."""
    return lambda draw: MINIATURES.setdefault(number, draw)


@level(1)
def odd_character() -> str:
    x, y = 196, 112
    return (
        "".join(tile(mark, *at, 68, 60) for mark, *at in grid("7777 77.7 7777 7777", 74, 67))
        + stroke(f"M{x + 46} {y + 46}l48 48", INK, 32)
        + circle(x, y, 71, INK)
        + stroke(f"M{x + 46} {y + 46}l48 48", DANGER.base, 22)
        + circle(x, y, 61, SLATE.light, stroke=GOLD, stroke_width=11)
        + tile("1", x, y, 84, 76)
    )


@level(2)
def numbers_in_order() -> str:
    numbers = "9 17 6 21 12 14 1 2 19 8 23 11 3 4 16 7 20 13 24 10".split()
    tiles = (
        tile(number, x, y, 72, 72, REWARD if int(number) < 5 else PANEL)
        for number, (_, x, y) in zip(numbers, grid("xxxxx " * 4, 88, 88, 159, 145))
    )
    steps = [((102, 99), (118, 99)), ((159, 131), (159, 149)), ((189, 187), (205, 187))]
    return tilted(-10, *tiles, *(arrow(*step, colour=DANGER.base) for step in steps))


@level(3)
def true_or_false() -> str:
    return (
        label("It's a green star", CENTRE, 32, 32)
        + tinted(GREEN.base, stamp("shp4.png", CENTRE, 124, 0.56))
        + stamp("game_4_btn_true.png", 85, 239, 0.57)
        + stamp("game_4_btn_false.png", 233, 239, 0.57)
    )


@level(4)
def colour_words() -> str:
    buttons = (
        tinted(tones.base, stamp("game_5_cube.png", x, 214, 0.46))
        for x, tones in ((59, GREEN), (159, RED), (259, BLUE))
    )
    order = label("Tap", CENTRE, 42, 36) + label("RED", CENTRE, 108, 92, GREEN.base)
    return order + "".join(buttons)


@level(5)
def card_order() -> str:
    order = (badge(mark, x + 24, y - 30, 17) for mark, x, y in grid("1... ..2. .3..", 75, 90))
    return board("game_6_cube_{}.png", "2111 1121 1211", 0.55, 75, 90, 159, 149) + "".join(order)


@level(6)
def aquarium() -> str:
    water = stamp("game_7_sea_full.png", 254, MIDDLE, 0.42)
    return (
        stamp("game_7_sea_empty.png", 254, MIDDLE, 0.42)
        + clipped(rect(0, 118, WIDTH, HEIGHT, INK), water)
        + label("60%", 102, 56, 64, SKY.base)
        + arrow((174, 62), (204, 104), 0.3, SKY.base, 6)
        + board("game_7_btn_{}.png", "123 456 789", 0.45, 60, 55, 104, 196)
    )


@level(7)
def rocket_stop() -> str:
    return tilted(
        18,
        board("game_8_cube_{}.png", "4 5 6 7 8", 1.2, 0, 106),
        trail(CENTRE, 180, 130, 30, 0, YELLOW.light),
        stamp("game_8_rocket.png", CENTRE - 3, 146, 1.8),
    )


@level(8)
def appearances() -> str:
    return (
        rect(0, 18, WIDTH, 84, SLATE.base)
        + board("game_9_sphere_{}.png", "32123", 0.135, 74, 0, CENTRE, 60)
        + stamp("game_9_sphere_2.png", 96, 196, 0.31)
        + label("×", 206, 200, 64)
        + label("?", 262, 196, 104, GOLD)
    )


@level(9)
def picture_recall() -> str:
    stream = ((3, 44, 46, 0.115), (5, 40, 116, 0.135), (1, 62, 180, 0.16), (4, 106, 226, 0.19))
    return (
        "".join(stamp(f"game_9_sphere_{n}.png", x, y, scale) for n, x, y, scale in stream)
        + stamp("game_9_sphere_3.png", 212, 160, 0.39)
        + arrow((84, 36), (166, 54), 0.25)
        + finger(240, 206)
    )


@level(10)
def phone_shuffle() -> str:
    return (
        stamp("game_12_mobile_flip.png", 58, 160, 0.42, -12)
        + stamp("game_12_mobile_flip.png", 260, 160, 0.42, 12)
        + stamp("game_12_mobile_on.png", CENTRE, 146, 0.52)
        + arrow((58, 66), (256, 60), 0.42)
        + arrow((240, 250), (82, 252), 0.3)
    )


@level(11)
def lamps() -> str:
    return board("bulb_{}.png", "121 112 211", 0.32, 98, 91)


@level(12)
def swipe_sort() -> str:
    return (
        trail(128, 46, 100, 44, -90, RED.base)
        + stamp("game_16_cube_1.png", 112, 46, 1.1)
        + arrow((36, 44), (22, 44), colour=RED.light)
        + trail(200, 106, 130, 44, 90, YELLOW.base)
        + stamp("game_16_cube_2.png", 214, 106, 1.1)
        + arrow((288, 104), (298, 104), colour=YELLOW.base)
        + board("game_16_cube_{}.png", "3 1 4", 1.1, 0, 60, CENTRE, 226)
        + finger(226, 110)
    )


@level(13)
def quick_sum() -> str:
    choices = answers([["115", "125"], ["135", "124"]], 140, 68, CENTRE, 202)
    return label("57 + 68 =", 130, 66, 50) + badge("?", 275, 66, 31) + choices


@level(14)
def odd_faces() -> str:
    return (
        board("game_20_face_{}.png", "1111 1.11 1111 1112", 0.92, 74, 68)
        + circle(122, 111, 62, DANGER.base, stroke=INK, stroke_width=8)
        + stamp("game_20_face_2.png", 122, 111, 1.6)
    )


@level(15)
def weekdays() -> str:
    leaf = rect(-62, -66, 124, 136, PANEL.base, 16)
    calendar = (
        leaf
        + clipped(leaf, rect(-62, -66, 124, 48, DANGER.base))
        + stroke("M-32-76v16M32-76v16", STEEL.light, 9)
        + label("Today", 0, -37, 24)
        + label("Mon", 0, 26, 50, INK)
    )
    days = [["Tuesday"], ["Friday"], ["Thursday"], ["Sunday"]]
    return (
        place(calendar, x=82, y=112, turn=-6)
        + label("+3 days", 82, 232, 36, GOLD)
        + answers(days, 142, 52, 234, MIDDLE)
    )


@level(16)
def counting_steps() -> str:
    stairs = [(48 + 74 * step, 240 - 54 * step) for step in range(4)]
    return (
        "".join(tile(number, x, y, 70, 70) for number, (x, y) in zip("1357", stairs))
        + "".join(
            arrow((x - 10, y - 46), (x + 24, y - 76), 0.45, width=6)
            + label("+2", x - 20, y - 88, 28, GOLD)
            for x, y in stairs[:-1]
        )
        + tile("?", 262, 232, 82, 82, REWARD)
        + arrow((282, 126), (276, 172), 0.25, width=6)
    )


@level(17)
def stopwatch() -> str:
    return (
        stroke("M145 16h28M159 16v16M226 50l9-9", STEEL.base, 12)
        + circle(CENTRE, 122, 88, INK, stroke=SLATE.light, stroke_width=12)
        + stroke(arc(CENTRE, 122, 88, 0, 290), GOLD, 12)
        + label("00:07", CENTRE, 120, 52)
        + stamp("game_22_btn_stop.png", CENTRE, 234, 0.62)
    )


@level(18)
def sphere_count() -> str:
    spheres = board("game_23_sphere_{}.png", "31233 23132 12313", 0.55, 60, 62, CENTRE, 106)
    return spheres + counter("4", CENTRE, 246, 70)


@level(19)
def gear_speeds() -> str:
    gears = ((84, 78, 30), (234, 78, 250), (84, 214, 110), (234, 214, 60))
    return "".join(
        stamp("game_24_gear_1.png", x, y, 0.56, swept - 90)
        + stroke(arc(x, y, 62, -90, swept - 90), GOLD, 6)
        + arrow(polar(x, y, 62, swept - 92), polar(x, y, 62, swept - 90), width=6)
        for x, y, swept in gears
    )


@level(20)
def bouncing_cubes() -> str:
    return (
        stroke("M8 282V24Q8 8 24 8H310", RED.light, 7)
        + dotted([(70, 200), (16, 136), (118, 16), (190, 100)], RED.light)
        + dotted([(244, 290), (310, 226), (264, 176)], PINK.base)
        + dotted([(56, 290), (140, 204)], BLUE.light)
        + sparkle(16, 136, 24, GOLD)
        + sparkle(118, 16, 24, GOLD)
        + stamp("game_25_cube_1.png", 184, 96, 1.25, 14)
        + stamp("game_25_cube_2.png", 140, 204, 0.95, -16)
        + stamp("game_25_cube_3.png", 264, 176, 0.85, 24)
    )


@level(21)
def colour_cycle() -> str:
    spheres = board("game_26_sphere_{}.png", "12131 31121 11312 21113 13121", 0.5, 62, 58)
    return group(spheres, opacity=0.13) + "".join(
        stamp(f"game_26_sphere_{number}.png", *polar(CENTRE, 162, 96, bearing), 0.98)
        + arrow(polar(CENTRE, 162, 104, bearing + 40), polar(CENTRE, 162, 104, bearing + 76), 0.2)
        for number, bearing in ((1, 0), (2, 120), (3, 240))
    )


@level(22)
def sliding_puzzle() -> str:
    return (
        place(tray(278, 274, 26, 6, SLATE.shade, SLATE.light), x=20, y=8)
        + "".join(tile(mark, x, y, 78, 78) for mark, x, y in grid("123 4.. 786", 85, 84))
        + trail(220, MIDDLE, 66, 70, -90, GOLD)
        + tile("5", 212, MIDDLE, 78, 78, REWARD)
        + arrow((160, 143), (142, 143))
    )


@level(23)
def fruit_sums() -> str:
    return (
        board("game_29_object_{}.png", "11 12 23 .3", 0.92, 108, 68, 108)
        + "".join(label(sign, x, y, 42) for sign, x, y in grid("+= += += .=", 108, 68, 162))
        + "".join(label(total, x, y, 50) for total, x, y in grid("8 7 9 .", 0, 68, 268))
        + badge("?", 268, 247, 29)
    )


@level(24)
def rocket_total() -> str:
    stops = enumerate(("10", "9", "10", "+ 9"))
    return (
        board("game_8_cube_{}.png", "3 4 5 6 7 8 9", 0.76, 0, 66, 84, 178)
        + trail(84, 100, 100, 22, 180, YELLOW.light)
        + stamp("game_8_rocket.png", 84, 114, 1.3, 180)
        + "".join(label(score, 280, 36 + 42 * row, 38, anchor="end") for row, score in stops)
        + stroke("M186 194H290", WHITE.light, 5)
        + label("38", 238, 240, 76, GOLD)
    )


@level(25)
def distinct_colours() -> str:
    plan = "162536 531642 246153 315426 653261 421535"
    return board("game_34_cube_{}.png", plan, 0.66, 66, 51) + badge("?", CENTRE, MIDDLE, 50)


@level(26)
def tap_tally() -> str:
    return (
        label("Tap 12 times", CENTRE, 34, 36, GOLD)
        + stamp("game_33_object_1.png", CENTRE, 170, 0.54)
        + stroke(arc(CENTRE, 176, 126, 70, 104) + arc(CENTRE, 176, 126, 256, 290), GOLD, 6)
        + stroke(arc(CENTRE, 176, 143, 77, 97) + arc(CENTRE, 176, 143, 263, 283), REWARD.shade, 6)
    )


@level(27)
def triangle_sizes() -> str:
    return "".join(
        stamp("game_35_cube.png", x, y, 1.04) + stamp("game_35_obj.png", x, y, 0.5 + int(size) / 6)
        for size, x, y in grid("314 249 531", 101, 88)
    )


@level(28)
def balloon_pop() -> str:
    balloons = ((2, 46, 62, -6), (4, 146, 62, 8), (3, 44, 246, -8), (5, 142, 246, 6))
    return (
        "".join(stamp(f"game_36_object_{n}.png", x, y, 0.62, turn) for n, x, y, turn in balloons)
        + stamp("game_36_object_1.png", 90, 160, 0.82)
        + stroke("M228 124h66M250 166h52", SLATE.light, 5)
        + stamp("game_36_object_7.png", 226, 145, 0.8)
    )


@level(29)
def steady_tilt() -> str:
    return (
        stamp("game_37_ring.png", CENTRE, MIDDLE, 0.56)
        + stamp("game_37_circle.png", CENTRE, MIDDLE, 0.42)
        + stamp("game_37_cube.png", CENTRE + 8, MIDDLE - 4, 1.1, 14)
        + arrow(polar(CENTRE, MIDDLE, 138, 32), polar(CENTRE, MIDDLE, 138, 80), 0.2)
        + arrow(polar(CENTRE, MIDDLE, 138, 212), polar(CENTRE, MIDDLE, 138, 260), 0.2)
    )


@level(30)
def word_lengths() -> str:
    words = (("Surprised", 160), ("Handsomeness", 290), ("Synonyms", 160), ("Performance", 220))
    return label("Longest word?", CENTRE, 32, 34, GOLD) + "".join(
        answer(word, 14 + width / 2, 88 + 56 * row, width, 49)
        for row, (word, width) in enumerate(words)
    )


@level(31)
def quote_count() -> str:
    lines = enumerate(("WHERE THERE", "IS LOVE", "THERE IS LIFE"))
    return (
        rect(16, 16, 286, 132, PANEL.base, 26)
        + polygon([(44, 140), (34, 172), (80, 140)], PANEL.base, 3)
        + "".join(label(line, CENTRE, 46 + 36 * row, 31, INK) for row, line in lines)
        + label("How many words?", 180, 183, 28, GOLD)
        + answers([["6", "8", "7", "9"]], 66, 62, CENTRE, 245)
    )


@level(32)
def clock_sums() -> str:
    x, y = 92, 92
    hours = (through([polar(x, y, r, 30 * hour) for r in (52, 58)], False) for hour in range(12))
    hands = through([polar(x, y, 32, 290), (x, y), polar(x, y, 46, 240)], closed=False)
    return (
        circle(x, y, 72, PANEL.base, stroke=DANGER.base, stroke_width=11)
        + stroke("".join(hours), STEEL.shade, 4)
        + stroke(hands, INK, 7)
        + circle(x, y, 7, DANGER.base)
        + label("9:40", 242, 68, 52)
        + label("+35 min", 242, 120, 32, GOLD)
        + board("game_42_cube.png", "xx", 0.55, 160, 0, CENTRE, 228)
        + label("10", 79, 228, 44)
        + label(":", CENTRE, 224, 48)
        + label("15", 239, 228, 44)
    )


@level(33)
def picture_match() -> str:
    return (
        stamp("game_43_object_5.png", CENTRE, 92, 0.45)
        + board("game_43_object_{}.png", "295", 0.255, 101, 0, CENTRE, 232)
        + chosen(260, 231, 94, 94, 16)
        + arrow((254, 92), (282, 160), 0.35)
    )


@level(34)
def rubbing() -> str:
    # o is a rubbed tile, and a capital stands on its end, as the columns do.
    names = {"g": "game_27_cube_13.png", "o": "game_27_cube_13.png", "x": "game_27_cube_6.png"}
    tiles = (
        group(
            stamp(names[mark.lower()], x, y, 1.15, turn=90 if mark.isupper() else 0),
            opacity=0.25 if mark.lower() == "o" else 1,
        )
        for mark, x, y in grid("ooooxg O....G OoogxG G....G gxgggg", 50, 54)
    )
    return "".join(tiles) + stroke("M184 35H34V143H134", WHITE.light, 8) + finger(138, 143)


@level(35)
def age_riddle() -> str:
    icing = "M-58 14V2q0-14 14-14h88q14 0 14 14v12" + "q-14.5 20-29 0" * 4
    cake = (
        rect(-58, -8, 116, 62, PINK.shade, 10)
        + stroke("M-54 38H54", PINK.light, 6)
        + path(icing, PANEL.base)
        + stroke("M-66 56H66", STEEL.light, 8)
        + "".join(
            stroke(f"M{x}-12v-22", SKY.base, 9) + path(f"M{x}-66q18 24 0 25q-18-1 0-25", GOLD)
            for x in (-32, 0, 32)
        )
    )
    return (
        label("3 years ago Alex was", CENTRE, 30, 27)
        + label("twice as old as John.", CENTRE, 62, 27)
        + label("John is 15. And Alex?", CENTRE, 98, 27, GOLD)
        + place(cake, x=82, y=206)
        + answers([["24", "30"], ["27", "33"]], 66, 62, 236, 204)
    )


@level(36)
def two_halves() -> str:
    return (
        stamp("game_45_left_1_1.png", 82, MIDDLE, 0.66, -3)
        + stamp("game_45_right_1_1.png", 236, MIDDLE, 0.66, 5)
    )


@level(37)
def arrow_echo() -> str:
    return (
        board("game_47_arrow_{}_1.png", "... 2.. .4.", 0.6, 96, 90)
        + board("game_47_arrow_{}_2.png", ".1. ..3 ...", 0.6, 96, 90)
        + arrow((220, 34), (268, 80), 0.4, WHITE.light, 6)
        + label("Go!", CENTRE, MIDDLE, 44)
    )


@level(38)
def bar_count() -> str:
    return (
        board("game_16_cube_{}.png", "1 2 2 1 2 1 1 2", 0.8, 0, 44, 130)
        + arrow((34, MIDDLE), (34, 72), colour=WHITE.light)
        + arrow((34, MIDDLE), (34, 218), colour=WHITE.light)
        + counter("17", 256, MIDDLE, 0, -72)
    )


@level(39)
def inflating() -> str:
    swelling = ((250, 30), (278, 30), (306, 24), (54, 24), (82, 30), (110, 30))
    return (
        stamp("game_46_object_2.png", CENTRE, 6, 0.7)
        + stamp("game_46_object_1.png", CENTRE, 186, 0.41)
        + "".join(
            arrow(polar(CENTRE, 172, 98, at), polar(CENTRE, 172, 98 + reach, at), width=6)
            for at, reach in swelling
        )
    )


@level(40)
def falling_stars() -> str:
    stars = ((46, 150, 0.5), (108, 70, 0.42), (174, 206, 0.95), (236, 62, 0.36), (276, 146, 0.52))
    return "".join(
        trail(x, y, 230 * scale, 64 * scale, 180, GOLD) + stamp("game_50_object.png", x, y, scale)
        for x, y, scale in stars
    )


@level(41)
def signed_sum() -> str:
    corners = zip(("0", "−1", "2", "1"), grid("xx xx", 156, 204))
    ribbon = rect(-20, 102, 360, 86, GOLD) + label("1−1+1−1+1=?", CENTRE, MIDDLE, 44, INK)
    choices = (answer(choice, x, y, 128, 58) for choice, (_, x, y) in corners)
    return "".join(choices) + tilted(-7, ribbon)


@level(42)
def which_hand() -> str:
    return (
        stamp("game_51_r1_1_hand_1.png", CENTRE, 112, 0.37)
        + stamp("game_51_btn_left_hand.png", 82, 248, 0.53)
        + stamp("game_51_btn_right_hand.png", 236, 248, 0.53)
    )


@level(43)
def newcomer() -> str:
    known = ((35, "China"), (90, "France"), (200, "Brazil"), (255, "Canada"))
    return tilted(
        -6,
        *(answer(country, 136, y, 190, 48) for y, country in known),
        tile("Japan", 166, MIDDLE, 200, 52, REWARD),
        polygon(star_points(262, 122, 40, 0.78, 10), DANGER.base, 2),
        label("NEW", 262, 122, 22),
    )


@level(44)
def order_of_appearance() -> str:
    circles = ((78, 82, 0.84, "1st"), (224, 196, 0.68, "2nd"), (232, 62, 0.5, "3rd"))
    return (
        "".join(
            stamp("game_54_sphere.png", x, y, scale) + label(rank, x, y + 3, 50 * scale, INK)
            for x, y, scale, rank in circles
        )
        + stamp("game_54_sphere.png", 84, 220, 0.3)
        + "".join(
            stroke(through([polar(84, 220, r, 45 * ray) for r in (33, 46)], False), SKY.light, 5)
            for ray in range(8)
        )
    )


@level(45)
def misfit() -> str:
    return board("game_55_r1_i1_{}.png", "12 43", 0.44, 146, 138)


@level(46)
def shape_merge() -> str:
    return (
        stamp("game_56_r1_left.png", 70, 66, 0.525)
        + label("+", CENTRE, 64, 60, GOLD)
        + stamp("game_56_r1_right.png", 248, 66, 0.525)
        + stamp("game_56_r1_1.png", CENTRE, 207, 0.56875)
        + arrow((36, 138), (66, 206), -0.35)
        + arrow((282, 138), (252, 206), 0.35)
    )


@level(47)
def dot_count() -> str:
    return (
        stamp("game_57_board.png", 121, MIDDLE, 0.57)
        + board("game_57_dot.png", "x..x. ..x.x x.... .x.x. x...x", 0.9, 38, 35, 121)
        + board("game_7_btn_{}.png", "7 8 9", 0.52, 0, 66, 274, 112)
        + stamp("game_7_btn_12.png", 274, 244, 0.52)
    )


@level(48)
def vehicle_sorting() -> str:
    vehicle = stamp("game_58_2_1.png", CENTRE, 140, 0.37)
    return board("game_58_btn_{}.png", "12 34", 0.44, 208, 208) + vehicle


@level(49)
def missing_number() -> str:
    scattered = (
        (3, 44, 52, -12), (8, 132, 42, 8), (1, 208, 52, -8), (5, 278, 76, 12), (9, 46, 144, 10),
        (2, 270, 170, -10), (7, 60, 238, -8), (10, 150, 246, 6), (4, 244, 246, 12),
    )
    colours = (SKY.base, PINK.base, WHITE.light, GREEN.light, PURPLE.light)
    return (
        "".join(
            place(label(str(number), 0, 0, 62, colours[number % 5]), x=x, y=y, turn=turn)
            for number, x, y, turn in scattered
        )
        + circle(CENTRE, MIDDLE, 49, "none", stroke=GOLD, stroke_width=6, stroke_dasharray="14 8")
        + label("?", CENTRE, MIDDLE, 76, GOLD)
    )


@level(50)
def cube_race() -> str:
    racers = ((170, 110, 90), (62, 170, -90), (262, 260, 90), (120, 70, 90))
    return "".join(
        trail(x, 43 + 68 * lane, length, 34, heading, SKY.base)
        + stamp("game_61_lego.png", x, 43 + 68 * lane, 1.09)
        for lane, (x, length, heading) in enumerate(racers)
    )
