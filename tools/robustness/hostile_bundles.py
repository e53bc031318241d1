#!/usr/bin/env python3
"""Downloads hostile gameplay bundles into the real game and flies a battle on each. The bundle replaces the
first campaign level with a small stage of its own in which one id, index, name, count or number at a time is
out of range, of the wrong kind, or at an end of what it can hold; the game fetches it from a server on this
machine, as it would from the real one, and the autopilot flies the level. Every battle must end on the win or
the lose screen, without a caught error, a hang or a sanitizer report.

    tools/robustness/hostile_bundles.py [--playtest build-sanitize/playtest] [--sample 12 --seed 5] [--jobs 3]

Without --sample every field takes every value of its kind.
"""

import argparse
import copy
import http.server
import json
import random
import shutil
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from driver import Fault, Run

ROOT = Path(__file__).resolve().parents[2]

ENEMIES = 108  # Enemy templates in the database; bullets likewise.
BULLETS = 45
INT_MIN, INT_MAX = -2**31, 2**31 - 1

# The stage that each case bends: a few weak waves that the autopilot clears in a minute, with one of each
# thing that a stage can hold. Every difficulty is the same, so that whichever is chosen meets the change.
GUN = {"bulletPrefabID": 3, "InUse": True, "delay": 1, "fireMinDeltaTime": 1.5, "fireMaxDeltaTime": 2.5,
       "bulletLevel": 3, "bulletDeltaEuler": 15, "concurrentBullet": 2, "concurrentBulletDelta": 0.2,
       "bulletSpeed": 3, "findTarget": True, "findTime": -1}
DIFF = {
    "StatSets": {"0": [{"hp": 40, "dam": 20, "speed": 3}, {"hp": 60, "dam": 20, "speed": 3}],
                 "96": [{"hp": 900, "dam": 30, "speed": 2}]},
    "background": "Ocean1",
    "mission": [{"type": "HPPC", "value": 0}, {"type": "KillPC", "value": 0.5}, {"type": "KillTotal", "value": 3}],
    "itemRate": [{"item": "Health", "rate": 5}, {"rate": 2}, {"rate": 5}, {"rate": 1}, {"rate": 1}, {"rate": 1},
                 {"rate": 1}],
    "dropItems": [{"enemyID": [-1, 0, 3], "possibility": 1, "ratioHP": 1, "noPassCount": [-2, 0],
                   "powerUp": ["Upgrade", "Shield"]}],
    "applyDDA": True,
    "dDADatas": [{"id": 0, "waveInfos": [{"waveIndex": [0], "enemyId": [0], "hpPercent": 0.1, "damPercent": 0.1,
                                          "speedBulletPercent": 0.1, "concurrentBulletPercent": 0.5,
                                          "bulletLevel": 2}]}],
    "HPMultiplier": 1, "ATKMultiplier": 1,
    "waves": [
        {"time": 1, "lasers": ["0,1"], "planes": [
            {"ID": 0, "SetIndex": 1, "path": "Down", "offset": [-1, 0], "coin": 2, "item": "Upgrade",
             "bulletSpawnerDatas": [GUN]},
            {"ID": 0, "SetIndex": 0, "path": "Down", "offset": [1, 0], "time": 0.3, "coin": 2}]},
        {"time": 6, "checkKillAll": True, "planes": [
            {"ID": 2, "SetIndex": -1, "path": "SwoopLeft", "coin": 1, "layer": 3},
            {"ID": 3, "path": "SwoopRight", "time": 0.5, "coin": 1}]},
        {"time": 12, "warn": True, "stopMap": True, "planes": [
            {"ID": 96, "SetIndex": 0, "path": "Down", "coin": 20, "bossGunData": [{"hpLevelData": 0.3}],
             "bulletSpawnerDatas": [GUN]}]},
    ],
}
STAGE = {"FormatVersion": "2", "starRequired": 0, "diffs": [DIFF, DIFF, DIFF]}

