"""Particle effects: a property list for each, and the small white pictures that they tint."""

import functools
import plistlib
from dataclasses import asdict, dataclass

from . import catalog
from .catalog import picture
from .palette import ACTION, BLUE, DANGER, GREEN, ORANGE, PINK, RED, REWARD, SKY, WHITE
from .shapes import sparkle, star_points
from .svg import circle, gradient, path, polygon


@dataclass(frozen=True, kw_only=True)
class Effect:
    """The fields are the keys of the file. Lengths are in units of the 768 x 1024 grid."""

    picture: str
    count: int
    burst: bool
    additive: bool
    colors: tuple[str, ...]
    opacity: float = 1.0
    lifetime: float
    lifetimeVariance: float
    spreadX: float
    spreadY: float
    angle: float = 90.0
    angleVariance: float = 180.0
    speed: float
    speedVariance: float
    gravity: float = 0.0
    drag: float = 0.0
    startSize: float
    endSize: float
    sizeVariance: float
    spinVariance: float = 0.0
    fadeIn: float = 0.0
    fadeOut: float


@picture("particle_mote.png", 64, 64)
def mote() -> str:
    halo, fill = gradient("radial", [(0.6, WHITE.light, 1), (1, WHITE.light, 0)])
    return halo + circle(32, 32, 31, fill)


@picture("particle_sparkle.png", 64, 64)
def twinkle() -> str:
    halo, fill = gradient("radial", [(0, WHITE.light, 0.45), (1, WHITE.light, 0)])
    return halo + circle(32, 32, 24, fill) + sparkle(32, 32, 30, WHITE.light)


@picture("particle_star.png", 64, 64)
def confetti_star() -> str:
    return polygon(star_points(32, 33, 27), WHITE.light, 3)


@picture("particle_scrap.png", 48, 48)
def scrap() -> str:
    return path("M3 20Q14 2 38 6L33 15L45 21L35 27L38 42Q26 27 13 35L14 25Z", WHITE.light)


EFFECTS = {
    "bg.plist": Effect(
        picture="particle_mote.png", count=26, burst=False, additive=True,
        colors=(ACTION.base, ACTION.light, SKY.shade, REWARD.base), opacity=0.22,
        lifetime=9.0, lifetimeVariance=3.0, spreadX=400.0, spreadY=540.0,
        angleVariance=25.0, speed=16.0, speedVariance=9.0,
        startSize=24.0, endSize=34.0, sizeVariance=16.0, fadeIn=0.3, fadeOut=0.4,
    ),
    "bg_sparkle.plist": Effect(
        picture="particle_sparkle.png", count=22, burst=False, additive=True,
        colors=(WHITE.light, REWARD.light, ACTION.light), opacity=0.85,
        lifetime=2.2, lifetimeVariance=0.8, spreadX=380.0, spreadY=500.0,
        speed=4.0, speedVariance=3.0,
        startSize=28.0, endSize=14.0, sizeVariance=9.0, fadeIn=0.4, fadeOut=0.5,
    ),
    "LevelSel.plist": Effect(
        picture="particle_star.png", count=70, burst=True, additive=False,
        colors=(REWARD.base, REWARD.light, ACTION.light, DANGER.light, WHITE.light),
        lifetime=0.85, lifetimeVariance=0.15, spreadX=90.0, spreadY=150.0,
        speed=820.0, speedVariance=420.0, gravity=-500.0, drag=2.8,
        startSize=42.0, endSize=18.0, sizeVariance=12.0, spinVariance=320.0,
        fadeIn=0.04, fadeOut=0.35,
    ),
    "BallonBlast.plist": Effect(
        picture="particle_scrap.png", count=36, burst=True, additive=False,
        colors=(RED.base, GREEN.base, ORANGE.base, BLUE.light, PINK.base, WHITE.light),
        lifetime=0.95, lifetimeVariance=0.3, spreadX=28.0, spreadY=36.0,
        speed=520.0, speedVariance=280.0, gravity=-800.0, drag=3.2,
        startSize=28.0, endSize=18.0, sizeVariance=9.0, spinVariance=600.0, fadeOut=0.35,
    ),
}
for name, effect in EFFECTS.items():
    catalog.add(name, catalog.Data(functools.partial(plistlib.dumps, asdict(effect))))
