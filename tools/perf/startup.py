#!/usr/bin/env python3
"""Starts the real game a few times in its window and says where each start's time went.

    xvfb-run --auto-servernum --server-args="-screen 0 800x1067x24" tools/perf/startup.py build [--runs 5] [--new]
                                                                                [--settings FILE]

The window takes nine tenths of the screen's height: 540 x 960 on that screen, 1314 x 2336 on one of 1400 x 2600,
where each sheet's full texture is drawn from too.
Each start is a returning player's, on a fresh copy of one save that the driver makes, or with --new a new
player's, whose first flight follows the start-up screen; drawn by Mesa's software GL (LIBGL_ALWAYS_SOFTWARE=1),
with the game's frame log on (QUILLMERE_FRAME_LOG=1). The log's first line says when the game was launched, on
the monotonic clock that this script reads too, and when its engine, window and first scene were ready; then it
says when each scene was first drawn and what that drawing took. The start ends at the first drawing of the
scene after the start-up screen. What the start-up screen must wait is three beats of its bar, 0.2 s each, and
the remote configuration, which without a server is the shipped one: it comes the frame after it is asked for,
so the screen polls for it once, 0.1 s.
With --settings, each start has a copy of FILE as the settings.json of its data folder; a start that the game
refuses is timed from the launch to the line on standard error that says why, which is given.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WAITS = 3 * 0.2 + 0.1
START = re.compile(r"start: launched at ([\d.]+) s on the monotonic clock; engine ([\d.]+) s, window ([\d.]+) s, "
                   r"first scene ([\d.]+) s")
SCENE = re.compile(r"scene: (\w+) drawn ([\d.]+) s after the start, in ([\d.]+) ms \(simulation ([\d.]+), "
                   r"drawing ([\d.]+) with ([\d.]+) on textures\)")


def make_save(build, data):
    journeys = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/journeys")
    script = "set player_gold int 100000\ninclude steps/to_menu.play\n"
    done = subprocess.run([os.path.abspath(f"{build}/playtest"), "--data-dir", f"{data}/quillmere", "--now",
                           time.strftime("%Y-%m-%d %H:%M:%S")], input=script, capture_output=True, text=True,
                          cwd=journeys)
    if done.returncode != 0:
        sys.exit(f"the driver failed: {done.stderr[-500:]}")


def start_once(build, save, settings=None):
    """Starts the game on a copy of the save, and reads its log up to the home tab's first drawing, or to the
    line that says why it would not start."""
    data = tempfile.mkdtemp()
    shutil.copytree(save, data, dirs_exist_ok=True)
    if settings:
        os.makedirs(f"{data}/quillmere", exist_ok=True)
        shutil.copyfile(settings, f"{data}/quillmere/settings.json")
    env = dict(os.environ, XDG_DATA_HOME=data, SDL_AUDIODRIVER="dummy", LANG="C.UTF-8", LIBGL_ALWAYS_SOFTWARE="1",
               QUILLMERE_FRAME_LOG="1")
    asked = time.monotonic()
    game = subprocess.Popen([f"{build}/quillmere"], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True,
                            env=env)
    run = {"scenes": {}}
    deadline = time.monotonic() + 60
    try:
        for line in game.stderr:
            if match := START.match(line):
                launched, *phases = map(float, match.groups())
                run["before main"] = launched - asked
                run["engine"], run["window"], run["first scene"] = phases
            elif line.startswith("quillmere: "):
                run["refused"] = (time.monotonic() - asked, line[len("quillmere: "):].strip())
                break
            elif match := SCENE.match(line):
                run["scenes"][match.group(1)] = tuple(map(float, match.groups()[1:]))
                if match.group(1) != "Splash":
                    run["next"] = match.group(1)
                    break
            if time.monotonic() > deadline:
                break
    finally:
        game.kill()
        game.wait()
        shutil.rmtree(data)
    if "next" not in run and "refused" not in run:
        sys.exit("nothing followed the start-up screen within a minute")
    return run


def ms(seconds):
    return f"{seconds * 1e3:.0f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--new", action="store_true", help="a new player's first start")
    parser.add_argument("--settings", help="a settings.json for the data folder")
    arguments = parser.parse_args()

    save = tempfile.mkdtemp()
    try:
        if not arguments.new:
            make_save(arguments.build, save)
        print("in ms: 'drawn' counts from the launch, and 'beyond' is the next scene's 'drawn' less the "
              f"{WAITS:.1f} s of the start-up screen's waits")
        print("load  before-main engine window first-scene | splash: drawn drawing textures | "
              "next: drawn drawing simulation textures | beyond")
        for _ in range(arguments.runs):
            load = os.getloadavg()[0]
            run = start_once(arguments.build, save, arguments.settings)
            if "refused" in run:
                print(f"{load:4.1f}  refused {ms(run['refused'][0])} ms after the launch: {run['refused'][1]}")
                continue
            before = run.get("before main", 0)
            splash, menu = run["scenes"].get("Splash"), run["scenes"][run["next"]]
            phases = " ".join(ms(run[key]) if key in run else "-"
                              for key in ("before main", "engine", "window", "first scene"))
            shown = f"{ms(before + splash[0])} {splash[1]:.0f} {splash[4]:.0f}" if splash else "- - -"
            print(f"{load:4.1f}  {phases} | {shown} | {run['next']} {ms(before + menu[0])} {menu[1]:.0f} "
                  f"{menu[2]:.0f} {menu[4]:.0f} | {ms(before + menu[0] - WAITS)}")
    finally:
        shutil.rmtree(save)


if __name__ == "__main__":
    main()
