"""The list of every asset file, and how each one is made."""

import importlib
import io
import pkgutil
import struct
import subprocess
import wave
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

from . import png, svg

PACKAGE = Path(__file__).parent
SAMPLE_RATE = 44100


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    draw: Callable[[], str]
    # Shown before anything else, so stored to decode quickly.
    first: bool = False

    def recipe(self) -> bytes:
        drawing = svg.document(self.width, self.height, self.draw()).encode()
        return drawing + Path(png.__file__).read_bytes() if self.first else drawing

    def make(self, target: Path) -> None:
        drawing = svg.document(self.width, self.height, self.draw()).encode()
        made = subprocess.run(["rsvg-convert"], input=drawing, stdout=subprocess.PIPE, check=True)
        target.write_bytes(png.quick_to_decode(made.stdout) if self.first else made.stdout)


@dataclass(frozen=True)
class Sound:
    play: Callable[[], Sequence[float]]

    def recipe(self) -> bytes:
        # Synthesis is too slow to run just to learn whether anything changed.
        return b"".join(file.read_bytes() for file in sorted((PACKAGE / "sounds").glob("*.py")))

    def make(self, target: Path) -> None:
        samples = [round(32767 * sample) for sample in self.play()]
        recording = io.BytesIO()
        with wave.open(recording, "wb") as writer:
            writer.setparams((1, 2, SAMPLE_RATE, len(samples), "NONE", ""))
            writer.writeframes(struct.pack(f"<{len(samples)}h", *samples))
        encode = ["lame", "--quiet", "-V", "2", "-", target]
        subprocess.run(encode, input=recording.getvalue(), check=True)


@dataclass(frozen=True)
class Data:
    recipe: Callable[[], bytes]

    def make(self, target: Path) -> None:
        target.write_bytes(self.recipe())


ASSETS: dict[str, Picture | Sound | Data] = {}


def add(name: str, asset: Picture | Sound | Data) -> None:
    if ASSETS.setdefault(name, asset) is not asset:
        raise ValueError(f"{name} is in the catalog twice")


def picture(name: str, width: int, height: int, first: bool = False):
    """Decorates a function that returns the body of an SVG picture."""

    def enter(draw):
        add(name, Picture(width, height, draw, first))
        return draw

    return enter


def sound(name: str):
    """Decorates a function that returns mono samples between -1 and 1."""

    def enter(play):
        add(name, Sound(play))
        return play

    return enter


def stamp(name: str, x: float, y: float, scale: float = 1, turn: float = 0) -> str:
    """Another picture of the catalog, centred on (x, y)."""
    other = ASSETS[name]
    body = svg.clipped(svg.rect(0, 0, other.width, other.height, "#000"), other.draw())
    centred = svg.place(body, x=-other.width / 2, y=-other.height / 2)
    return svg.place(centred, x=x, y=y, scale=scale, turn=turn)


def load() -> None:
    """Fills the catalog from every module of the package."""
    for module in pkgutil.walk_packages([str(PACKAGE)], f"{__package__}."):
        if not module.name.endswith("__main__"):
            importlib.import_module(module.name)
