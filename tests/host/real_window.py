"""What the tests of the game's real window share: an X server of their own, and programs that
end with the test."""

import os
import subprocess


def start(test, command, **options):
    """Starts a program that is stopped when the test ends."""
    process = test.enterContext(subprocess.Popen(command, **options))
    test.addCleanup(process.terminate)
    return process


def display(test, screen, *server_options):
    """Starts an X server with one screen, WIDTHxHEIGHTxDEPTH, and returns the environment of a
    program that opens its windows there."""
    server = start(
        test,
        ["Xvfb", "-displayfd", "1", "-screen", "0", screen, *server_options],
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        text=True,
    )
    return os.environ | {
        "DISPLAY": ":" + server.stdout.readline().strip(),
        "SDL_VIDEODRIVER": "x11",
        # The graphics driver keeps memory for good.
        "ASAN_OPTIONS": "detect_leaks=0",
    }
