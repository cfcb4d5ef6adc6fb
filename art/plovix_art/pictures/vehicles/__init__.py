"""Level 48: five vehicles each of road, rail, water and air, and the buttons that sort them."""

from functools import partial

from ... import catalog
from ...catalog import Picture
from ...palette import ACTION, BLUE, ORANGE, PURPLE, WHITE
from ...shapes import caption, slab
from ...svg import place
from . import air, rail, road, water

BUTTON_WIDTH, BUTTON_HEIGHT = 200, 140
KINDS = (
    ("Road", ORANGE, road),
    ("Rail", PURPLE, rail),
    ("Water", BLUE, water),
    ("Air", ACTION, air),
)


def button(words, tones, icon) -> str:
    """`icon` draws itself about the origin, in one colour with cut-outs in another."""
    middle = BUTTON_WIDTH / 2
    return (
        slab(BUTTON_WIDTH, BUTTON_HEIGHT, tones)
        + place(icon(tones.shade, tones.shade), x=middle, y=49)
        + place(icon(WHITE.light, tones.shade), x=middle, y=46)
        + caption(words, middle, 103, 38, tones)
    )


for number, (words, tones, kind) in enumerate(KINDS, 1):
    draw = partial(button, words, tones, kind.icon)
    catalog.add(f"game_58_btn_{number}.png", Picture(BUTTON_WIDTH, BUTTON_HEIGHT, draw))
    for variant, vehicle in enumerate(kind.VEHICLES, 1):
        catalog.add(f"game_58_{number}_{variant}.png", Picture(560, 400, vehicle))
