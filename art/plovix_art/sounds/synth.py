"""A small synthesiser. A signal is a list of samples; times are seconds, frequencies hertz."""

import cmath
import random
from itertools import accumulate, repeat
from math import exp, pi, sin, tan, tanh, tau
from operator import mul
from typing import Callable, Iterable

from ..catalog import SAMPLE_RATE

Signal = list[float]
Curve = Callable[[float], float]

SEMITONES = {"C": 0, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "Gb": 6, "G": 7, "Ab": 8, "A": 9,
             "Bb": 10, "B": 11}
INAUDIBLE = 7  # time constants after which a decay is 60 dB down
MARGIN = 0.006  # of silence round an effect, for the encoder smears its edges
SEAM_SEARCH = 0.1  # how much earlier than written a loop may begin
WAVE_STEPS = 8192
ROOM_STRIDE = 3  # reverberation is dull, so it is worked out on every third sample
ROOM_ECHOES = (479, 541, 619, 683, 751, 809)  # in strides; primes, so they never line up
ROOM_DIFFUSERS = (191, 73, 29)


def pitch(note: str) -> float:
    """The frequency of a note such as "A4" or "Eb5"."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[:-1]] - 9) / 12)


def count(seconds: float) -> int:
    return round(seconds * SAMPLE_RATE)


def glide(start: float, end: float, time: float) -> Curve:
    """A value that leaves `start` quickly and settles on `end`, with the time constant `time`."""
    return lambda t: end + (start - end) * exp(-t / time)


def _trace(value: float | Curve, samples: int) -> Iterable[float]:
    if callable(value):
        return (value(i / SAMPLE_RATE) for i in range(samples))
    return repeat(value, samples)


def ring(frequency: float, decay: float, level: float, seconds: float) -> Signal:
    """A sine that dies away with the time constant `decay`: a point spiralling inwards."""
    turn = cmath.exp(complex(-1 / decay, tau * frequency) / SAMPLE_RATE)
    return [point.imag for point in accumulate(repeat(turn, count(seconds)), mul, initial=level)]


def tone(frequency: float | Curve, seconds: float, harmonics: Iterable[float] = (1,)) -> Signal:
    """A held tone of steady or changing pitch, from the levels of its harmonics."""
    wave = mix(*(
        ([sin(tau * number * i / WAVE_STEPS) for i in range(WAVE_STEPS)], level)
        for number, level in enumerate(harmonics, 1)
    ))
    pace = WAVE_STEPS / SAMPLE_RATE
    phases = accumulate(_trace(frequency, count(seconds)))
    return [wave[int(phase * pace) % WAVE_STEPS] for phase in phases]


def noise(seconds: float, seed: int = 0) -> Signal:
    dice = random.Random(seed)
    return [2 * dice.random() - 1 for _ in range(count(seconds))]


def _filter(signal: Signal, centre: float | Curve, q: float) -> Iterable[tuple[float, float]]:
    """The low-pass and band-pass outputs of a state-variable filter, which may be swept."""
    state_band = state_low = 0.0
    for sample, frequency in zip(signal, _trace(centre, len(signal))):
        gain = tan(pi * frequency / SAMPLE_RATE)
        band = (state_band + gain * (sample - state_low)) / (1 + gain * (gain + 1 / q))
        low = state_low + gain * band
        state_band, state_low = 2 * band - state_band, 2 * low - state_low
        yield low, band / q


def lowpass(signal: Signal, cutoff: float | Curve) -> Signal:
    return [low for low, _ in _filter(signal, cutoff, 0.707)]


def highpass(signal: Signal, cutoff: float) -> Signal:
    outputs = _filter(signal, cutoff, 0.707)
    return [sample - low - band for sample, (low, band) in zip(signal, outputs)]


def bandpass(signal: Signal, centre: float | Curve, q: float) -> Signal:
    return [band for _, band in _filter(signal, centre, q)]


def shape(signal: Signal, level: Curve) -> Signal:
    return list(map(mul, signal, _trace(level, len(signal))))


def damp(signal: Signal, decay: float) -> Signal:
    return shape(signal, glide(1, 0, decay))


def fade(signal: Signal, attack: float, release: float) -> Signal:
    """Eases both ends to silence."""
    faded = list(signal)
    rise, fall = count(attack), count(release)
    for i in range(rise):
        faded[i] *= sin(pi / 2 * i / rise) ** 2
    for i in range(fall):
        faded[-1 - i] *= sin(pi / 2 * i / fall) ** 2
    return faded


def lay(track: Signal, signal: Signal, level: float = 1, time: float = 0) -> None:
    """Adds a signal to a track, which grows if it must."""
    start = count(time)
    track += [0.0] * (start - len(track))
    under = track[start : start + len(signal)]
    track[start : start + len(under)] = [old + level * new for old, new in zip(under, signal)]
    beyond = signal[len(under) :]
    track += beyond if level == 1 else [level * new for new in beyond]


def mix(*parts: tuple[Signal, float] | tuple[Signal, float, float]) -> Signal:
    """The sum of parts given as (signal, level) or (signal, level, time)."""
    track: Signal = []
    for part in parts:
        lay(track, *part)
    return track


class _Echo:
    """A delay line that feeds itself, each repeat duller than the last."""

    def __init__(self, delay: int, seconds: float):
        self.line = [0.0] * (delay + 1)
        self.feedback = exp(-INAUDIBLE * delay * ROOM_STRIDE / count(seconds)) / 2

    def run(self, block: Signal) -> Signal:
        """Takes a block no longer than the delay."""
        line, feedback = self.line, self.feedback
        line += [new + feedback * (a + b) for new, a, b in zip(block, line, line[1:])]
        repeats = line[: len(block)]
        del line[: len(block)]
        return repeats


def _diffuse(signal: Signal, delay: int) -> Signal:
    """An all-pass filter: smears each echo into many and leaves the tone alone."""
    smeared, line = [], [0.0] * delay
    for start in range(0, len(signal), delay):
        block = [new - 0.6 * old for new, old in zip(signal[start : start + delay], line)]
        smeared += [old + 0.6 * new for old, new in zip(line, block)]
        line = block
    return smeared


def _reverberate(signal: Signal, seconds: float) -> Signal:
    echoes = [_Echo(delay, seconds) for delay in ROOM_ECHOES]
    wet, size = [], min(ROOM_ECHOES)
    for start in range(0, len(signal), size):
        block = signal[start : start + size]
        wet += map(sum, zip(*(echo.run(block) for echo in echoes)))
    for delay in ROOM_DIFFUSERS:
        wet = _diffuse(wet, delay)
    return wet


def room(signal: Signal, level: float, seconds: float) -> Signal:
    """The signal with a reverberation that takes `seconds` to die."""
    track = signal + [0.0] * count(seconds)
    strides = zip(*(track[offset::ROOM_STRIDE] for offset in range(ROOM_STRIDE)))
    wet = _reverberate(list(map(sum, strides)), seconds)
    gain = level / len(ROOM_ECHOES) / ROOM_STRIDE
    for offset in range(ROOM_STRIDE):
        places = slice(offset, (len(wet) - 1) * ROOM_STRIDE, ROOM_STRIDE)
        late = gain * offset / ROOM_STRIDE
        early = gain - late
        track[places] = [dry + early * a + late * b
                         for dry, a, b in zip(track[places], wet, wet[1:])]
    return track


def normalise(signal: Signal, peak_db: float) -> Signal:
    gain = 10 ** (peak_db / 20) / max(map(abs, signal))
    return [gain * sample for sample in signal]


def saturate(signal: Signal, drive: float) -> Signal:
    """Rounds off the peaks, which gives a very short sound more body."""
    return [tanh(drive * sample) for sample in normalise(signal, 0)]


def one_shot(signal: Signal, peak_db: float) -> Signal:
    """Masters an effect: no rumble, no inaudible tail, and silence at both ends."""
    clean = highpass(signal + [0.0] * count(0.02), 40)
    floor = max(map(abs, clean)) / 400
    end = max(i for i, sample in enumerate(clean) if abs(sample) > floor)
    faded = fade(clean[:end], 0, end / SAMPLE_RATE / 5)
    return [0.0] * count(MARGIN) + normalise(faded, peak_db) + [0.0] * count(MARGIN)


def loop(signal: Signal, seconds: float, peak_db: float) -> Signal:
    """Masters a loop: whatever sounds past its end is heard over its beginning."""
    length = count(seconds)
    wrapped = signal[:length] + [0.0] * (length - len(signal))
    lay(wrapped, signal[length:])
    # The encoder takes a file to lie between silences, so the seam goes where the wave is stillest.
    seam = min(range(0, -count(SEAM_SEARCH), -1),
               key=lambda at: sum(wrapped[i] ** 2 for i in range(at - 4, at + 4)))
    return normalise(wrapped[seam:] + wrapped[:seam], peak_db)
