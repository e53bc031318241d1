#!/usr/bin/env python3
"""Plays the busiest boss fight in the real game's 540 x 960 window and reports how many frames a second it holds.

    xvfb-run --auto-servernum --server-args="-screen 0 800x1067x24" tools/perf/frames.py build [--seconds 90]

The game draws with Mesa's software GL (LIBGL_ALWAYS_SOFTWARE=1) and logs each second of its window's loop
(QUILLMERE_FRAME_LOG=1). The driver makes a save with the strongest plane and a ticket for the world boss; on a
copy of it, it finds out how many greetings the next start shows and where the buttons on the way to the fight
are. The real game then goes there by the back key and clicks, and the mouse steers the plane to and fro for the
given seconds (the fight lasts about 80 with the autopilot). The seconds of the fight are summed up but for the
first, in which the scene arrived and which is given apart, with the game's memory at the end and at its peak,
then listed: each line names the sheets that its slowest drawing had to wait for.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

STRONGEST = ["set plane_level_0 int 19", "set plane_evolve_tier_0 int 19", "set ticket_world_boss int 1"]
WAY = ["ModesTabButton", "WorldBossButton", "StartFight"]
LINE = re.compile(r"frames: (\d+) drawn in ([\d.]+) s, (\d+) late, in (\w+); ([\d.]+) ms a drawing")


def play(build, data, now, lines):
    """Plays the lines in the driver on a data folder; returns its answers."""
    done = subprocess.run([f"{build}/playtest", "--data-dir", data, "--now", now], input="\n".join(lines) + "\n",
                          capture_output=True, text=True)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    failed = [(line, answer) for line, answer in zip(lines, answers) if not answer["ok"]]
    if failed or done.returncode != 0:
        sys.exit(f"the driver failed: {failed[:1] or done.stderr[-500:]}")
    return answers


def buttons(answer):
    return {button["name"]: (button["x"], button["y"]) for button in answer["buttons"]}


def plan(build, data, now):
    """The back keys that the next start needs to reach the home tab, and the clicks from there to the fight."""
    play(build, data, now, STRONGEST + ["include steps/to_menu.play"])

    # Each trial plays on a copy, so that the greetings that it puts away show again in the real window.
    def trial(lines):
        folder = tempfile.mkdtemp()
        shutil.copytree(data, folder, dirs_exist_ok=True)
        answers = play(build, folder, now, ["until scene Menu", "wait 3"] + lines)
        shutil.rmtree(folder)
        return answers

    looks = [answer for answer in trial(["ui", "back", "wait 1.5"] * 5 + ["ui"]) if "buttons" in answer]
    backs = next((count for count, look in enumerate(looks) if WAY[0] in buttons(look)), None)
    if backs is None:
        sys.exit("the home tab did not show after five back keys")
    way = ["back", "wait 1.5"] * backs
    for name in WAY:
        way += ["ui", f"press {name}", "wait 1.5"]
    looks = [answer for answer in trial(way + ["until scene WorldBoss"]) if "buttons" in answer]
    return backs, [buttons(look)[name] for name, look in zip(WAY, looks)]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True).stdout


def seconds_of(log_path):
    with open(log_path) as log:
        return [match.groups() for match in map(LINE.match, log) if match]


def wait_for_scene(log_path, scene, limit=60):
    for _ in range(limit):
        seen = seconds_of(log_path)
        if seen and seen[-1][3] == scene:
            return
        time.sleep(1)
    sys.exit(f"the game did not reach {scene}")


def resident(pid):
    """The game's resident memory now and at its peak, in MB."""
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return tuple(int(fields[name].split()[0]) / 1024 for name in ("VmRSS", "VmHWM"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--seconds", type=int, default=90)
    arguments = parser.parse_args()

    home = tempfile.mkdtemp()
    data = os.path.join(home, "quillmere")
    now = time.strftime("%Y-%m-%d %H:%M:%S")
    backs, clicks = plan(arguments.build, data, now)

    log_path = os.path.join(home, "frames.log")
    environment = dict(os.environ, XDG_DATA_HOME=home, SDL_AUDIODRIVER="dummy", LANG="C.UTF-8",
                       LIBGL_ALWAYS_SOFTWARE="1", QUILLMERE_FRAME_LOG="1")
    with open(log_path, "w") as log:
        game = subprocess.Popen([f"{arguments.build}/quillmere"], env=environment, stderr=log)
    try:
        window = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 "^Quillmere$"], check=True, capture_output=True, text=True).stdout.split()[0]
        xdotool("windowfocus", window)
        wait_for_scene(log_path, "Menu")
        time.sleep(3)
        for _ in range(backs):
            xdotool("key", "Escape")
            time.sleep(1.5)
        for x, y in clicks:
            xdotool("mousemove", "--window", window, x, y, "click", "1")
            time.sleep(1.5)
        wait_for_scene(log_path, "WorldBoss")
        start = len(seconds_of(log_path))

        xdotool("mousemove", "--window", window, 270, 800, "mousedown", "1")
        for step in range(arguments.seconds * 2):
            if game.poll() is not None:
                sys.exit("the game ended during the fight")
            xdotool("mousemove", "--window", window, 270 + (120 if step % 8 < 4 else -120), 800)
            time.sleep(0.5)
        xdotool("mouseup", "1")
        memory = resident(game.pid)
    finally:
        game.kill()
        game.wait()

    fight = [entry for entry in seconds_of(log_path)[start:] if entry[3] == "WorldBoss"]
    if not fight:
        sys.exit("the log has no second of the fight")
    rates = sorted(int(drawn) / float(elapsed) for drawn, elapsed, *_ in fight)
    print(f"{len(fight)} seconds of the fight: {statistics.median(rates):.1f} drawings a second at the median, "
          f"{rates[0]:.1f} at the lowest; {sum(rate >= 59.5 for rate in rates)} seconds at 60; "
          f"{sum(int(entry[2]) for entry in fight)} frames late; "
          f"{statistics.median(float(entry[4]) for entry in fight):.1f} ms a drawing at the median; "
          f"{memory[0]:.1f} MB resident at the end, {memory[1]:.1f} MB at the peak")
    with open(log_path) as log:
        lines = log.readlines()
    arrival = next((line for line in lines if line.startswith("scene: WorldBoss ")), None)
    first = next(line for line in lines if " in WorldBoss;" in line)
    print(f"the fight's arrival, left out above: {arrival or 'not logged'}".rstrip())
    print(f"its first second: {first}".rstrip())
    for line in lines:
        if " in WorldBoss;" in line:
            print(line, end="")
    shutil.rmtree(home)


if __name__ == "__main__":
    main()