# The values tried on a field, by its kind. Numbers past what a float holds, and text where a number belongs,
# are refused with the whole bundle: the built-in level is then flown instead.
WRONG_KINDS = ["7", None, [], {}, True]
KINDS = {
    "enemy id": [ENEMIES, ENEMIES + 1, -1, INT_MAX, INT_MIN, 1.5],
    "bullet id": [BULLETS, -1, INT_MAX, INT_MIN],
    "index": [2, 99, -1, INT_MAX, INT_MIN],
    "count": [-1, 0, INT_MAX, INT_MIN, 1000],
    "time": [-1, 0, 3e38, -3e38, 1e39, 1e-30],
    "number": [-1, 0, 3e38, -3e38, 1e39],
    "fraction": [-1, 2, 3e38, -3e38],
    "name": ["", "Nowhere", "../../../etc/passwd", "Paths/Down", "x" * 200_000, 7],
    "enum": [-1, 99, INT_MAX, "Nothing"],
    "flag": [1, "yes"],
    "list": [[], [None], "0,1", [[]]],
    "text": ["", "x" * 200_000, 12, ["1"]],
    "link": [["0,5"], ["5,0"], ["-1,0"], ["0,0"], [","], ["0,1,2"], ["a,b"], ["2147483648,0"], ["0," * 5000]],
}

ENEMY = "/diffs/0/waves/0/planes/0"
GUN_AT = ENEMY + "/bulletSpawnerDatas/0"
BOSS = "/diffs/0/waves/2/planes/0"
# Every field of a stage that a reader takes as an id, an index, a name, a count or a bound.
FIELDS = [
    ("/FormatVersion", "text"), ("/starRequired", "count"), ("/diffs", "list"),
    ("/diffs/0/StatSets/0/1/hp", "count"), ("/diffs/0/StatSets/0/1/dam", "count"),
    ("/diffs/0/StatSets/0/1/speed", "number"), ("/diffs/0/StatSets/0", "list"),
    ("/diffs/0/background", "enum"), ("/diffs/0/mission", "list"), ("/diffs/0/mission/0/type", "enum"),
    ("/diffs/0/mission/2/value", "number"), ("/diffs/0/mission/1/value", "fraction"),
    ("/diffs/0/itemRate", "list"), ("/diffs/0/itemRate/0/item", "enum"), ("/diffs/0/itemRate/0/rate", "number"),
    ("/diffs/0/dropItems/0/enemyID", "list"), ("/diffs/0/dropItems/0/enemyID/1", "index"),
    ("/diffs/0/dropItems/0/possibility", "fraction"), ("/diffs/0/dropItems/0/ratioHP", "fraction"),
    ("/diffs/0/dropItems/0/noPassCount/1", "index"), ("/diffs/0/dropItems/0/powerUp/0", "enum"),
    ("/diffs/0/dDADatas", "list"), ("/diffs/0/dDADatas/0/id", "index"),
    ("/diffs/0/dDADatas/0/waveInfos/0/waveIndex/0", "index"), ("/diffs/0/dDADatas/0/waveInfos/0/enemyId/0", "enemy id"),
    ("/diffs/0/dDADatas/0/waveInfos/0/hpPercent", "number"),
    ("/diffs/0/dDADatas/0/waveInfos/0/concurrentBulletPercent", "number"),
    ("/diffs/0/dDADatas/0/waveInfos/0/bulletLevel", "count"), ("/diffs/0/applyDDA", "flag"),
    ("/diffs/0/HPMultiplier", "number"), ("/diffs/0/ATKMultiplier", "number"),
    ("/diffs/0/waves", "list"), ("/diffs/0/waves/0/time", "time"), ("/diffs/0/waves/0/planes", "list"),
    ("/diffs/0/waves/0/lasers", "link"), ("/diffs/0/waves/1/checkKillAll", "flag"), ("/diffs/0/waves/2/warn", "flag"),
    ("/diffs/0/waves/2/time", "time"), ("/diffs/0/waves/2/planes", "list"),
    (ENEMY + "/ID", "enemy id"), (ENEMY + "/SetIndex", "index"), (ENEMY + "/path", "name"),
    (ENEMY + "/offset", "list"), (ENEMY + "/offset/0", "number"), (ENEMY + "/offset/1", "number"),
    (ENEMY + "/time", "time"), (ENEMY + "/coin", "count"), (ENEMY + "/item", "enum"), (ENEMY + "/layer", "count"),
    (ENEMY + "/bulletSpawnerDatas", "list"),
    (GUN_AT + "/bulletPrefabID", "bullet id"), (GUN_AT + "/typeMove", "enum"), (GUN_AT + "/delay", "time"),
    (GUN_AT + "/fireMinDeltaTime", "time"), (GUN_AT + "/fireMaxDeltaTime", "time"),
    (GUN_AT + "/bulletLevel", "count"), (GUN_AT + "/concurrentBullet", "count"),
    (GUN_AT + "/concurrentBulletDelta", "time"), (GUN_AT + "/bulletSpeed", "number"),
    (GUN_AT + "/bulletHP", "count"), (GUN_AT + "/findTime", "count"), (GUN_AT + "/durationlaser", "time"),
    (GUN_AT + "/flyTimeMax", "time"),
    ("/diffs/2/waves/0/planes/0/ID", "enemy id"),
    (BOSS + "/ID", "enemy id"), (BOSS + "/SetIndex", "index"), (BOSS + "/bossGunData", "list"),
    (BOSS + "/bossGunData/0/hpLevelData", "number"), (BOSS + "/bulletSpawnerDatas/0/bulletPrefabID", "bullet id"),
]
# Whole stages at their worst, beside the fields one by one.
STAGES = {
    "one difficulty": lambda stage: stage.update(diffs=stage["diffs"][:1]),
    "five difficulties": lambda stage: stage["diffs"].extend(copy.deepcopy(stage["diffs"][:2])),
    "no waves": lambda stage: [diff.update(waves=[]) for diff in stage["diffs"]],
    "2,000 enemies in a wave": lambda stage: stage["diffs"][0]["waves"][1].update(
        planes=[{"ID": i % ENEMIES, "path": "Down", "time": i * 0.001} for i in range(2000)]),
    **{f"stat sets under the enemy id {key}": lambda stage, key=key: stage["diffs"][0]["StatSets"].update(
        {key: [{"hp": 1, "dam": 1, "speed": 1}]}) for key in ("-1", str(ENEMIES), str(INT_MAX), "99999999999", "x")},
    "every id beyond its table": lambda stage: [
        plane.update(ID=ENEMIES + i) for i, wave in enumerate(stage["diffs"][0]["waves"]) for plane in wave["planes"]],
}

