"""The sound effects. Whatever has a pitch is in C major, like the music."""

from functools import partial
from math import cos, exp, pi, sin, tau

from ..catalog import Sound, add, sound
from .instruments import bass, bell, marimba, pluck, puff, wood
from .synth import (Signal, bandpass, damp, fade, glide, highpass, loop, lowpass, mix, noise,
                    one_shot, pitch, room, saturate, shape, tone)

PEAK = -6
HELD_PEAK = -9  # a held sound seems louder than a struck one of the same peak
KEYPAD_SCALE = "G3 A3 C4 D4 E4 G4 A4 C5 D5 E5 G5 A5".split()


def tap(signal: Signal, peak_db: float = PEAK) -> Signal:
    return one_shot(room(signal, 0.25, 0.35), peak_db)


def bubble(low: str, high: str, decay: float) -> Signal:
    """A drop of water: a note that slides up into place."""
    rising = tone(glide(pitch(low), pitch(high), 0.008), decay * 7, (1, 0.12))
    return fade(damp(rising, decay), 0.002, decay)


@sound("btn_click.mp3")
def button() -> Signal:
    return tap(mix((bubble("C5", "G5", 0.024), 1), (wood("C5", 0.012), 0.5)))


@sound("tap_2.mp3")
def common_tap() -> Signal:
    return tap(mix((marimba("C5", 0.05), 1), (marimba("G5", 0.025), 0.35)))


@sound("g1_tap_1.mp3")
def cube_tap() -> Signal:
    return tap(mix((marimba("E5", 0.06), 1), (wood("E4"), 0.4)))


@sound("g2_tap_1.mp3")
def bubble_tap() -> Signal:
    return tap(bubble("G4", "E5", 0.04))


@sound("g3_tap_1.mp3")
def string_tap() -> Signal:
    return tap(mix((pluck("G4", 0.07), 1), (pluck("D5", 0.07), 0.7, 0.015)))


@sound("g33_tap.mp3")
def picking_tap() -> Signal:
    return tap(mix((marimba("G5", 0.04), 0.8), (bell("C6", 0.06), 0.8, 0.055)))


def key(note: str) -> Signal:
    return tap(mix((marimba(note, 0.07), 1), (pluck(note, 0.06), 0.4)), PEAK - 2)


for number, key_note in enumerate(KEYPAD_SCALE, 1):
    add(f"g6_tap_{number}.mp3", Sound(partial(key, key_note)))


@sound("win.mp3")
def fanfare() -> Signal:
    """A run up the chord, a skip, and the chord itself with a sparkle on top."""
    call = (("G4", 0), ("C5", 0.1), ("E5", 0.2), ("G5", 0.3), ("E5", 0.5), ("G5", 0.6))
    parts = [(marimba(note, 0.11), 0.9, time) for note, time in call]
    parts += [(pluck(note, 0.12), 0.35, 0.3) for note in ("G3", "D4")]
    for i, note in enumerate(("C4", "G4", "C5", "E5")):
        parts.append((pluck(note), 0.35, 0.78 + 0.012 * i))
    parts += [(bell("C6"), 0.6, 0.8), (marimba("C6"), 0.4, 0.8), (bass("C3", 1), 0.3, 0.8)]
    for i, note in enumerate(("E6", "G6", "C7")):
        parts.append((bell(note, 0.22), 0.2, 1 + 0.09 * i))
    return one_shot(room(mix(*parts), 0.4, 1.2), PEAK)


@sound("loose.mp3")
def gentle_fall() -> Signal:
    """Three steps down and a sigh, on the relative minor."""
    parts = [(marimba(note, 0.13), 0.9, 0.2 * i) for i, note in enumerate(("E5", "D5", "B4"))]
    sigh = tone(glide(pitch("B4"), pitch("A4"), 0.06), 1.6, (1, 0.25, 0.1))
    parts.append((fade(damp(sigh, 0.26), 0.01, 0.3), 0.7, 0.66))
    for i, note in enumerate(("A3", "C4", "E4")):
        parts.append((pluck(note), 0.3, 0.66 + 0.03 * i))
    return one_shot(room(mix(*parts), 0.35, 1), PEAK - 1)


@sound("g40_star.mp3")
def twinkle() -> Signal:
    """Short enough to be counted when the stars fall fast."""
    notes = (("C6", 1), ("G6", 0.7), ("C7", 0.4))
    parts = [(bell(note, 0.08), level, 0.04 * i) for i, (note, level) in enumerate(notes)]
    return one_shot(room(mix(*parts), 0.3, 0.55), HELD_PEAK)


@sound("g11_tap_1.mp3")
def switch() -> Signal:
    """The lever gives, then snaps home."""
    return tap(mix((wood("G6", 0.007), 0.8), (wood("C6", 0.016), 1, 0.035),
                   (wood("C4", 0.03), 0.7, 0.038)))


@sound("g20_colide_1.mp3")
def knock() -> Signal:
    return tap(mix((wood("G4", 0.028), 1), (wood("C4", 0.035), 0.6), (puff(900, 1, 0.006), 1)))


@sound("g34_rub.mp3")
def rub() -> Signal:
    """Played up to once a frame, so it is quiet and over before its repeats can pile up."""
    return one_shot(mix((wood("E6", 0.004), 0.4), (puff(2200, 1.5, 0.005), 1.6)), -12)


@sound("g8_display_img_1.mp3")
def whoosh() -> Signal:
    air = bandpass(noise(0.3), lambda t: 450 + 1500 * sin(pi * t / 0.36) ** 2, 2.5)
    return one_shot(fade(lowpass(air, 3500), 0.08, 0.21), PEAK - 2)


