"""The buttons of the main menu, the level select and the overlays."""

import functools

from .. import catalog
from ..catalog import Picture, picture
from ..palette import ACTION, BLUE, DANGER, INK, PANEL, PURPLE, REWARD, SLATE, WHITE, Tones, mix
from ..shapes import button, caption, coin, face_middle, knob, slab, star
from ..svg import circle, place, rect, stroke, text
from . import menu_icons as icons
from .menu_icons import Icon, embossed

GOLD = Tones(mix(REWARD.base, REWARD.shade, 0.25), "#B06C0A", REWARD.light)  # Carries white.
MUTED = Tones(SLATE.light, SLATE.base, mix(SLATE.light, WHITE.base, 0.3))


def round_button(size: int, tones: Tones, icon: Icon) -> str:
    return knob(size, tones) + embossed(icon, size / 2, face_middle(size), size * 0.52, tones)


# The main menu's row grows with the mean of the window's two stretches, which outgrows its width on
# a tall phone: at this size four of them still fit side by side on a window of 1080 by 2340.
ROW_BUTTON = 124


def captioned_button(tones: Tones, icon: Icon, words: str) -> str:
    size = ROW_BUTTON
    return (
        slab(size, size, tones, size * 0.24)
        + embossed(icon, size / 2, size * 0.36, size * 0.46, tones)
        + caption(words, size / 2, size * 0.75, size * 0.18, tones)
    )


for name, size, tones, icon in (
    ("btn_opt_home", 130, GOLD, icons.home),
    ("btn_next", 130, ACTION, icons.page_on),
    ("btn_back", 130, ACTION, icons.page_back),
    ("btn_retry", 120, GOLD, icons.retry),
    ("btn_next_lvl", 120, ACTION, icons.forward),
    ("btn_home", 120, ACTION, icons.home),
    ("btn_home_1", 120, MUTED, icons.home),
    ("btn_shop", 120, MUTED, icons.cart),
    ("btn_share", 120, MUTED, icons.share),
    ("btn_music_on", 120, MUTED, icons.sound_on),
    ("btn_music_off", 120, MUTED, icons.sound_off),
    ("btn_close", 88, DANGER, icons.cross),
):
    draw = functools.partial(round_button, size, tones, icon)
    catalog.add(f"{name}.png", Picture(size, size, draw))

for name, tones, icon, words in (
    ("music_on", BLUE, icons.sound_on, "Sound"),
    ("music_off", MUTED, icons.sound_off, "Muted"),
    ("more", PURPLE, icons.more, "More"),
    ("rate", DANGER, icons.favourite, "Rate"),
    ("shop", GOLD, icons.cart, "Shop"),
):
    draw = functools.partial(captioned_button, tones, icon, words)
    catalog.add(f"default_btn_{name}.png", Picture(ROW_BUTTON, ROW_BUTTON, draw))

for words, tones in (("Yes", ACTION), ("No", DANGER)):
    draw = functools.partial(button, 180, 88, tones, words)
    catalog.add(f"btn_mini_shop_2_{words.lower()}.png", Picture(180, 88, draw))


@picture("default_btn_play.png", 240, 240)
def play_button() -> str:
    return (
        knob(240, PANEL)
        + circle(120, 114, 98, ACTION.shade)
        + circle(120, 117, 95, ACTION.base)
        + stroke("M43 100A79 79 0 0 1 92 43", ACTION.light, 10)
        + embossed(icons.play, 121, 113, 116, ACTION)
    )


@picture("btn_continue.png", 440, 140)
def continue_button() -> str:
    return (
        slab(440, 140, ACTION, 44)
        + caption("Continue", 186, face_middle(140), 66, ACTION)
        + embossed(icons.play, 366, face_middle(140), 52, ACTION)
    )


def life_ring() -> str:
    stripes = {"stroke_dasharray": "18.85 18.85", "stroke_dashoffset": -9.42}
    ring = circle(0, 0, 24, "none", stroke=WHITE.light, stroke_width=17) + circle(
        0, 0, 24, "none", stroke=DANGER.base, stroke_width=17, **stripes
    )
    return circle(0, 4, 24, "none", stroke=ACTION.shade, stroke_width=17) + ring


@picture("btn_save_me.png", 120, 120)
def save_me_button() -> str:
    return (
        knob(120, ACTION)
        + place(life_ring(), x=60, y=45, scale=1.04)
        + rect(0, 80, 120, 34, DANGER.shade, 13)
        + rect(0, 79, 120, 30, DANGER.base, 13)
        + caption("SAVE ME", 60, 93.5, 23, DANGER)
    )


def offer(tones: Tones, emblem: str, title: str, detail: str, tag: str) -> str:
    """A row of the save-me panel."""
    return (
        slab(560, 130, tones)
        + place(emblem, x=66, y=60)
        + caption(title, 124, 44, 38, tones, anchor="start")
        + text(detail, 124, 85, 24, WHITE.light, "start")
        + place(tag, x=470, y=60)
    )


def price_tag(price: int) -> str:
    return (
        rect(-76, -32, 152, 64, INK, 32, opacity=0.8)
        + place(coin(48), x=-67, y=-24)
        + text(str(price), 23, 0, 38, REWARD.light)
    )


@picture("btn_mini_shop_1.png", 560, 130)
def replay_offer() -> str:
    emblem = embossed(icons.retry, 0, 0, 72, ACTION)
    return offer(ACTION, emblem, "Replay", "Try this round again", price_tag(10))


@picture("btn_mini_shop_2.png", 560, 130)
def skip_offer() -> str:
    emblem = embossed(icons.skip, 0, 0, 72, BLUE)
    return offer(BLUE, emblem, "Skip", "Go past this round", price_tag(90))


@picture("btn_mini_shop_3.png", 560, 130)
def finish_offer() -> str:
    emblem = place(star(84), x=-42, y=-44) + text("5", 0, 1, 34, INK, font_weight=900)
    return offer(PURPLE, emblem, "Finish level", "Win with five stars", price_tag(250))


@picture("btn_mini_shop_4.png", 560, 130)
def shop_offer() -> str:
    emblem = embossed(icons.cart, 0, 0, 72, MUTED)
    coins = "".join(place(coin(64), x=x, y=-32) for x in (-70, -32, 6))
    return offer(MUTED, emblem, "Shop", "Get more Plovix", coins)