def put(document, pointer, value):
    parts = [part.replace("~1", "/").replace("~0", "~") for part in pointer.split("/")[1:]]
    for part in parts[:-1]:
        document = document[int(part)] if isinstance(document, list) else document[part]
    last = parts[-1]
    if isinstance(document, list):
        document[int(last)] = value
    else:
        document[last] = value


# What a sample always holds: an enemy and a bullet beyond their tables, which once froze the battle.
CORE = [f"{ENEMY}/ID = {ENEMIES}", f"{GUN_AT}/bulletPrefabID = {BULLETS}", "every id beyond its table"]


def cases(sample, seed):
    every = [(f"{pointer} = {shown(value)}", pointer, value) for pointer, kind in FIELDS
             for value in KINDS[kind] + (WRONG_KINDS[:1] if kind not in ("text", "list", "name") else [])]
    every += [(name, None, change) for name, change in STAGES.items()]
    if sample:
        core = [case for case in every if case[0] in CORE]
        rest = [case for case in every if case[0] not in CORE]
        every = core + random.Random(seed).sample(rest, max(0, min(sample - len(core), len(rest))))
    return every


def shown(value):
    text = json.dumps(value)
    return text if len(text) < 40 else f"{text[:20]}... ({len(text):,} characters)"


def bundle_of(pointer, value):
    stage = copy.deepcopy(STAGE)
    if pointer is None:
        value(stage)
    else:
        put(stage, pointer, value)
    # Python writes 1e39 as a number too large for a float, which is what the case wants.
    return json.dumps({"assets": [{"name": "Campaign1", "content": {"asset": "StageData", **stage}}]}).encode()


class Bundles(http.server.ThreadingHTTPServer):
    """A server on this machine with one bundle under each number."""

    def __init__(self):
        self.pages = {}
        super().__init__(("127.0.0.1", 0), Page)


