#!/usr/bin/env python3
"""Starts the real game on damaged data: a truncated or garbage prefs.db (with and without a good backup), a
missing, empty or unmarked prefs.db and a garbage left-over prefs.restored.db beside a good backup, garbage cache
files and a garbage gameplay bundle, every stored value of the wrong kind or at the ends of its range, a
cut-short inventory of devices, and a disk that refuses every write. Each time the game must start and play on without a caught error,
say what the player needs to know, and keep what can be kept. Then it starts the game with the clock turned back
and set right again between starts, which must pay no login gift and no energy.

    tools/robustness/damaged_saves.py [--playtest build-sanitize/playtest] [--monkey 60] [--turns 2]
"""

import argparse
import datetime
import hashlib
import json
import os
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

from driver import caught_errors
from saved_state import read_store

ROOT = Path(__file__).resolve().parents[2]

GOLD = 4321
# A returning player who has been through two clean starts, so that there is a backup.
PROFILE = f"""set first_run text 1
set plane_state_0 int 1
set player_gold int {GOLD}
set player_max_level int 6
include steps/to_menu.play
restart
include steps/to_menu.play
"""
BACKUP_USED = "You are playing on from the copy made when the game last started."
NEW_GAME = "a new game has begun"
CANNOT_SAVE = "Your progress cannot be saved"
DEVICES_KEPT = "The equipment and sub-weapons that could be read are kept"
CACHES = ["0a9048523/2648598679.axc", "0a9042452/4543623424.axc"]
BUNDLE = ("https://bundles.invalid/gameplay", 3)


def garbage(size):
    return bytes((i * 7919 + 13) % 256 for i in range(size))


