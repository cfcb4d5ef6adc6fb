"""The two bitmap fonts: a description in BMFont's text format and a page of glyphs for each."""

import functools
import math
import struct
from pathlib import Path
from typing import Callable, NamedTuple

from . import catalog
from .palette import INK, REWARD, WHITE
from .svg import clipped, text

TYPEFACE = Path("/usr/share/fonts/truetype/lato/Lato-Heavy.ttf")
CHARACTERS = [chr(code) for code in range(32, 127)]
SIZE = 72
LINE_HEIGHT = 88
BASE = 70  # Leaves as much of the line above the 52 px capitals as below them.
PAGE_WIDTH, PAGE_HEIGHT = 1024, 512
CLEARANCE = 2  # Empty pixels inside each glyph's cell, and as many again between cells.


class Glyph(NamedTuple):
    """Measured in pixels from the pen's place on the baseline, upwards."""

    advance: float
    left: float
    bottom: float
    right: float
    top: float


class Typeface:
    """The metrics of a TrueType file at SIZE."""

    def __init__(self, file: Path):
        self._data = file.read_bytes()
        (count,) = struct.unpack_from(">H", self._data, 4)
        self._tables = dict(struct.iter_unpack(">4s4xI4x", self._data[12 : 12 + 16 * count]))
        self._scale = SIZE / self._read(b"head", 18, "H")[0]
        indices = {character: self._index(ord(character)) for character in CHARACTERS}
        self.glyphs = {character: self._glyph(index) for character, index in indices.items()}
        self.kerning = self._kerning({index: character for character, index in indices.items()})

    def _read(self, table: bytes, offset: int, layout: str) -> tuple[int, ...]:
        return struct.unpack_from(">" + layout, self._data, self._tables[table] + offset)

    def _index(self, code: int) -> int:
        """Looks a character up in the first character map, which is one of ranges (format 4)."""
        (start,) = self._read(b"cmap", 8, "I")
        (stride,) = self._read(b"cmap", start + 6, "H")
        lasts = self._read(b"cmap", start + 14, f"{stride // 2}H")
        entry = start + 16 + 2 * next(i for i, last in enumerate(lasts) if code <= last)
        first, delta, jump = (self._read(b"cmap", entry + k * stride, "H")[0] for k in (1, 2, 3))
        if jump:
            (code,) = self._read(b"cmap", entry + 3 * stride + jump + 2 * (code - first), "H")
        return (code + delta) % 0x10000

    def _glyph(self, index: int) -> Glyph:
        (advance,) = self._read(b"hmtx", 4 * index, "H")
        start, end = self._read(b"loca", 4 * index, "2I")
        box = self._read(b"glyf", start + 2, "4h") if end > start else (0, 0, 0, 0)
        return Glyph(*(units * self._scale for units in (advance, *box)))

    def _kerning(self, characters: dict[int, str]) -> dict[tuple[str, str], float]:
        (count,) = self._read(b"kern", 10, "H")
        pairs = (self._read(b"kern", 18 + 6 * i, "HHh") for i in range(count))
        return {
            (characters[first], characters[second]): units * self._scale
            for first, second, units in pairs
            if first in characters and second in characters
        }


class Style(NamedTuple):
    paint: Callable[[Callable[..., str]], str]
    outline: int  # How far the paint reaches beyond the glyph on every side,
    drop: int  # and how much further below.
    tracking: int


class Cell(NamedTuple):
    """A glyph's rectangle on the page, and that rectangle's corner seen from the pen."""

    x: int
    y: int
    width: int
    height: int
    left: int
    top: int


def plain(letter: Callable[..., str]) -> str:
    return letter(INK, down=4, opacity=0.35) + letter(WHITE.light)


def gilded(letter: Callable[..., str]) -> str:
    outline = {"stroke": INK, "stroke_width": 10, "stroke_linejoin": "round"}
    return (
        letter(INK, down=4, **outline)
        + letter(INK, **outline)
        + letter(REWARD.light)
        + clipped(letter(INK), letter(REWARD.base, down=3))
    )


@functools.cache
def typeface() -> Typeface:
    return Typeface(TYPEFACE)


def pack(style: Style) -> dict[str, Cell]:
    """Lays the glyphs out in rows, the tallest first."""
    margin = style.outline + CLEARANCE
    cells = {}
    x = y = row_height = 0
    for character, glyph in sorted(typeface().glyphs.items(), key=lambda g: g[1].bottom - g[1].top):
        left, top = math.floor(glyph.left) - margin, -math.ceil(glyph.top) - margin
        width = math.ceil(glyph.right) + margin - left
        height = -math.floor(glyph.bottom) + margin + style.drop - top
        if x + width > PAGE_WIDTH:
            x, y, row_height = 0, y + row_height + CLEARANCE, 0
        if y + height > PAGE_HEIGHT:
            raise ValueError("the glyphs do not fit on the page")
        cells[character] = Cell(x, y, width, height, left, top)
        x, row_height = x + width + CLEARANCE, max(row_height, height)
    return cells


def page(style: Style) -> str:
    def letter(character: str, cell: Cell, fill: str, down=0, **attributes) -> str:
        middle = cell.y - cell.top + down - 0.36 * SIZE
        return text(character, cell.x - cell.left, middle, SIZE, fill, "start", **attributes)

    return "".join(
        style.paint(functools.partial(letter, character, cell))
        for character, cell in pack(style).items()
    )


def describe(name: str, style: Style) -> bytes:
    face = typeface()
    kerning = {pair: round(amount) for pair, amount in face.kerning.items() if round(amount)}
    lines = [
        f'info face="Lato Heavy" size={SIZE} bold=0 italic=0 charset="" unicode=1 stretchH=100'
        f" smooth=1 aa=1 padding=0,0,0,0 spacing={CLEARANCE},{CLEARANCE}",
        f"common lineHeight={LINE_HEIGHT} base={BASE} scaleW={PAGE_WIDTH} scaleH={PAGE_HEIGHT}"
        " pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(CHARACTERS)}",
        *(
            f"char id={ord(character)} x={cell.x} y={cell.y} width={cell.width}"
            f" height={cell.height} xoffset={cell.left + style.tracking // 2}"
            f" yoffset={BASE + cell.top}"
            f" xadvance={round(face.glyphs[character].advance) + style.tracking} page=0 chnl=15"
            for character, cell in sorted(pack(style).items())
        ),
        f"kernings count={len(kerning)}",
        *(
            f"kerning first={ord(first)} second={ord(second)} amount={amount}"
            for (first, second), amount in sorted(kerning.items())
        ),
    ]
    return "".join(line + "\n" for line in lines).encode()


STYLES = {
    "font_1": Style(plain, outline=0, drop=4, tracking=0),
    "font_2": Style(gilded, outline=5, drop=4, tracking=4),
}
for name, style in STYLES.items():
    catalog.add(f"{name}.fnt", catalog.Data(functools.partial(describe, name, style)))
    catalog.add(
        f"{name}.png", catalog.Picture(PAGE_WIDTH, PAGE_HEIGHT, functools.partial(page, style))
    )