class Page(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = self.server.pages.get(self.path)
        self.send_response(200 if body is not None else 404)
        self.send_header("Content-Length", str(len(body or b"")))
        self.end_headers()
        self.wfile.write(body or b"")

    def log_message(self, *args):
        pass


def script(url, number):
    overrides = {"tutorial_enabled": False,
                 "android_game_data_v206": {"gameplay": {"url": url, "version": number}}}
    settings = json.dumps(json.dumps({"remoteConfigOverrides": overrides}))
    return [f"settings {settings}", "set plane_level_0 int 19", "include steps/to_menu.play",
            "include steps/play_level_1.play", "autopilot on"]


def fly(playtest, server, number, name, pointer, value, battle_seconds):
    url = f"http://127.0.0.1:{server.server_address[1]}/bundle/{number}"
    server.pages[f"/bundle/{number}"] = bundle_of(pointer, value)
    folder = tempfile.mkdtemp(prefix=f"hostile-bundle-{number}-")
    log_path = Path(folder) / "stderr.log"
    lines = script(url, number)
    started = time.monotonic()
    with open(log_path, "w") as log:
        run = Run(playtest, folder, number, log)
        fault, ending = None, None
        try:
            for line in lines:
                run(line)
            for _ in range(0, battle_seconds, 5):
                run("wait 5")
                names = {button["name"] for button in run("ui")["buttons"]}
                if names & {"NextButton", "Collect", "X2GoldButton"}:
                    ending = "won"
                elif names & {"Exits/Map", "Map", "Replay"} or run("get player_lose_count").get("value"):
                    ending = "lost"
                if ending:
                    break
            else:
                raise Fault(f"the battle had not ended after {battle_seconds} s")
        except Fault as error:
            fault = str(error)
        finally:
            status = run.close()
    stderr = log_path.read_text(errors="replace")
    reports = [line for line in stderr.splitlines()
               if line.startswith("error in ") or "runtime error" in line or "Sanitizer" in line]
    if not fault and reports:
        fault = "; ".join(reports[:3])
    if not fault and status != 0:
        fault = f"exit status {status}"
    refused = "gameplay bundle" in stderr
    if fault:
        kept = Path(tempfile.gettempdir()) / f"hostile-bundle-failed-{number}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.move(folder, kept)
        (kept / "bundle.json").write_bytes(server.pages[f"/bundle/{number}"])
        fault += f" (kept in {kept}, with its bundle.json; --only '{name}' flies it again)"
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return name, ending, refused, fault, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build-sanitize/playtest"))
    parser.add_argument("--sample", type=int, default=0, help="fly this many cases, drawn at random")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", help="fly only the cases whose name holds this text")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--battle-seconds", type=int, default=900, help="simulated seconds before a hang")
    arguments = parser.parse_args()

    chosen = [case for case in cases(arguments.sample, arguments.seed) if (arguments.only or "") in case[0]]
    server = Bundles()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    began = time.monotonic()
    failures, refused, outcomes = 0, 0, {"won": 0, "lost": 0, None: 0}
    with ThreadPoolExecutor(arguments.jobs) as pool:
        flights = [pool.submit(fly, arguments.playtest, server, number, name, pointer, value, arguments.battle_seconds)
                   for number, (name, pointer, value) in enumerate(chosen, 1)]
        for flight in flights:
            name, ending, was_refused, fault, seconds = flight.result()
            outcomes[ending] += 1
            refused += was_refused
            failures += bool(fault)
            state = fault or f"{ending}{' (bundle refused, built-in level flown)' if was_refused else ''}"
            print(f"{name}: {state} [{seconds:.0f} s]", flush=True)
    server.shutdown()
    fields = len({pointer for _, pointer, _ in chosen if pointer})
    stages = sum(pointer is None for _, pointer, _ in chosen)
    print(f"{len(chosen)} bundles over {fields} fields and {stages} whole stages, {refused} refused: {outcomes['won']} battles "
          f"won, {outcomes['lost']} lost, {failures} failures, in {time.monotonic() - began:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