def truncate(path):
    data = path.read_bytes()
    path.write_bytes(data[: len(data) // 2])


def damage_prefs(folder):
    (folder / "prefs.db").write_bytes(garbage(5000))


def damage_both(folder):
    for name in ("prefs.db", "prefs.backup.db"):
        (folder / name).write_bytes(garbage(5000))


def truncate_prefs(folder):
    truncate(folder / "prefs.db")


def store_sql(folder, sql, name="prefs.db"):
    database = sqlite3.connect(folder / name)
    try:
        database.executescript(sql)
    finally:
        database.close()


def delete_prefs(folder):
    for part in ("", "-wal", "-shm"):
        (folder / f"prefs.db{part}").unlink(missing_ok=True)


def zero_prefs(folder):
    (folder / "prefs.db").write_bytes(b"")


def empty_prefs(folder):
    store_sql(folder, "DELETE FROM prefs")


# As an outside tool that empties the table while the game runs leaves it: the game writes on, but the mark of a
# game that has run is gone.
def unmark_prefs(folder):
    store_sql(folder, "DELETE FROM prefs WHERE key NOT IN ('player_gold', 'plane_state_0')")


# prefs.db holds more than the backup, so that using the backup would show.
def garbage_restored(folder):
    store_sql(folder, f"UPDATE prefs SET value = {GOLD + 1} WHERE key = 'player_gold'")
    (folder / "prefs.restored.db").write_bytes(garbage(5000))


def garbage_restored_alone(folder):
    delete_prefs(folder)
    (folder / "prefs.restored.db").write_bytes(garbage(5000))


def damage_caches(folder):
    for number, name in enumerate(CACHES):
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(garbage(3000) if number else b"\xff\xff\xff\xff\x0f{\"a\"")


def damage_bundle(folder):
    url, version = BUNDLE
    name = hashlib.sha256(f"{version} {url}".encode()).hexdigest()
    (folder / "bundles").mkdir(exist_ok=True)
    (folder / "bundles" / f"{name}.json").write_bytes(b'{"assets": [{"name": "Campaign1", "content": {"base": ' +
                                                      garbage(200))
    return [f"set last_game_play_bundle_url text {url}", f"set last_game_play_bundle_version int {version}"]


def cut_short_inventory(folder):
    text = '{"devices":[{"Key":0,"Value":{"id":3,"level":1,"grade":"Rare"}},{"Key":1,"Value":{"id"'
    return [f"set player_equipment text {quoted(text)}"]


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def wrong_values(variant):
    """Sets every stored value to one of the wrong kind, or to an end of its range."""
    def change(folder):
        lines = []
        for key, value in read_store(folder).items():
            if " " in key:
                continue
            if variant == "kind":
                lines.append(f"set {key} int 7" if isinstance(value, str) else f"set {key} text {quoted('x|{')}")
            elif isinstance(value, int):
                lines.append(f"set {key} int {-2**31 if variant == 'low' else 2**31 - 1}")
            elif isinstance(value, float):
                lines.append(f"set {key} float {-3e38 if variant == 'low' else 3e38}")
            else:
                lines.append(f"set {key} text {quoted('-99999999|' * 3 if variant == 'low' else '9' * 400)}")
        return lines
    return change


def refuse_writes():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def read_file(path):
    """The keys and values of a store file that has no log, such as the backup, read without changing it."""
    database = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return dict(database.execute("SELECT key, value FROM prefs"))
    finally:
        database.close()


# name, damage (which may answer store commands to run first), texts that must show, keep the gold, options:
# "gold" that must be read in place of the profile's, "quiet" for a start that must tell of no recovery, "again"
# for a next start that must still find the returning player in prefs.db and in the backup, "refuse" for a disk
# that refuses writes.
CASES = [
    ("garbage prefs.db", damage_prefs, [BACKUP_USED], True, {}),
    ("truncated prefs.db", truncate_prefs, [BACKUP_USED], True, {}),
    ("garbage prefs.db and backup", damage_both, [NEW_GAME], False, {}),
    ("a cut-short inventory", cut_short_inventory, [DEVICES_KEPT], True, {}),
    ("garbage cache files", damage_caches, [], True, {}),
    ("garbage gameplay bundle", damage_bundle, [], True, {}),
    ("stored values of the wrong kind", wrong_values("kind"), [], False, {}),
    ("stored values at the low end", wrong_values("low"), [], False, {}),
    ("stored values at the high end", wrong_values("high"), [], False, {}),
    ("a disk that refuses writes", None, [CANNOT_SAVE], True, {"refuse": True}),
    ("prefs.db missing", delete_prefs, [BACKUP_USED], True, {"again": True}),
    ("prefs.db of zero bytes", zero_prefs, [BACKUP_USED], True, {"again": True}),
    ("prefs.db emptied", empty_prefs, [BACKUP_USED], True, {"again": True}),
    ("prefs.db without its first-run mark", unmark_prefs, [BACKUP_USED], True, {"again": True}),
    ("a garbage prefs.restored.db beside prefs.db", garbage_restored, [], True, {"gold": GOLD + 1, "quiet": True}),
    ("a garbage prefs.restored.db and no prefs.db", garbage_restored_alone, [BACKUP_USED], True, {"again": True}),
]


# The first login gift taken at nine, with no energy left, on a fresh profile.
NINE = datetime.datetime(2026, 3, 2, 9, 0, 0)
FIRST_GIFT_TAKEN = f"""set first_run text 1
set plane_state_0 int 1
set energy int 0
set last_energy_time text {int(NINE.replace(tzinfo=datetime.timezone.utc).timestamp() * 1000)}
until scene Menu
until node DailyGifts
wait 0.5
tap 114 470
until node DailyGiftPopup
press DailyGiftPopup/CustomButton
press DailyGifts/CloseButton
"""
ENERGY_SECONDS = 180  # What one point of energy takes to come back.


def clock_turned_back(playtest, work, pairs):
    """Starts the game with the clock a day or a year back, then at the right time a few minutes on, `pairs`
    times: no start may be a new day, and the energy may come back no faster than its pace."""
    folder = work / "clock-turned-back"
    faults = []

    def start(at, script):
        done = subprocess.run([playtest, "--data-dir", str(folder), "--now", at.strftime("%Y-%m-%d %H:%M:%S")],
                              input=script, text=True, capture_output=True, cwd=ROOT,
                              env=dict(os.environ, QUILLMERE_LOG="1"))
        if done.returncode != 0:
            failed = [line for line in done.stdout.splitlines() if '"ok":false' in line][:2]
            faults.append(f"the start at {at} ended with {done.returncode} {failed} {done.stderr.strip()[-300:]}")
        faults.extend(caught_errors(done.stderr)[:3])
        return done.stdout.splitlines()

    start(NINE, FIRST_GIFT_TAKEN)
    latest = NINE  # The right time of the latest start: a clock turned back adds nothing to it.
    for pair in range(pairs):
        right = NINE + datetime.timedelta(minutes=2 * (pair + 1))
        back = right.replace(year=right.year - 1) if pair % 2 else right - datetime.timedelta(days=1)
        for at in (back, right):
            answers = start(at, "until no scene Splash 60\nwait 3\nget login_day\nget energy\n")
            values = [json.loads(line).get("value") for line in answers[-2:]]
            if len(values) != 2:
                continue
            day, energy = values
            latest = max(latest, at)
            played = (latest - NINE).total_seconds() + 20 * (pair + 1) * 2
            if day != 1:
                faults.append(f"the start at {at} is a new day: login_day {day}")
            if energy is None or energy > played // ENERGY_SECONDS + 1:
                faults.append(f"the start at {at} has {energy} energy, after {played:.0f} s at most")
        if faults:
            break
    return faults


def run(playtest, folder, script, refuse=False):
    return subprocess.run([playtest, "--data-dir", str(folder)], input=script, text=True, capture_output=True,
                          cwd=ROOT, env=dict(os.environ, QUILLMERE_LOG="1"),
                          preexec_fn=refuse_writes if refuse else None)


def check(playtest, work, name, damage, texts, keeps_gold, options, monkey):
    folder = work / name.replace(" ", "-")
    shutil.copytree(work / "profile", folder)
    before = (folder / "prefs.db").read_bytes()
    first = (damage(folder) if damage else None) or []
    script = "\n".join(first + ["until no scene Splash 60", "ui", "get player_gold", f"monkey {monkey}", "ui", ""])
    started = run(playtest, folder, script, refuse=options.get("refuse", False))
    answers = started.stdout.splitlines()
    faults = []
    if started.returncode != 0:
        failed = [line for line in answers if '"ok":false' in line][:2]
        faults.append(f"exit status {started.returncode} {failed} {started.stderr.strip()[-300:]}")
    faults += caught_errors(started.stderr)[:5]
    shown = answers[len(first) + 1] if len(answers) > len(first) + 1 else ""
    faults += [f"does not say \"{text}\"" for text in texts if text not in shown]
    if options.get("quiet"):
        faults += [f"says \"{text}\"" for text in (BACKUP_USED, NEW_GAME) if text in shown]
    gold = answers[len(first) + 2] if len(answers) > len(first) + 2 else ""
    if keeps_gold and f'"value":{options.get("gold", GOLD)}' not in gold:
        faults.append(f"lost the gold: {gold}")
    left = sorted(path.name for path in folder.glob("prefs.restored.db*"))
    if left:
        faults.append(f"left {left} behind")
    if options.get("again"):
        again = run(playtest, folder, "until no scene Splash 60\nexpect player_max_level 6\n")
        if again.returncode != 0:
            faults.append(f"the next start lost the game: {again.stdout.strip()[-300:]}")
        elif read_file(folder / "prefs.backup.db").get("player_max_level") != 6:
            faults.append("the next start backed a new game up over the backup")
    if options.get("refuse"):
        if (folder / "prefs.db").read_bytes() != before:
            faults.append("prefs.db changed on a disk that refused writes")
        again = run(playtest, folder, f"until no scene Splash 60\nexpect player_gold {GOLD}\n")
        if again.returncode != 0:
            faults.append("the next start on a working disk lost the save")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build-sanitize/playtest"))
    parser.add_argument("--monkey", type=int, default=60, help="seconds of random play after each start")
    parser.add_argument("--turns", type=int, default=2,
                        help="pairs of starts with the clock turned back and then set right")
    arguments = parser.parse_args()

    failed = 0
    with tempfile.TemporaryDirectory(prefix="damaged-saves-") as work_dir:
        work = Path(work_dir)
        made = run(arguments.playtest, work / "profile", PROFILE)
        if made.returncode != 0:
            sys.exit(f"cannot make the profile: {made.stderr[-500:]}")
        for name, damage, texts, keeps_gold, options in CASES:
            faults = check(arguments.playtest, work, name, damage, texts, keeps_gold, options, arguments.monkey)
            print(f"{name}: {'; '.join(faults) or 'fine'}", flush=True)
            failed += bool(faults)
        faults = clock_turned_back(arguments.playtest, work, arguments.turns)
        print(f"the clock turned back between starts: {'; '.join(faults) or 'fine'}", flush=True)
        failed += bool(faults)
    print(f"{len(CASES) + 1 - failed} of {len(CASES) + 1} kinds of damage handled")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
