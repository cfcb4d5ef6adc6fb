"""The keys and buttons that the levels are answered with."""

from functools import partial
from typing import Callable

from ..catalog import Picture, add, picture
from ..palette import ACTION, DANGER, INK, PANEL, REWARD, SLATE, STEEL, WHITE, Tones
from ..shapes import button, caption, face_middle, slab
from ..svg import place, polygon, rect, stroke, text

# Icons, as outlines about the origin.
PLUS = "M-22 0H22M0-22V22"
MINUS = "M-22 0H22"
TICK = "M-22 2L-7 17L23-16"
CROSS = "M-17-17L17 17M17-17L-17 17"
LEFT = "M20 0H-20M-3-18L-21 0L-3 18"
RIGHT = "M-20 0H20M3-18L21 0L3 18"
ARROW = ((0, -42), (38, -1), (14, -1), (14, 38), (-14, 38), (-14, -1), (-38, -1))

KEYS = (*"123456789", "C", "0", "OK")
# The keys of the counter along the bottom edge that levels 18, 38, 40 and 49 share. No larger:
# a column of bars passes just right of minus, and a row of numbers stands just above the keys.
SMALL_KEY = 60
ARROW_TURNS = (0, -90, 90, 180)


def icon(outline: str, x: float, y: float, tones: Tones, scale: float = 1) -> str:
    shadow = place(stroke(outline, tones.shade, 12), x=x, y=y + 4, scale=scale)
    return shadow + place(stroke(outline, WHITE.light, 12), x=x, y=y, scale=scale)


def key(legend: str) -> str:
    if legend.isdigit():
        return slab(120, 110, PANEL) + text(legend, 60, face_middle(110), 64, INK)
    if legend == "C":
        return button(120, 110, DANGER, legend, 62)
    return button(120, 110, ACTION, legend, 52)


def stepper(outline: str) -> str:
    return slab(100, 100, PANEL) + place(stroke(outline, INK, 12), x=50, y=face_middle(100))


def small_key(draw: Callable[[], str]) -> Picture:
    """A counter key drawn at 100 and shown at `SMALL_KEY`."""
    return Picture(SMALL_KEY, SMALL_KEY, lambda: place(draw(), scale=SMALL_KEY / 100))


def icon_button(
    width: int, height: int, tones: Tones, outline: str, icon_x: int, words: str, words_x: int
) -> str:
    middle = face_middle(height)
    return (
        slab(width, height, tones)
        + icon(outline, icon_x, middle, tones, 0.85)
        + caption(words, words_x, middle, 56, tones)
    )


def arrow_button(turn: int, tones: Tones, colour: str) -> str:
    middle = face_middle(150)
    return (
        slab(150, 150, tones)
        + place(polygon(ARROW, tones.shade, 6), x=75, y=middle + 6, turn=turn)
        + place(polygon(ARROW, colour, 6), x=75, y=middle + 1, turn=turn)
    )


def ok_button() -> str:
    return button(100, 100, ACTION, "OK", 44)


def enter_button() -> str:
    return slab(100, 100, ACTION) + icon(TICK, 50, face_middle(100), ACTION)


@picture("game_22_btn_stop.png", 260, 140)
def stop_button() -> str:
    middle = face_middle(140)
    return (
        slab(260, 140, DANGER)
        + rect(32, middle - 17, 42, 42, DANGER.shade, 9)
        + rect(32, middle - 21, 42, 42, WHITE.light, 9)
        + caption("Stop", 161, middle, 64, DANGER)
    )


@picture("game_17_btn.png", 330, 104)
def answer_button() -> str:
    return slab(330, 104, ACTION)


@picture("game_5_cube.png", 200, 200)
def colour_button() -> str:
    """Neutral greys only, so that a tint keeps its hue."""
    return (
        slab(200, 200, Tones("#F0F0F0", "#A8A8A8", "#FFFFFF"))
        + rect(30, 26, 140, 136, "#C8C8C8", 68)
        + rect(34, 33, 136, 131, "#FFFFFF", 66)
    )


ICON_BUTTONS = {
    "game_4_btn_true.png": (240, 140, ACTION, TICK, 52, "True", 151),
    "game_4_btn_false.png": (240, 140, DANGER, CROSS, 46, "False", 149),
    "game_51_btn_left_hand.png": (260, 120, ACTION, LEFT, 66, "Left", 161),
    "game_51_btn_right_hand.png": (260, 120, ACTION, RIGHT, 207, "Right", 101),
}

for name, design in ICON_BUTTONS.items():
    add(name, Picture(*design[:2], partial(icon_button, *design)))
for number, legend in enumerate(KEYS, 1):
    add(f"game_7_btn_{number}.png", Picture(120, 110, partial(key, legend)))
add("game_29_btn_plus.png", Picture(100, 100, partial(stepper, PLUS)))
add("game_29_btn_min.png", Picture(100, 100, partial(stepper, MINUS)))
add("game_29_btn_ok.png", Picture(100, 100, ok_button))
for plus, minus, confirm, look in (
    ("game_23_sphere_plus", "game_23_sphere_minus", "game_23_sphere_enter", enter_button),
    ("game_59_btn_plus", "game_59_btn_min", "game_59_btn_ok", ok_button),
):
    add(f"{plus}.png", small_key(partial(stepper, PLUS)))
    add(f"{minus}.png", small_key(partial(stepper, MINUS)))
    add(f"{confirm}.png", small_key(look))
for number, turn in enumerate(ARROW_TURNS, 1):
    for state, look in enumerate([(SLATE, STEEL.base), (REWARD, WHITE.light)], 1):
        arrow = Picture(150, 150, partial(arrow_button, turn, *look))
        add(f"game_47_arrow_{number}_{state}.png", arrow)