@sound("g28_release_needle.mp3")
def shot() -> Signal:
    """A bowstring, and the needle hissing away."""
    string = tone(glide(pitch("G4"), pitch("C4"), 0.015), 0.3, (1, 0.6, 0.4, 0.25, 0.12))
    air = fade(bandpass(noise(0.3), glide(4200, 1100, 0.12), 4), 0.02, 0.26)
    return tap(mix((fade(damp(string, 0.04), 0.001, 0.05), 0.6), (lowpass(air, 6000), 1.3)))


def pop(note: str, size: float) -> Signal:
    """A crack of rubber over a thump of air that lasts about `size`."""
    thump = damp(tone(glide(pitch(note) * 3, pitch(note), 0.006), size * 7), size)
    burst = mix((thump, 0.8), (puff(1800, 0.7, size / 2), 1.8), (puff(600, 1, size), 2))
    return one_shot(room(lowpass(saturate(fade(burst, 0.0005, size), 3), 7000), 0.4, 0.45), PEAK)


add("g28_balloon_1.mp3", Sound(partial(pop, "G4", 0.016)))
add("g28_balloon_2.mp3", Sound(partial(pop, "G3", 0.028)))


@sound("g39_balloon.mp3")
def inflating() -> Signal:
    """A breath into rubber that sings higher as it tightens."""
    seconds = 2

    def tightening(t: float) -> float:
        return pitch("C4") * 2 ** (0.9 * t) * (1 + 0.012 * sin(tau * 9 * t))

    breath = lowpass(bandpass(noise(seconds), lambda t: 4 * tightening(t), 3), 4500)
    rubber = tone(tightening, seconds, (1, 0.4, 0.2, 0.08))
    return one_shot(fade(mix((breath, 1), (rubber, 0.14)), 0.04, 0.3), HELD_PEAK)


@sound("g7_rocket_up.mp3")
def engine() -> Signal:
    """A fluttering roar over a hum. The ends of the roar overlap at even power."""
    seconds, overlap = 4, 0.5
    length = seconds + overlap

    def crossfade(t: float) -> float:
        return sin(pi / 2 * min(t / overlap, 1, (length - t) / overlap))

    flame = mix((highpass(lowpass(noise(length, 1), 450), 110), 1),
                (lowpass(bandpass(noise(length, 2), 1100, 1), 2500), 0.22))
    roar = shape(flame, lambda t: crossfade(t) * (1 + 0.22 * cos(tau * 14 * t)))
    hum = tone(round(pitch("C3")), seconds, (1, 0.7, 0.4, 0.2))
    return loop(mix((roar, 1), (hum, 0.035)), seconds, -11)


@sound("g_17_clock.mp3")
def clock() -> Signal:
    """Tick, tock, once a second."""
    beats = mix((wood("C6", 0.013), 1, 0.01), (wood("G6", 0.003), 0.25, 0.035),
                (wood("G5", 0.016), 0.9, 0.51), (wood("E6", 0.003), 0.2, 0.535))
    return loop(highpass(room(beats, 0.25, 0.3), 200), 1, PEAK - 1)


def horn(notes: str, seconds: float, harmonics: tuple[float, ...], scoop: float) -> Signal:
    """A chord of reeds or pipes that takes about `scoop` to come up to pitch."""
    voices = [
        (tone(glide(pitch(note) * 0.94, pitch(note), scoop), seconds, harmonics), 1)
        for note in notes.split()
    ]
    return mix(*voices)


@sound("g48_1.mp3")
def car_horn() -> Signal:
    def beep(seconds: float) -> Signal:
        reeds = horn("F4 A4", seconds, (0.8, 1, 0.7, 0.55, 0.45, 0.3, 0.18, 0.08), 0.008)
        return fade(reeds, 0.01, 0.035)

    return one_shot(room(mix((beep(0.14), 1), (beep(0.32), 1, 0.2)), 0.2, 0.4), HELD_PEAK)


@sound("g48_2.mp3")
def train_whistle() -> Signal:
    def blast(seconds: float) -> Signal:
        pipes = horn("D5 F5 A5 C6", seconds, (1, 0.12, 0.16), 0.04)
        steam = lowpass(bandpass(noise(seconds), 1700, 1), 4500)
        return fade(mix((pipes, 1), (steam, 2.4)), 0.04, 0.12)

    return one_shot(room(mix((blast(0.26), 0.9), (blast(0.62), 1, 0.32)), 0.35, 0.8), HELD_PEAK)


@sound("g48_3.mp3")
def ship_horn() -> Signal:
    reeds = horn("C2 G2 C3", 1.05, tuple(n * exp(-n / 1.6) + 0.9 / n for n in range(1, 17)), 0.035)
    blast = fade(highpass(lowpass(reeds, glide(400, 1200, 0.08)), 130), 0.07, 0.25)
    return one_shot(room(blast, 0.45, 1.1), PEAK - 1)


@sound("g48_4.mp3")
def jet() -> Signal:
    """A fly-past: the roar and the whine of the turbine drop as it goes over."""
    seconds = 1.6

    def passing(t: float) -> float:
        return 0.6 + 0.4 / (1 + exp((t - 0.55) / 0.14))

    roar = lowpass(bandpass(noise(seconds, 1), lambda t: 1500 * passing(t) ** 2, 0.8), 4000)
    rumble = highpass(lowpass(noise(seconds, 2), 320), 70)
    whine = tone(lambda t: pitch("G7") * passing(t), seconds, (1, 0.2))
    flight = mix((roar, 1), (rumble, 1.6), (whine, 0.05))
    return one_shot(fade(flight, 0.35, 1.1), PEAK - 1)
