"""SVG elements as strings. The origin is at the top left and y grows downwards.

Keyword arguments become attributes, with `_` for `-`: `stroke_width=4`.
"""

import hashlib
import math
from typing import Iterable
from xml.sax.saxutils import escape

Point = tuple[float, float]


def _format(value) -> str:
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag: str, *children: str, **attributes) -> str:
    pairs = "".join(
        f' {name.replace("_", "-")}="{_format(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>"


def document(width: int, height: int, body: str) -> str:
    return element("svg", body, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def group(*children: str, **attributes) -> str:
    return element("g", *children, **attributes)


def place(*children: str, x=0.0, y=0.0, scale=1.0, turn=0.0, mirror=False, **attributes) -> str:
    """Mirrors, scales and turns (degrees clockwise) about the origin, then moves to (x, y)."""
    across = -scale if mirror else scale
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({across:g} {scale:g})"
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes) -> str:
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes) -> str:
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, across, down, fill, **attributes) -> str:
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def path(outline: str, fill: str, **attributes) -> str:
    return element("path", d=outline, fill=fill, **attributes)


def stroke(outline: str, colour: str, width, fill="none", **attributes) -> str:
    """A line with round ends and corners."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return path(outline, fill, stroke=colour, stroke_width=width, **style)


def through(points: Iterable[Point], closed=True) -> str:
    """The outline that joins the points with straight lines."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + ("Z" if closed else "")


def polygon(points: Iterable[Point], fill: str, rounding=0, **attributes) -> str:
    """`rounding` softens the corners and grows the shape by as much."""
    return stroke(through(points), fill, 2 * rounding, fill, **attributes)


def polar(x, y, radius, degrees) -> Point:
    """The point at a distance from (x, y), by degrees clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def text(words: str, x, y, size, fill, anchor="middle", **attributes) -> str:
    """Lettering in the game's typeface, with its capitals centred on y."""
    style = {"font_family": "Lato", "font_weight": 800, "font_size": size, "text_anchor": anchor}
    return element("text", escape(words), x=x, y=y + 0.36 * size, fill=fill, **style | attributes)


def _define(tag: str, *children: str, **attributes) -> tuple[str, str]:
    """A definition and the reference to it. It is named after its content, so that pictures can
    be put inside one another without their names clashing."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    return element("defs", element(tag, *children, id=name, **attributes)), f"url(#{name})"


def clipped(outline: str, *children: str) -> str:
    """The children, cut to the shapes in `outline`."""
    definition, reference = _define("clipPath", outline)
    return definition + group(*children, clip_path=reference)


def gradient(kind: str, stops: Iterable[tuple[float, str, float]], **attributes) -> tuple[str, str]:
    """A "linear" or "radial" gradient of (offset, colour, opacity): its definition and its fill."""
    marks = (element("stop", offset=at, stop_color=c, stop_opacity=o) for at, c, o in stops)
    return _define(f"{kind}Gradient", *marks, **attributes)
