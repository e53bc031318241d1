#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of buying, fusing, winning and restoring a cloud copy, and
checks each time that the next start loads and that the saved state is one that the game passed through whole.
Then it kills a start that puts the backup in place of a damaged prefs.db, just before each of the start's
operations on the saved game's files, and checks that the next start plays on from the backup.

    tools/robustness/kill_test.py [--playtest build/playtest] [--kills 200] [--jobs 3] [--seed 1]

A scene names the keys of its ledger: what is paid and what is had for it. It is played once to the end first,
reading the store after every line. A killed run must have saved one of the ledgers that the whole run went
through: a purchase charged without its goods, or the goods without the charge, is a ledger that it never saw.
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import saved_state

ROOT = Path(__file__).resolve().parents[2]
SCENES = ROOT / "tools/robustness/kill_scenes"

# The line of a scene after which the player acts; the ledger counts from there.
ACT = "# act"
# The line that names the keys of its ledger: what is paid and what is had for it.
LEDGER = "# ledger: "


class Fault(Exception):
    pass


def read_store(folder):
    return {key: round(value, 4) if isinstance(value, float) else value
            for key, value in saved_state.read_store(folder).items()}


def ledger_keys(path):
    for line in path.read_text().splitlines():
        if line.startswith(LEDGER):
            return line[len(LEDGER):].split()
    sys.exit(f"{path} names no ledger")


def ledger(store, keys):
    return tuple(store.get(key) for key in keys)


def scene_lines(path):
    return [line for line in path.read_text().splitlines()
            if line == ACT or (line.strip() and not line.startswith("#"))]


