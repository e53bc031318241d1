#!/usr/bin/env python3
"""Times the frames in which the real game's window takes in wide replies, route by route, against a backend of
its own on this machine.

    xvfb-run --auto-servernum --server-args="-screen 0 800x1067x24" tools/perf/replies.py build \
        [--runs 3] [--route NAME] [--reply NAME]

The returning player, whose account has a copy on the server, and the honest backend are those of the
hostile-server run (tools/robustness/hostile_server.py). Each case starts the game in its 540 x 960 window on
Mesa's software GL, with the frame log on, on a fresh copy of the player's folder, against a server that answers
one route with the reply ("honest" for the honest answer). The server holds that route's answers back four
seconds, so that they come apart from the scene changes of the start; the routes of the login and the boards are
reached by clicks, the others come with the start. Of the seconds that the log gave from the route's first answer
to five seconds after its last, the slowest drawing is the case's: its time in all, and in the game's own work (the
frames' hooks and draw list, "simulation") apart from the driver's (drawing and presenting). Each case runs a few
times, and the median of its slowest is said, with the range, and the scene that it drew.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "robustness"))
from driver import Run  # noqa: E402
from hostile_server import ROUTES, Backend, Server, make_player, matches, write_settings  # noqa: E402

LINE = re.compile(r"frames: (\d+) drawn in ([\d.]+) s, (\d+) late, in (\w+); [\d.]+ ms a drawing, \d+ textures "
                  r"made, slowest ([\d.]+) ms \(simulation ([\d.]+), drawing ([\d.]+) with [\d.]+ on textures, "
                  r"presenting ([\d.]+)\)")
# The routes that the window reaches, and the buttons that reach those which the start does not.
JOURNEYS = {
    "registration": [],
    "cloud load": [],
    "events": [],
    "remote config": [],
    "start-up lists": [],
    "login": ["ProfileButton", "ProfileLoginButton", "ConnectButton"],
    "boards": ["RankTabButton", "MilitaryRanks", "WorldBossRanks"],
}
REPLIES = ["honest", "wide object", "near the cap"]
AFTER = 5  # Seconds of the log that count after the answer went out.
# The route's answer, honest or not, waits this long on the server, so that it comes apart from the scene
# changes of the start (the game waits 10 s).
DELAY = 4
LIMIT = 60  # Seconds that a case may wait for its answer.


class Delayed(Backend):
    """The honest backend, whose answers to one route come late."""

    def __init__(self, playtest, route):
        super().__init__(playtest)
        self.delayed = route

    def answer(self, method, path, arguments):
        if matches(self.delayed, method, path):
            time.sleep(DELAY)
        return super().answer(method, path, arguments)


class Stamped(list):
    """The server's list of requests, each with the moment it was answered."""

    def append(self, item):
        super().append((*item, time.monotonic()))


def prepare(playtest, folder, route):
    """Puts the route's store values in place, with a throwaway honest server to talk to meanwhile."""
    lines = [line for line in ROUTES[route]["before"] if line.startswith("set ")]
    if not lines:
        return
    server = Server(Backend(playtest))
    write_settings(folder, server)
    with open(folder / "prepare.log", "w") as log:
        run = Run(playtest, folder, 1, log)
        try:
            for line in lines:
                run(line)
        finally:
            run.close()
    server.stop()


def plan(playtest, folder, clicks):
    """The back keys that a start on the folder needs to reach the home tab, and where the buttons are, found by
    the driver on a copy of it at the real time."""
    if not clicks:
        return 0, []
    trial = Path(tempfile.mkdtemp()) / "quillmere"
    shutil.copytree(folder, trial)
    server = Server(Backend(playtest))
    write_settings(trial, server)
    with open(trial / "plan.log", "w") as log:
        run = Run(playtest, trial, 1, log, ["--now", time.strftime("%Y-%m-%d %H:%M:%S")])
        try:
            run("until scene Menu")
            run("wait 3")
            backs = 0
            while clicks[0] not in buttons(run("ui")):
                backs += 1
                if backs > 5:
                    sys.exit("the home tab did not show after five back keys")
                run("back")
                run("wait 1.5")
            places = []
            for name in clicks:
                places.append(buttons(run("ui"))[name])
                run(f"press {name}")
                run("wait 1.5")
        finally:
            run.close()
    server.stop()
    shutil.rmtree(trial.parent)
    return backs, places


def buttons(answer):
    return {button["name"]: (button["x"], button["y"]) for button in answer.get("buttons", [])}


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True).stdout


