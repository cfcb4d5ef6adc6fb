"""The background music: an easy-going tune in C major, in five sections that go round."""

import random
from dataclasses import dataclass
from functools import cache
from typing import Callable, Iterator

from ..catalog import sound
from .instruments import bass, bell, flute, kick, marimba, pad, pluck, shaker, wood
from .synth import Signal, lay, loop, mix, room

Voice = Callable[[str, float], Signal]  # plays a note for so many seconds

BEAT = 60 / 98
BAR = 4 * BEAT
STEPS = 8  # eighth notes to the bar
SWING = 0.57  # the share of a beat that its first eighth takes

# The bass note, the note it alternates with, and the voicing.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"),
    "C/E": ("E2", "G2", "G3 C4 E4 G4"),
    "Dm7": ("D3", "A2", "A3 C4 D4 F4"),
    "Em7": ("E2", "B2", "G3 B3 D4 E4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "Fm6": ("F2", "C3", "Ab3 C4 D4 F4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "Gsus": ("G2", "D3", "G3 C4 D4 F4"),
    "Am7": ("A2", "E2", "A3 C4 E4 G4"),
}


@dataclass(frozen=True)
class Section:
    """A chord to the bar, and lines of eighths in which "-" holds a note and "." is a rest."""

    chords: str
    marimba: str = ""
    flute: str = ""
    flute_level: float = 0.4
    bells: str = ""
    drums: bool = True


OPENING = "E5 - G5 - . E5 D5 C5 | D5 - - B4 G4 - . . | A4 - C5 - . E5 D5 C5 |"
QUESTION = OPENING + """D5 - - - . . . . |
    E5 - G5 - . E5 D5 C5 | A5 - - G5 E5 - . . | F5 - E5 - . D5 C5 A4 | D5 - - - . . C5 D5"""
ANSWER = OPENING + """D5 - - E5 G5 - . . |
    A5 - C6 - . A5 G5 E5 | F5 - - E5 C5 - . A4 | D5 - F5 - . E5 D5 - | C5 - - - . . . ."""
ANSWER_CHORDS = "C Em7 F G Am7 F Gsus C"

SECTIONS = (
    Section(
        "C Em7 F G C Am7 Dm7 G",
        marimba=QUESTION,
        bells="| | | . . . G5 B5 - D6 - | | . . . . . . C6 - | | . . B5 - G5 - . .",
        drums=False,
    ),
    Section(
        ANSWER_CHORDS,
        marimba=ANSWER,
        bells="| . . . . . B5 D6 - | | . . . . . . D6 B5 | | | | . . . G5 C6 - E6 -",
    ),
    Section(
        "F G Em7 Am7 Dm7 Em7 F G",
        flute="""A4 - - C5 F5 - E5 - | D5 - - - - - B4 A4 | G4 - - B4 E5 - D5 - | C5 - - - - - . . |
            F5 - - E5 D5 - A4 - | G5 - - E5 D5 - B4 - | A5 - - G5 F5 - C5 - | D5 - - - - - . .""",
        marimba="| | | . . . A4 C5 E5 A5 G5 | | | | . . . . G4 B4 C5 D5",
    ),
    Section(
        ANSWER_CHORDS,
        marimba=ANSWER,
        flute="""| . . . . B4 - - - | C5 - - - A4 - - - | B4 - - - - - . . |
            C5 - - - E5 - - - | A4 - - - - - . . | F4 - - - G4 - - - | E4 - - - - - . .""",
        flute_level=0.22,
        bells="""E6 - G6 - . . . . | D6 - - - . . . . | | . . . . . . D6 B5 |
            | | | . . . . G5 C6 . .""",
    ),
    Section(
        "F Fm6 C/E G",
        bells="A5 - - - C6 - - - | Ab5 - - - D6 - C6 - | G5 - - - E5 - - - | D5 - - - . . . .",
        marimba="| | | . . . . . G4 C5 D5",
        drums=False,
    ),
)

# In every bar: (step, string of the voicing, level).
PICKING = ((0, 0, 1), (1, 2, 0.6), (2, 1, 0.75), (3, 3, 0.85), (5, 2, 0.7), (6, 1, 0.7))
# In every bar: (step, length in steps, on the alternate note, level).
BASS_LINE = ((0, 3, False, 1), (3, 1, False, 0.6), (4, 3, True, 0.8))


def moment(step: int) -> float:
    beat, late = divmod(step, 2)
    return (beat + late * SWING) * BEAT


def span(step: int, steps: int) -> float:
    return moment(step + steps) - moment(step)


def notes(line: str) -> Iterator[tuple[int, str, float]]:
    """The step, name and duration of each note of a line."""
    for number, bar in enumerate(line.split("|")):
        marks = bar.split()
        for step, mark in enumerate(marks):
            if mark not in ("-", "."):
                end = step + 1
                while marks[end : end + 1] == ["-"]:
                    end += 1
                yield number * STEPS + step, mark, span(step, end - step)


def melody(line: str, voice: Voice, level: float) -> Iterator[tuple[Signal, float, float]]:
    """A line played with a lean on the beats and a slightly uneven touch."""
    dice = random.Random(line)
    for step, note, seconds in notes(line):
        touch = (0.78 if step % 2 else 1) * dice.uniform(0.88, 1)
        yield voice(note, seconds), level * touch, moment(step)


def mallet(note: str, seconds: float) -> Signal:
    return marimba(note, 0.34 if seconds > BEAT else 0.22)


def chime(note: str, _seconds: float) -> Signal:
    return bell(note)


@cache
def harmony_bar(chord: str) -> Signal:
    voicing = CHORDS[chord][2].split()
    picked = [(pluck(voicing[string]), level, moment(step)) for step, string, level in PICKING]
    return mix(*picked, *((pad(note, BAR), 0.13) for note in voicing[:3]))


@cache
def bass_bar(chord: str) -> Signal:
    root, other, _ = CHORDS[chord]
    return mix(*(
        (bass(other if alternate else root, span(step, steps)), level, moment(step))
        for step, steps, alternate, level in BASS_LINE
    ))


@cache
def drum_bar() -> Signal:
    shakes = [(shaker(step), 0.9 if step % 2 else 0.55, moment(step)) for step in range(STEPS)]
    kicks = [(kick(), level, moment(step)) for step, level in ((0, 0.6), (4, 0.45))]
    blocks = [(wood("G5", 0.012), level, moment(step)) for step, level in ((2, 0.2), (6, 0.26))]
    return mix(*shakes, *kicks, *blocks)


def band() -> Signal:
    """The melodies and the chords."""
    track: Signal = []
    time = 0.0
    for section in SECTIONS:
        lines = (
            (section.marimba, mallet, 1),
            (section.flute, flute, section.flute_level),
            (section.bells, chime, 0.3),
        )
        for line, voice, level in lines:
            for note, touch, start in melody(line, voice, level):
                lay(track, note, touch, time + start)
        for chord in section.chords.split():
            lay(track, harmony_bar(chord), 0.33, time)
            time += BAR
    return track


@sound("bg.mp3")
def background() -> Signal:
    """The bass and the drums stay out of the room, where they would only rumble."""
    track = room(band(), 0.4, 1.7)
    bars = [(chord, section.drums) for section in SECTIONS for chord in section.chords.split()]
    for number, (chord, drums) in enumerate(bars):
        lay(track, bass_bar(chord), 0.42, number * BAR)
        if drums:
            lay(track, drum_bar(), 0.6, number * BAR)
    return loop(track, len(bars) * BAR, -13)
