"""What vehicles are built from. All are drawn 560 by 400 and head to the right."""

from ...palette import INK, SKY, STEEL, WHITE, YELLOW, Tones
from ...svg import circle, clipped, path, place, polar, rect, stroke, through

# Tyres and ironwork: as dark as can still be seen on the backdrop.
IRON = Tones("#415C66", "#2A424A", "#6A8892")


def painted(outline: str, tones: Tones, *livery: str, shade: float = 14) -> str:
    """Bodywork with a lit top edge and a shaded underside. `livery` is painted on it."""
    upper = path(outline, tones.light, transform=f"translate(0 {-shade})")
    face = clipped(upper, place(path(outline, tones.base), x=3, y=7))
    whole = path(outline, tones.shade)
    return whole + clipped(whole, upper, face, *livery)


def box(x, y, width, height, radius) -> str:
    """The outline of a rounded rectangle."""
    across, down, bend = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}h{across}{bend} {radius} {radius}v{down}{bend} {-radius} {radius}"
        f"h{-across}{bend} {-radius} {-radius}v{-down}{bend} {radius} {-radius}Z"
    )


def glass(outline: str, frame: str = INK) -> str:
    """Window panes with slanting reflections."""
    streaks = "".join(f"M{x} 0h20l-240 400h-20Z" for x in range(0, 800, 66))
    pane = path(outline, SKY.base)
    return stroke(outline, frame, 8) + pane + clipped(pane, path(streaks, SKY.light))


def windows(lefts, y, width, height, frame: str = INK) -> str:
    return glass("".join(box(x, y, width, height, 7) for x in lefts), frame)


def porthole(x, y, radius, rim: str = STEEL.light) -> str:
    pane = circle(x, y, radius, SKY.base, stroke=rim, stroke_width=radius * 0.4)
    return pane + circle(x - radius * 0.25, y - radius * 0.25, radius * 0.3, SKY.light)


def lamp(x, y, radius, tones: Tones = YELLOW) -> str:
    bulb = circle(x, y, radius, tones.light, stroke=tones.shade, stroke_width=radius * 0.35)
    return bulb + circle(x - radius * 0.2, y - radius * 0.2, radius * 0.4, WHITE.light)


def bar(x, y, width, height, tones: Tones) -> str:
    """A bumper, a roof or a rod: a strip with round ends and a shaded underside."""
    radius = min(width, height) / 2
    return rect(x, y, width, height, tones.shade, radius) + rect(
        x, y, width, height * 0.68, tones.base, min(radius, height * 0.34)
    )


def spokes(x, y, radius, count: int) -> str:
    """The outline of `count` lines from (x, y) outwards."""
    ends = (polar(x, y, radius, 360 * i / count) for i in range(count))
    return "".join(through([(x, y), end], closed=False) for end in ends)


def smoke(*puffs: tuple[float, float, float]) -> str:
    """Puffs of (x, y, radius)."""
    whole = "".join(circle(x, y, radius, WHITE.shade) for x, y, radius in puffs)
    lit = (circle(x - radius / 7, y - radius / 5, radius, WHITE.base) for x, y, radius in puffs)
    return whole + clipped(whole, *lit)
