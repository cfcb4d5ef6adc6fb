"""The two programs as a shell sees them. Runs in the build folder."""

import json
import os
import pwd
import shutil
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path.cwd()
# SDL keeps a little memory for good when a video driver fails.
NO_DISPLAY = {"PATH": os.environ["PATH"], "ASAN_OPTIONS": "detect_leaks=0"}


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_program(self, *command, commands=(), **environment):
        return subprocess.run(
            command,
            input="".join(line + "\n" for line in commands),
            env=NO_DISPLAY | environment,
            cwd=self.folder,
            capture_output=True,
            text=True,
            timeout=60,
        )

    def drive(self, *commands, options=(), program=BUILD / "plovix-drive"):
        result = self.run_program(program, *options, commands=commands)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return [json.loads(line) for line in result.stdout.splitlines()]

    def assert_fails_in_one_line(self, result, cause):
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Aplovix: .*{cause}.*\n\Z")

    def test_bad_options_say_what_is_wrong_and_give_the_usage(self):
        self.assertIn("--data-dir", self.run_program(BUILD / "plovix", "--help").stdout)
        # Whatever path it was started by, the game names itself.
        (self.folder / "game").symlink_to(BUILD / "plovix")
        for options, cause in [
            (["--bogus"], "there is no option --bogus"),
            (["-x"], "there is no option -x"),
            (["--size"], "--size needs a value"),
            (["--size", "foo"], "the size foo is not written as WxH"),
            (["--size=12x"], "the size 12x is not written as WxH"),
            (["--size", "0x0"], "the size 0x0 is out of bounds"),
            (["--size", "100000x100000"], "the size 100000x100000 is out of bounds: each side is from 64 to 4096"),
            (["--size", "99999999999999999999x100"], "the size 9+x100 is out of bounds"),
            (["--verbose=yes"], "--verbose takes no value"),
            (["--data-dir", ""], "--data-dir needs the name of a folder"),
            (["--verbose", "stray"], "stray is neither an option nor the value of one"),
        ]:
            result = self.run_program("./game", *options)
            self.assertEqual(result.returncode, 2, options)
            self.assertRegex(result.stderr, rf"\Aplovix: {cause}[^\n]*\nusage: plovix [^\n]*\n\Z")
        for options in ["--bogus"], ["--size", "0x10"], ["--size"], ["stray"]:
            result = self.run_program(BUILD / "plovix-drive", *options)
            self.assertEqual(result.returncode, 2, options)
            self.assertIn("usage:", result.stderr)

    def test_no_display_is_one_line_and_leaves_the_data_folder_alone(self):
        runtime = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # A compositor that has stopped leaves its socket behind.
        with socket.socket(socket.AF_UNIX) as left:
            left.bind(str(runtime / "wayland-1"))
        for environment in [
            {},
            {"WAYLAND_DISPLAY": "wayland-1", "XDG_RUNTIME_DIR": str(runtime)},
            {"WAYLAND_DISPLAY": str(runtime / "wayland-2")},
        ]:
            game = BUILD / "plovix"
            result = self.run_program(game, XDG_DATA_HOME=str(self.folder), **environment)
            self.assert_fails_in_one_line(result, "no display")
            self.assertEqual(list(self.folder.iterdir()), [], environment)
        result = self.run_program(
            BUILD / "plovix", "--data-dir", "/proc/plovix", SDL_VIDEODRIVER="dummy"
        )
        self.assert_fails_in_one_line(result, "cannot save progress in /proc/plovix")

    def test_without_a_sound_device_the_log_says_so_in_one_line(self):
        # The sound library is sent to a device that no machine has, which it complains about.
        log = self.folder / "log"
        sound = {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "alsa", "AUDIODEV": "nowhere"}
        game = subprocess.Popen(
            [BUILD / "plovix", "--verbose", "--data-dir", self.folder / "data"],
            env=NO_DISPLAY | sound,
            stderr=self.enterContext(open(log, "w")),
        )
        self.addCleanup(game.wait, 30)
        self.addCleanup(game.terminate)
        deadline = time.monotonic() + 60
        while "no sound device, playing silently" not in log.read_text():
            self.assertIsNone(game.poll(), log.read_text())
            self.assertLess(time.monotonic(), deadline, log.read_text())
            time.sleep(0.1)
        self.assertIn("first frame\n", log.read_text())
        self.assertNotIn("ALSA lib", log.read_text())

    def test_an_installed_game_finds_its_assets_and_names_a_bad_one(self):
        install = [shutil.which("cmake"), "--install", BUILD, "--prefix", self.folder]
        subprocess.run(install, check=True, capture_output=True)
        [look] = self.drive("look", program=self.folder / "bin/plovix-drive")
        splash = self.folder / "share/plovix/assets" / look["items"][0]["picture"]
        game = self.folder / "bin/plovix", "--data-dir", "data"

        for damaged in splash.read_bytes()[:200], b"rubbish":
            splash.write_bytes(damaged)
            result = self.run_program(*game, SDL_VIDEODRIVER="dummy")
            self.assert_fails_in_one_line(result, f"{splash.name} is damaged")
        splash.unlink()
        result = self.run_program(*game, SDL_VIDEODRIVER="dummy")
        self.assert_fails_in_one_line(result, f"{splash.name} is missing")

    @unittest.skipUnless(os.geteuid() == 0, "only root can install as root")
    def test_a_root_install_leaves_the_build_folder_to_its_owner(self):
        # A project of one file with the game's install rules, built by a player.
        rules = Path(__file__).resolve().parents[2] / "tools/install_manifest.cmake"
        (self.folder / "CMakeLists.txt").write_text(
            f"cmake_minimum_required(VERSION 3.25)\nproject(Fixture NONE)\ninclude(\"{rules}\")\n"
            "install(FILES CMakeLists.txt DESTINATION share)\n"
        )
        build, home = self.folder / "build", self.folder / "home"
        cmake = shutil.which("cmake")
        configure = [cmake, "-G", "Ninja", "-S", self.folder, "-B", build]
        subprocess.run(configure, check=True, capture_output=True)
        home.mkdir()
        self.folder.chmod(0o755)
        player = pwd.getpwnam("nobody")
        for path in home, build, *build.rglob("*"):
            os.chown(path, player.pw_uid, player.pw_gid, follow_symlinks=False)

        install = [cmake, "--install", build, "--prefix"]
        subprocess.run([*install, self.folder / "system"], check=True, capture_output=True)
        not_theirs = [path for path in build.rglob("*") if path.lstat().st_uid != player.pw_uid]
        self.assertEqual(not_theirs, [])
        as_player = ["setpriv", f"--reuid={player.pw_uid}", f"--regid={player.pw_gid}"]
        result = self.run_program(*as_player, "--clear-groups", *install, home)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue((home / "share/CMakeLists.txt").exists())

    def test_the_driver_answers_every_command(self):
        quiet = ["level 7", "frames 30", "down 384 284", "move 385 284", "up 384 284", "frames 30"]
        quiet += ["cancel", "tilt 0.5 -1", "background", "frames 9999", "foreground"]
        quiet += ["store cancel", "set Plovix 7", "shot a shot.png"]
        script = *quiet, "get Plovix", "heard", "look"
        *replies, value, heard, look = first = self.drive(*script, options=["--seed", "3"])

        self.assertEqual(replies, [{}] * len(quiet))
        self.assertEqual(value, {"value": 7})
        self.assertEqual(heard["sounds"], ["g7_rocket_up.mp3", "btn_click.mp3"])
        self.assertEqual(heard["loops"], ["g7_rocket_up.mp3"])
        self.assertEqual((look["level"], look["round"]), (7, 1))
        self.assertEqual(look["items"][-1]["box"], [0, 1009, 768, 1029])
        self.assertAlmostEqual(look["items"][-1]["fill"], 100 * 0.6 / 35, places=2)
        self.assertTrue((self.folder / "a shot.png").read_bytes().startswith(b"\x89PNG"))
        self.assertEqual(first, self.drive(*script, options=["--seed", "3"]))

    def test_a_bad_command_changes_nothing(self):
        bad = ["", "jump", "frames", "frames -1", "frames 1x", "down 1", "up nan 1", "level 51"]
        bad += ["set Plovix much", "store maybe", "shot /nowhere/a.png", "look here"]
        before, *replies, after = self.drive("look", *bad, "look")
        self.assertEqual([list(reply) for reply in replies], [["error"]] * len(bad))
        self.assertEqual(before, after)


unittest.main()
