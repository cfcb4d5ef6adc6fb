"""Shapes that many pictures share, so that the whole game is of one family."""

from .palette import PANEL, REWARD, WHITE, Tones, mix
from .svg import circle, clipped, ellipse, path, place, polar, polygon, rect, stroke, text


def lip_of(height: float) -> float:
    """The depth of the darker edge under a thing that can be pressed."""
    return min(12, max(4, round(height * 0.075)))


def face_middle(height: float) -> float:
    """Where a caption or an icon sits on a slab or a knob: midway down its face."""
    return (height - lip_of(height)) / 2


def slab(width: float, height: float, tones: Tones, radius: float | None = None) -> str:
    """A button or tile that fills (0, 0) to (width, height): a face with a lit rim on a lip."""
    lip = lip_of(height)
    radius = min(width, height) * 0.22 if radius is None else radius
    face = rect(0, 0, width, height - lip, tones.light, radius)
    unlit = rect(lip * 0.25, lip * 0.45, width + radius, height + radius, tones.base, radius)
    return rect(0, lip, width, height - lip, tones.shade, radius) + face + clipped(face, unlit)


def knob(size: float, tones: Tones) -> str:
    """A round button that fills a square of `size`."""
    lip = lip_of(size)
    return place(slab(size - lip, size, tones, (size - lip) / 2), x=lip / 2)


def caption(words: str, x: float, y: float, size: float, tones: Tones, **attributes) -> str:
    """White lettering on a surface of `tones`, with its shadow."""
    return text(words, x, y + size * 0.06, size, tones.shade, **attributes) + text(
        words, x, y, size, WHITE.light, **attributes
    )


def button(width: float, height: float, tones: Tones, words: str, size: float | None = None) -> str:
    return slab(width, height, tones) + caption(
        words, width / 2, face_middle(height), size or height * 0.46, tones
    )


def ball(x: float, y: float, radius: float, tones: Tones, pattern: str = "") -> str:
    """A sphere with a crescent of shade and a glint. `pattern` is painted on it."""
    outline = circle(x, y, radius, tones.base)
    crescent = circle(
        x - radius * 0.16, y - radius * 0.18, radius * 1.3, "none",
        stroke=tones.shade, stroke_width=radius * 0.6, opacity=0.6 if pattern else 1,
    )
    glint = ellipse(0, 0, radius * 0.27, radius * 0.16, tones.light)
    return (
        outline
        + clipped(outline, pattern, crescent)
        + place(glint, x=x - radius * 0.4, y=y - radius * 0.48, turn=-38)
    )


def star_points(x: float, y: float, radius: float, waist: float = 0.5, tips: int = 5):
    return [polar(x, y, radius * (waist if i % 2 else 1), 180 * i / tips) for i in range(2 * tips)]


def star(size: float, tones: Tones = REWARD) -> str:
    """A plump, faceted star that fills a square of `size`."""
    x, y, rounding = size / 2, size * 0.515, size * 0.06
    points = star_points(x, y, size * 0.455, 0.52)
    facets = "".join(
        polygon([(x, y), points[i], points[i - 1]], tones.light) for i in range(0, 10, 2)
    )
    return (
        place(polygon(points, tones.shade, rounding), y=size * 0.045)
        + polygon(points, tones.base, rounding)
        + facets
    )


def sparkle(x: float, y: float, radius: float, colour: str, **attributes) -> str:
    """A four-pointed glint."""
    outline = path("M0 -10Q1.3 -1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3 -10 0Q-1.3 -1.3 0 -10Z", colour)
    return place(outline, x=x, y=y, scale=radius / 10, **attributes)


def coin(size: float) -> str:
    """The Plovix, filling a square of `size`."""
    initial = "M41 66V29H52A11.5 11.5 0 0 1 52 52H41"
    face = (
        circle(50, 53, 47, REWARD.shade)
        + circle(50, 47, 47, REWARD.light)
        + circle(51, 48.5, 45, REWARD.base)
        + circle(50, 47, 36, REWARD.shade)
        + circle(50.7, 48.7, 34, mix(REWARD.base, REWARD.shade, 0.35))
        + place(stroke(initial, REWARD.shade, 11), x=1, y=4)
        + stroke(initial, PANEL.base, 11)
    )
    return place(face, scale=size / 100)
