"""The game's colours. Each hue comes in three tones, lit from the top left."""

from typing import NamedTuple


def mix(colour: str, other: str, amount: float) -> str:
    """The colour that lies `amount` (0 to 1) of the way from one "#RRGGBB" to another."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


class Tones(NamedTuple):
    base: str
    shade: str
    light: str


BACKDROP = "#0A1A1E"
INK = "#10262B"

PANEL = Tones("#FFF6E5", "#DCC7A1", "#FFFFFF")
ACTION = Tones("#12A594", "#0B7268", "#4FCBB9")
REWARD = Tones("#FFB627", "#CF8210", "#FFD978")
DANGER = Tones("#F0563F", "#B23524", "#FF8D76")
SLATE = Tones("#2C4F57", "#1A353B", "#47727B")
STEEL = Tones("#A9BDC2", "#718B92", "#DCE8EA")

# The colours that hints name. They differ in lightness as well as in hue.
RED = Tones("#E5322D", "#A31D1C", "#FF7468")
ORANGE = Tones("#FF8A1F", "#C45E0C", "#FFB566")
YELLOW = Tones("#FFDD33", "#D1A512", "#FFF08F")
GREEN = Tones("#43C242", "#258A2E", "#8BE57A")
BLUE = Tones("#2272F0", "#154AAB", "#6CA8FF")
SKY = Tones("#6FD0F5", "#3A9CCB", "#BDEDFF")
PURPLE = Tones("#8B55DE", "#5D33A3", "#B892F5")
PINK = Tones("#FF8FC7", "#D65A9C", "#FFC4E2")
BROWN = Tones("#A9693A", "#764422", "#D1965F")
WHITE = Tones("#F4F8F9", "#B9C8CD", "#FFFFFF")