def play(build, work, player, state, route, reply, way):
    """One start of the window against a server that answers the route with the reply; the slowest drawing of
    the seconds from the answer on, as (all, simulation, drawing, presenting) in ms and the scene that it drew, or
    None if no answer went."""
    home = Path(tempfile.mkdtemp(dir=work))
    folder = home / "quillmere"
    shutil.copytree(player, folder)
    backend = Delayed(str(Path(build) / "playtest"), route)
    backend.folder = folder
    backend.restore(state)
    server = Server(backend, None if reply == "honest" else route, None if reply == "honest" else reply)
    server.requests = Stamped()
    write_settings(folder, server)
    environment = dict(os.environ, XDG_DATA_HOME=str(home), SDL_AUDIODRIVER="dummy", LANG="C.UTF-8",
                       LIBGL_ALWAYS_SOFTWARE="1", QUILLMERE_FRAME_LOG="1")
    game = subprocess.Popen([f"{build}/quillmere"], env=environment, stderr=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, text=True)
    seconds = []  # (when the line came, its groups)
    scenes = []

    def read():
        for line in game.stderr:
            if match := LINE.match(line):
                seconds.append((time.monotonic(), match.groups()))
            elif line.startswith("scene: "):
                scenes.append(line.split()[1])
    reader = threading.Thread(target=read, daemon=True)
    reader.start()

    def answers(since):
        return [stamp for method, path, _, stamp in list(server.requests) if stamp > since and
                matches(route, method, path)]
    sent = []
    try:
        began = 0
        backs, places = way
        if places:
            window = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                                     "^Quillmere$"], check=True, capture_output=True, text=True).stdout.split()[0]
            xdotool("windowfocus", window)
            deadline = time.monotonic() + LIMIT
            while "Menu" not in scenes and time.monotonic() < deadline:
                time.sleep(0.2)
            time.sleep(3)
            for _ in range(backs):
                xdotool("key", "Escape")
                time.sleep(1.5)
            # What the route answered at the start, before the clicks that reach it, does not count.
            began = time.monotonic()
            for x, y in places:
                xdotool("mousemove", "--window", window, x, y, "click", "1")
                time.sleep(1.5)
        # The seconds from the route's first answer to a few after its last, once it has answered no more.
        deadline = time.monotonic() + LIMIT
        while game.poll() is None and time.monotonic() < deadline:
            sent = answers(began)
            if sent and time.monotonic() > sent[-1] + AFTER + 1:
                break
            time.sleep(0.1)
    finally:
        game.kill()
        game.wait()
        reader.join(2)
        server.stop()
        shutil.rmtree(home, ignore_errors=True)
    if not sent:
        return None
    # A line covers the second before it came.
    counted = [groups for stamp, groups in seconds if sent[0] < stamp <= sent[-1] + AFTER]
    if not counted:
        return None
    slowest = max(counted, key=lambda groups: float(groups[4]))
    return (*(float(value) for value in slowest[4:8]), slowest[3])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--route", choices=JOURNEYS)
    parser.add_argument("--reply", choices=REPLIES)
    arguments = parser.parse_args()
    build = os.path.abspath(arguments.build)

    with tempfile.TemporaryDirectory(prefix="replies-") as work_dir:
        work = Path(work_dir)
        made = argparse.Namespace(playtest=f"{build}/playtest")
        account, state = make_player(made, work)
        print("in ms, the median of each case's slowest drawing from the answer on [and the range of its runs]: "
              "in all, the game's own work, and the driver's drawing and presenting")
        print(f"{'route':16} {'reply':13} {'all':>16} {'game':>16} {'drawing':>8} {'presenting':>10}  load  scene")
        for route, clicks in JOURNEYS.items():
            if arguments.route not in (None, route):
                continue
            player = work / f"player-{route}".replace(" ", "-")
            shutil.copytree(work / "player", player)
            prepare(made.playtest, player, route)
            way = plan(made.playtest, player, clicks)
            for reply in REPLIES:
                if arguments.reply not in (None, reply):
                    continue
                load = os.getloadavg()[0]
                runs = [play(build, work, player, state, route, reply, way) for _ in range(arguments.runs)]
                runs = [run for run in runs if run is not None]
                if not runs:
                    print(f"{route:16} {reply:13} no answer went out", flush=True)
                    continue

                def said(index):
                    values = sorted(run[index] for run in runs)
                    return f"{statistics.median(values):.1f} [{values[0]:.0f}-{values[-1]:.0f}]"
                middle = sorted(runs)[len(runs) // 2]
                print(f"{route:16} {reply:13} {said(0):>16} {said(1):>16} {middle[2]:8.1f} {middle[3]:10.1f}  "
                      f"{load:4.1f}  {middle[4]}", flush=True)


if __name__ == "__main__":
    main()
