"""The band that plays both the music and the effects. Each note is rendered once and kept."""

from functools import cache
from math import ceil, sin, tau

from .synth import (Signal, bandpass, count, damp, fade, glide, lowpass, mix, noise, pitch, ring,
                    shape, tone)

HIGHEST_PARTIAL = 11000
RING_TIME = 5  # time constants for which a note is followed; it is faded out over the last


def _struck(note: str, decay: float, attack: float, *partials: tuple[float, ...]) -> Signal:
    """A note from its partials: (frequency ratio, level, share of the decay time)."""
    base = pitch(note)
    rings = [
        fade(ring(base * ratio, decay * share, level, decay * share * RING_TIME), attack,
             decay * share)
        for ratio, level, share in partials
        if base * ratio < HIGHEST_PARTIAL
    ]
    return mix(*((partial, 1) for partial in rings))


def puff(centre: float, q: float, decay: float) -> Signal:
    """A burst of coloured noise: the contact of a mallet, a latch, a rush of air."""
    return fade(damp(bandpass(noise(decay * 7, round(centre)), centre, q), decay), 0.0005, decay)


@cache
def marimba(note: str, decay: float = 0.2) -> Signal:
    bar = _struck(note, decay, 0.0015, (1, 1, 1), (2, 0.07, 0.5), (4, 0.3, 0.25), (9.9, 0.07, 0.07))
    return mix((bar, 1), (puff(1400, 1, 0.003), 0.35))


@cache
def bell(note: str, decay: float = 0.4) -> Signal:
    partials = (1, 1, 1), (1.003, 0.2, 0.8), (2, 0.22, 0.55), (3, 0.1, 0.3), (5.4, 0.07, 0.1)
    return _struck(note, decay, 0.002, *partials)


@cache
def pluck(note: str, decay: float = 0.3) -> Signal:
    """A nylon string."""
    partials = (1, 1, 1), (2, 0.5, 0.6), (3, 0.28, 0.4), (4, 0.13, 0.28), (6, 0.05, 0.15)
    return _struck(note, decay, 0.003, *partials)


@cache
def wood(note: str, decay: float = 0.02) -> Signal:
    block = _struck(note, decay, 0.0006, (1, 1, 1), (2.57, 0.4, 0.5), (4.2, 0.18, 0.3))
    return mix((block, 1), (puff(2600, 1.2, 0.002), 0.7))


@cache
def bass(note: str, seconds: float) -> Signal:
    """A fingered bass, with enough overtones to be heard on a small speaker."""
    overtones = enumerate(((1, 0.7), (0.6, 0.42), (0.3, 0.28), (0.14, 0.18)), 1)
    string = mix(*(
        (ring(pitch(note) * number, decay, level, seconds + 0.04), 1)
        for number, (level, decay) in overtones
    ))
    return fade(string, 0.008, 0.1)


@cache
def _blown(note: str, seconds: int) -> Signal:
    base = pitch(note)
    pipe = tone(lambda t: base * (1 + 0.005 * min(t / 0.7, 1) * sin(tau * 5 * t)), seconds,
                (1, 0.25, 0.12, 0.03))
    return shape(mix((pipe, 1), (puff(base * 2, 3, 0.05), 0.5)), glide(1, 0.6, 0.8))


def flute(note: str, seconds: float) -> Signal:
    """A note that starts with a breath, and whose vibrato grows as it is held."""
    length = seconds + 0.08
    return fade(_blown(note, ceil(length))[: count(length)], 0.05, 0.16)


@cache
def pad(note: str, seconds: float) -> Signal:
    """Soft strings: two voices a hair apart, swelling in and out."""
    base, length = pitch(note), seconds + 0.35
    low = tone(base * 0.9985, length, (1, 0.2, 0.12))
    high = tone(base * 1.0015, length, (0.35, 0.25))
    return fade(mix((low, 1), (high, 1)), 0.4, 0.55)


@cache
def kick() -> Signal:
    return fade(damp(tone(glide(140, 58, 0.02), 0.25), 0.05), 0.003, 0.05)


@cache
def shaker(seed: int) -> Signal:
    beads = lowpass(bandpass(noise(0.13, seed), 6000, 1.6), 9000)
    return fade(damp(beads, 0.022), 0.012, 0.03)
