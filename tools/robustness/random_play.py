#!/usr/bin/env python3
"""Random play: the driver's monkey on fresh, mid-game and finished profiles, with clock jumps, pauses and
restarts, checking between bursts that no balance went negative and that the screen can still be left.

    tools/robustness/random_play.py [--playtest build-sanitize/playtest] [--seeds 21] [--hours 10] [--jobs 3]

The hours are simulated time, shared out over the seeds, which take the three profiles in turn. Exits non-zero
if any seed found a fault; each fault is printed with the arguments that play its seed again, its share of the
hours among them.
"""

import argparse
import random
import re
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from driver import ROOT, Fault, Run, caught_errors

# What a player holds; none may fall below zero.
BALANCES = ["player_gold", "player_diamond", "player_xmas_event_cur", "energy", "player_purple_medal",
            "player_orange_medal", "player_red_medal", "player_energy_recharge"]

# A profile is a few store values set before the first start.
PROFILES = {
    "fresh": [],
    # Past the tutorial, a few levels won, some money and a second plane.
    "mid-game": [
        "set first_run text 1", "set plane_state_0 int 1", "set plane_state_1 int 1",
        "set player_max_level int 12", "set player_gold int 25000", "set player_diamond int 600",
        "set player_win_count int 14", "set play_count int 20",
    ],
    # The whole campaign open, every plane owned, and the wallet full.
    "finished": [
        "set first_run text 1", *[f"set plane_state_{plane} int 1" for plane in range(7)],
        "set player_max_level int 50", "set player_gold int 2000000000",
        "set player_diamond int 2000000000", "set player_win_count int 400", "set play_count int 500",
    ],
}

# Clock jumps, in seconds: a few minutes, the next day, a week away, and the device's clock set back.
JUMPS = [120, 3600, 6 * 3600, 86400, 7 * 86400, -3600, -86400]


# Monkeys seldom find their way into a battle, so now and then a burst starts with the way there: the play
# button, one of the levels of the chapter that it opens on (a locked one ends the try), and the start. Each step
# names what shows it when it is hidden: the play button is on the home tab, and popups (the login calendar,
# offers) or a page cover it until the back key puts them away. A back too many asks to quit, and the next one
# declines. A monkey already in a battle (the tutorial's, say) stays in it; the back key closes its pause panel.
WAY_TO_BATTLE = [(re.compile(r"PlayButton"), "HomeTabButton"), (re.compile(r"Level\d+"), None),
                 (re.compile(r"StartButton"), None)]


def into_battle(run, random_source):
    for step, shows_it in WAY_TO_BATTLE:
        for _ in range(5):
            buttons = {button["name"] for button in run("ui")["buttons"]}
            names = sorted(name for name in buttons if step.fullmatch(name))
            if names or "PauseButton" in buttons:
                break
            run(f"tap {shows_it}" if shows_it in buttons else "back")
            run("wait 0.5")
        else:
            return 0
        if not names:
            break
        run(f"tap {random_source.choice(names)}")
        run("wait 1.5")
    seconds = round(random_source.uniform(10, 120))
    run("autopilot on")
    run(f"wait {seconds}")
    run("autopilot off")
    return seconds


def check_balances(run):
    for key in BALANCES:
        value = run(f"get {key}").get("value")
        if isinstance(value, (int, float)) and value < 0:
            raise Fault(f"{key} is {value}")


def check_can_leave(run, scenes):
    """A screen with no button to tap must change by itself or at the back key."""
    before = run("ui")
    scenes.add(before["scene"])
    if before["buttons"]:
        return
    for step in ("back", "wait 3", "wait 30", "back", "wait 60"):
        run(step)
        now = run("ui")
        if now["buttons"] or (now["scene"], now["texts"]) != (before["scene"], before["texts"]):
            return
    raise Fault(f"stuck on {before['scene']} showing {before['texts']}")


def play(seed, arguments):
    profile = list(PROFILES)[seed % len(PROFILES)]
    budget = arguments.hours * 3600 / arguments.seeds
    random_source = random.Random(seed)
    folder = tempfile.mkdtemp(prefix=f"random-play-{seed}-")
    log_path = Path(folder) / "stderr.log"
    played = 0.0
    battles = 0
    scenes = set()
    try:
        with open(log_path, "w") as log:
            run = Run(arguments.playtest, str(Path(folder) / "data"), seed, log)
            try:
                for line in PROFILES[profile]:
                    run(line)
                while played < budget:
                    if random_source.random() < 0.3:
                        seconds = into_battle(run, random_source)
                        played += seconds
                        battles += seconds > 0
                    burst = random_source.uniform(20, 180)
                    run(f"monkey {burst:.0f}")
                    played += burst
                    roll = random_source.random()
                    if roll < 0.15:
                        run(f"clock {random_source.choice(JUMPS)}")
                    elif roll < 0.25:
                        away = random_source.choice([5, 60, 3600, 86400])
                        run("pause")
                        run(f"clock {away}")
                        run("wait 2")
                        run("resume")
                    elif roll < 0.30:
                        run("restart")
                    check_balances(run)
                    check_can_leave(run, scenes)
                status = run.close()
            except Fault:
                run.close()
                raise
        errors = caught_errors(log_path.read_text(errors="replace"))
        if errors or status != 0:
            raise Fault(f"exit status {status}: " + " | ".join(errors[:5]))
        return seed, profile, played, battles, scenes, None
    except Fault as fault:
        kept = Path(tempfile.gettempdir()) / f"random-play-fault-{seed}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(folder, kept)
        replay = f"--seeds 1 --first-seed {seed} --hours {arguments.hours / arguments.seeds!r}"
        return seed, profile, played, battles, scenes, f"{fault} (kept in {kept}; {replay} plays it again)"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build-sanitize/playtest"))
    parser.add_argument("--seeds", type=int, default=21)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--hours", type=float, default=10)
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()

    seeds = range(arguments.first_seed, arguments.first_seed + arguments.seeds)
    faults = 0
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for seed, profile, played, battles, scenes, fault in pool.map(lambda seed: play(seed, arguments), seeds):
            print(f"seed {seed} ({profile}): {played / 60:.0f} simulated minutes, {battles} battles on the "
                  f"autopilot, on {', '.join(sorted(scene for scene in scenes if scene))}: "
                  f"{fault or 'fine'}", flush=True)
            faults += fault is not None
    print(f"{len(seeds) - faults} of {len(seeds)} seeds fine")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