def prepare(scene, folder, playtest):
    """Plays the scene's preparation, if it has one, on a new folder."""
    folder.mkdir()
    setup = SCENES / f"{scene}.setup"
    if setup.exists():
        subprocess.run([playtest, "--data-dir", str(folder), str(setup)], check=True, cwd=ROOT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def reference(scene, playtest, work):
    """Plays the scene whole; answers its ledger keys, the ledgers it went through, and how long it took."""
    folder = work / f"reference-{scene}"
    prepare(scene, folder, playtest)
    pristine = work / f"pristine-{scene}"
    shutil.copytree(folder, pristine)
    process = subprocess.Popen([playtest, "--data-dir", str(folder)], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, cwd=ROOT)
    started = time.monotonic()
    lines = scene_lines(SCENES / f"{scene}.play")
    act = lines.index(ACT) if ACT in lines else 0
    stores = []
    for number, line in enumerate(lines):
        if number >= act:
            stores.append(read_store(folder))
        if line == ACT:
            acting = time.monotonic() - started
            continue
        process.stdin.write(line + "\n")
        process.stdin.flush()
        if '"ok":false' in process.stdout.readline():
            sys.exit(f"{scene}: \"{line}\" fails even without a kill")
    stores.append(read_store(folder))
    process.stdin.close()
    if process.wait() != 0:
        sys.exit(f"{scene}: the scene fails even without a kill")
    baseline, end = stores[0], stores[-1]
    keys = ledger_keys(SCENES / f"{scene}.play")
    if ledger(baseline, keys) == ledger(end, keys):
        sys.exit(f"{scene}: the scene changes none of {', '.join(keys)}")
    return {"keys": keys, "seen": {ledger(store, keys) for store in stores}, "baseline": ledger(baseline, keys),
            "prepared": set(baseline),
            "act": acting if act else 0.0, "seconds": time.monotonic() - started, "pristine": pristine}


def whole(saved, facts):
    """A ledger that the scene went through, or one from before its act: there each key is unset or as it
    stood when the act began, which the start-up writes in several frames."""
    if saved in facts["seen"]:
        return True
    return all(value is None or value == before for value, before in zip(saved, facts["baseline"]))


def kill_once(number, scene, facts, playtest, work, delay):
    folder = work / f"kill-{number}"
    shutil.copytree(facts["pristine"], folder)
    try:
        with open(SCENES / f"{scene}.play") as script:
            process = subprocess.Popen([playtest, "--data-dir", str(folder)], stdin=script,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=ROOT)
            time.sleep(delay)
            process.send_signal(signal.SIGKILL)
            process.wait()
        store = read_store(folder)
        saved = ledger(store, facts["keys"])
        if not whole(saved, facts):
            shown = dict(zip(facts["keys"], saved))
            raise Fault(f"kill {number} ({scene}, {delay:.2f} s): saved a state it never passed through: {shown}")
        # The next start must load what was saved, not a backup and not a new game. It may carry on with what
        # the killed run had begun, as a restore does, but it too must leave a whole ledger. A run killed before
        # the act had not saved the scene's own values, so its next start is simply another game.
        start = subprocess.run([playtest, "--data-dir", str(folder)], input="wait 3\nui\n", text=True,
                               capture_output=True, cwd=ROOT)
        if start.returncode != 0 or "error in " in start.stderr:
            raise Fault(f"kill {number} ({scene}): the next start failed: {start.stderr.strip()[-300:]}")
        if list(folder.glob("*.damaged-*")):
            raise Fault(f"kill {number} ({scene}, {delay:.2f} s): the next start found prefs.db damaged")
        loaded = ledger(read_store(folder), facts["keys"])
        if facts["prepared"] <= set(store) and not whole(loaded, facts):
            raise Fault(f"kill {number} ({scene}): the next start made {dict(zip(facts['keys'], loaded))}")
        return None
    except Fault as fault:
        kept = Path(tempfile.gettempdir()) / f"kill-test-fault-{number}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(folder, kept)
        return f"{fault} (kept in {kept})"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# A returning player who has been through two clean starts, so that there is a backup.
RESTORE_PROFILE = """set first_run text 1
set plane_state_0 int 1
set player_gold int 4321
include steps/to_menu.play
restart
include steps/to_menu.play
"""
# The operations that change what a kill leaves on the disk.
FILE_CALLS = "openat,rename,renameat,renameat2,unlink,unlinkat,fsync,fdatasync"
TRACED = re.compile(r"^\d+\s+(\w+)\(")
# The leak checker of a sanitized build cannot work under a tracer.
TRACED_ENV = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")


def restore_steps(playtest, damaged, work):
    """The operations on the saved game's files of a start on a damaged prefs.db, each as a system call's name
    and its count among the calls of that name, up to the first one after the restored copy is in place."""
    folder, trace = work / "restore-trace", work / "restore-trace.txt"
    shutil.copytree(damaged, folder)
    subprocess.run(["strace", "-f", "-qq", "-y", "-o", str(trace), "-e", f"trace={FILE_CALLS}", playtest,
                    "--data-dir", str(folder)], input="wait 1\n", text=True, capture_output=True, check=True,
                   cwd=ROOT, env=TRACED_ENV)
    counts, steps, in_place = {}, [], False
    for line in trace.read_text().splitlines():
        call = TRACED.match(line)
        if not call:
            continue
        counts[call[1]] = counts.get(call[1], 0) + 1
        if "/prefs." in line:
            steps.append((call[1], counts[call[1]]))
            if in_place:
                break
            in_place = call[1].startswith("rename") and line.split('"')[-2].endswith("/prefs.db")
    return steps


def kill_restore_once(playtest, damaged, work, step):
    """Kills the start just before one step, then starts again: that start must play on from the backup."""
    call, count = step
    moment = f"before {call} #{count}"
    folder = work / f"restore-{call}-{count}"
    shutil.copytree(damaged, folder)
    inject = f"inject={call}:signal=KILL:when={count}"
    subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", f"trace={call}", "-e", inject, playtest,
                    "--data-dir", str(folder)], input="wait 1\n", text=True, capture_output=True, cwd=ROOT,
                   env=TRACED_ENV)
    start = subprocess.run([playtest, "--data-dir", str(folder)], input="wait 1\nget player_gold\n", text=True,
                           capture_output=True, cwd=ROOT)
    try:
        if start.returncode != 0 or "error in " in start.stderr:
            return f"killed {moment}: the next start failed: {start.stderr.strip()[-300:]}"
        if '"value":4321' not in start.stdout:
            return f"killed {moment}: the next start lost the backup's gold: {start.stdout.splitlines()[-1:]}"
        if not any(file.read_bytes() == (damaged / "prefs.db").read_bytes() for file in folder.glob("prefs.db*")):
            return f"killed {moment}: the damaged file is gone"
        return None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def kill_restores(playtest, work, jobs):
    damaged = work / "restore-profile"
    made = subprocess.run([playtest, "--data-dir", str(damaged)], input=RESTORE_PROFILE, text=True,
                          capture_output=True, cwd=ROOT)
    if made.returncode != 0:
        sys.exit(f"cannot make the profile to restore: {made.stderr[-500:]}")
    (damaged / "prefs.db").write_bytes(bytes((i * 7919 + 13) % 256 for i in range(5000)))
    steps = restore_steps(playtest, damaged, work)
    with ThreadPoolExecutor(jobs) as pool:
        faults = [fault for fault in pool.map(lambda step: kill_restore_once(playtest, damaged, work, step), steps)
                  if fault]
    print(f"{len(steps) - len(faults)} of {len(steps)} kills of a start that restores the backup left it for the "
          "next start")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build/playtest"))
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    scenes = sorted(path.stem for path in SCENES.glob("*.play"))
    random_source = random.Random(arguments.seed)
    with tempfile.TemporaryDirectory(prefix="kill-test-") as work_dir:
        work = Path(work_dir)
        facts = {scene: reference(scene, arguments.playtest, work) for scene in scenes}
        for scene in scenes:
            print(f"{scene}: {len(facts[scene]['seen'])} whole states of {', '.join(facts[scene]['keys'])} "
                  f"in {facts[scene]['seconds']:.1f} s")
        plan = []
        for number in range(arguments.kills):
            scene = scenes[number % len(scenes)]
            # Most kills fall in the act; every fifth anywhere, start-up included.
            earliest = 0.02 * facts[scene]["seconds"] if number % 5 == 0 else facts[scene]["act"]
            plan.append((number, scene, random_source.uniform(earliest, facts[scene]["seconds"])))
        with ThreadPoolExecutor(arguments.jobs) as pool:
            faults = [fault for fault in pool.map(
                lambda job: kill_once(job[0], job[1], facts[job[1]], arguments.playtest, work, job[2]), plan)
                if fault]
        faults += kill_restores(arguments.playtest, work, arguments.jobs)
    for fault in faults:
        print(fault)
    print(f"{arguments.kills - len(faults)} of {arguments.kills} kills left a whole state that the next start loaded")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
