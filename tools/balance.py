#!/usr/bin/env python3
"""Measures the campaign's balance with the autopilot, on the real game in build/playtest.

  tools/balance.py fly [--levels 1-50] [--difficulties 0,1,2] [--planes 0,10,20] [--seeds 4] [--idle]
      Flies each level with each plane level, and prints a table of win rates, lengths and missions.
      --planes auto flies each level with the plane level that a player is expected to have there.
  tools/balance.py missions [--levels 1-50] [--difficulties 0,1,2] [--seeds 8]
      Flies each level at the expected plane level, and prints how often each of its three missions was met;
      a mission that no run met is listed at the end.
  tools/balance.py endless [--planes 20,40,60] [--seeds 4]
      Flies endless runs, and prints the wave at which each plane level falls (60 is a full clear).
  tools/balance.py worldboss [--planes 20,40,60] [--seeds 4] [--idle]
      Fights the world boss, and prints each plane level's scores and how long the plane lasted.
  tools/balance.py career [--levels 1-50] [--seed 1]
      Plays from a fresh install: no packs and no videos, upgrading with what it earns, waiting for energy, and
      replaying for stars when a gate is shut. Prints each level's battles and the plane level it was won with.

Battles run on the simulated clock, so a level takes well under a second; --jobs spreads the work over processes.
"""

import argparse
import json
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build" / "playtest"
BRIEFING = 4.0  # The missions and "ready" before the first wave.
LONGEST = 420  # A battle that lasts longer has stuck.
DIFFICULTIES = ("Easy", "Normal", "Hard")


def expected_plane(level):
    """The plane level that a career has bought by the given campaign level (1 to 50), as measured."""
    return round(level * 0.84 + 8)


class Game:
    """One run of the driver, which answers each command with a line of JSON."""

    def __init__(self, seed):
        self.process = subprocess.Popen([str(PLAYTEST), "--seed", str(seed)], cwd=ROOT, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise RuntimeError(f"the game quit at: {command}")
        return json.loads(answer)

    def ok(self, command):
        return self.do(command).get("ok", False)

    def must(self, command):
        answer = self.do(command)
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def get(self, key):
        return self.must(f"get {key}").get("value")

    def close(self):
        self.process.stdin.close()
        self.process.wait()

    def fly(self, idle=False):
        """From the briefing to the end of a campaign battle: (won, game seconds)."""
        self.must("until node MissionText 10")
        if not idle:
            self.must("autopilot on")
        seconds = -BRIEFING
        while seconds < LONGEST:
            answer = self.do("until node RescuePanel 2")
            seconds += answer.get("seconds", 2)
            if answer.get("ok"):
                self.must("autopilot off")
                return False, seconds
            if self.ok("until node FirstTimePopup 0") or self.ok("until node WinPanel 0"):
                self.must("autopilot off")
                return True, seconds
        raise RuntimeError(f"the battle went on for {LONGEST} s")


def missions_passed(game, level, difficulty):
    """Which of the difficulty's three missions the battle met, as three booleans."""
    # A first clear's gift can show a moment before the win panel has stored the missions.
    game.ok("until node WinPanel 5")
    passed = (game.get(f"level_mission_passed_{level - 1}") or "").split(",")
    return tuple(flag == "1" for flag in (passed[difficulty * 3:difficulty * 3 + 3] + ["0"] * 3)[:3])


def fly_once(job):
    level, difficulty, plane, seed, idle = job
    game = Game(seed)
    try:
        for command in ("set first_run text 1", "set plane_state_0 int 1", f"set plane_level_0 int {plane}",
                        "set player_max_level int 50", f"set selected_level int {level - 1}",
                        f"set selected_level_difficulty int {difficulty}", "scene MainPlay"):
            game.must(command)
        won, seconds = game.fly(idle)
        return job, won, seconds, missions_passed(game, level, difficulty) if won else (False,) * 3
    except RuntimeError as error:
        print(f"level {level}, difficulty {difficulty}, plane {plane}, seed {seed}: {error}", file=sys.stderr)
        return job, None, 0, (False,) * 3
    finally:
        game.close()


def numbers(text):
    result = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        result.extend(range(int(first), int(last or first) + 1))
    return result


def fly_all(options, planes=None, idle=False):
    """Every level, difficulty, plane level and seed flown: {(level, difficulty, plane): [(won, s, missions)]}."""
    jobs = [(level, difficulty, plane, seed, idle)
            for level in numbers(options.levels) for difficulty in numbers(options.difficulties)
            for plane in (planes or [expected_plane(level) + 10 * difficulty])
            for seed in range(1, options.seeds + 1)]
    results = {}
    with ProcessPoolExecutor(options.jobs) as pool:
        for (level, difficulty, plane, _, _), won, seconds, missions in pool.map(fly_once, jobs):
            results.setdefault((level, difficulty, plane), []).append((won, seconds, missions))
    return results


def fly(options):
    results = fly_all(options, None if options.planes == "auto" else numbers(options.planes), options.idle)
    print("| level | difficulty | plane level | win rate | length (s) | missions | stuck |")
    print("|---|---|---|---|---|---|---|")
    for (level, difficulty, plane), runs in sorted(results.items()):
        wins = [run for run in runs if run[0]]
        stuck = sum(run[0] is None for run in runs)
        length = sum(run[1] for run in wins) / len(wins) if wins else 0
        missions = sum(sum(run[2]) for run in wins) / len(wins) if wins else 0
        print(f"| {level} | {DIFFICULTIES[difficulty]} | {plane} | {len(wins)}/{len(runs)} | "
              f"{length:.0f} | {missions:.1f} | {stuck} |", flush=True)


def missions(options):
    """How often each mission was met, and which were never met, at the expected plane level."""
    results = fly_all(options)
    never = []
    print("| level | difficulty | plane level | wins | first / second / third mission met |")
    print("|---|---|---|---|---|")
    for (level, difficulty, plane), runs in sorted(results.items()):
        met = [sum(run[2][mission] for run in runs) for mission in range(3)]
        never += [f"level {level} {DIFFICULTIES[difficulty]}, mission {mission + 1}"
                  for mission in range(3) if not met[mission]]
        wins = sum(bool(run[0]) for run in runs)
        print(f"| {level} | {DIFFICULTIES[difficulty]} | {plane} | {wins}/{len(runs)} | "
              f"{' / '.join(str(count) for count in met)} |", flush=True)
    print(f"\nNever met: {', '.join(never) if never else 'none'}.")


def endless_once(job):
    plane, seed = job
    game = Game(seed)
    try:
        for command in ("set first_run text 1", "set plane_state_0 int 1", f"set plane_level_0 int {plane}",
                        "set player_max_level int 50", "scene Endless", "wait 3", "autopilot on"):
            game.must(command)
        seconds = 0
        while seconds < 6 * LONGEST and not game.ok("until node EndPanel 5"):
            seconds += 5
        return job, game.get("endless_highest_small_wave") or 0, seconds
    finally:
        game.close()


def endless(options):
    jobs = [(plane, seed) for plane in numbers(options.planes) for seed in range(1, options.seeds + 1)]
    results = {}
    with ProcessPoolExecutor(options.jobs) as pool:
        for (plane, _), wave, seconds in pool.map(endless_once, jobs):
            results.setdefault(plane, []).append((wave, seconds))
    print("| plane level | waves reached | mean length (s) |")
    print("|---|---|---|")
    for plane, runs in sorted(results.items()):
        waves = ", ".join(str(wave) for wave, _ in sorted(runs))
        print(f"| {plane} | {waves} | {sum(s for _, s in runs) / len(runs):.0f} |", flush=True)


def world_boss_once(job):
    plane, seed, idle = job
    game = Game(seed)
    try:
        for command in ("set first_run text 1", "set plane_state_0 int 1", f"set plane_level_0 int {plane}",
                        "set player_max_level int 50", "scene WorldBoss", "wait 3"):
            game.must(command)
        if not idle:
            game.must("autopilot on")
        seconds = 0
        while seconds < LONGEST and not game.ok("until node EndPanel 1"):
            seconds += 1
        # The end panel adds the fight's score to the week's.
        game.must("wait 3")
        return job, float(game.get("world_boss_score") or 0), seconds
    finally:
        game.close()


def world_boss(options):
    jobs = [(plane, seed, options.idle) for plane in numbers(options.planes) for seed in range(1, options.seeds + 1)]
    results = {}
    with ProcessPoolExecutor(options.jobs) as pool:
        for (plane, _, _), score, seconds in pool.map(world_boss_once, jobs):
            results.setdefault(plane, []).append((score, seconds))
    print("| plane level | scores | mean score | seconds to the end |")
    print("|---|---|---|---|")
    for plane, runs in sorted(results.items()):
        scores = ", ".join(f"{score / 1000:.0f}k" for score, _ in sorted(runs))
        mean = sum(score for score, _ in runs) / len(runs)
        lasted = ", ".join(str(seconds) for _, seconds in sorted(runs))
        print(f"| {plane} | {scores} | {mean / 1000:.0f}k | {lasted} |", flush=True)


class Career:
    """A fresh install that the autopilot plays through, by taps, as a player who pays nothing would."""

    def __init__(self, seed):
        self.game = Game(seed)
        self.battles = 0
        self.waits = 0
        game = self.game
        game.must('settings "{\\"remoteConfigOverrides\\": {\\"tutorial_enabled\\": false}}"')
        if game.ok("until button GuestButton 5"):
            game.must("press GuestButton")
        self.home()

    def home(self):
        self.game.must("until scene Menu 10")
        self.game.must("wait 1")
        self.game.do('call "Menu/Menu.BackPhysicalPopup"')
        self.game.must("wait 0.5")
        # Offers and greetings, which a player who pays nothing closes.
        for _ in range(4):
            if not self.game.ok("until button CloseButton 0.5"):
                break
            self.game.do("press CloseButton")

    def restart(self):
        self.game.must("restart")
        self.home()

    def upgrade(self):
        game = self.game
        game.must("press HangarButton")
        for _ in range(200):
            if not game.ok("until button Hangar/UpgradeButton 0"):
                # At a tier's cap: evolve if the cards and gold are there.
                if not (game.ok("press EvolveButton") and game.ok("press ConfirmEvolve")
                        and game.ok("until node Evolved 3") and game.ok("press Evolved/Done")):
                    break
                continue
            level = game.get("plane_level_0")
            game.must("press Hangar/UpgradeButton")
            if game.ok("until node OutOfMoneyPopup 0") or game.get("plane_level_0") == level:
                break
        self.restart()

    def energy(self, difficulty):
        cost = (2, 3, 4)[difficulty]
        have = self.game.get("energy") or 0
        if have < cost:
            self.game.must(f"clock {180 * (cost - have) + 5}")
            self.waits += 1
            self.restart()

    def battle(self, level, difficulty=0):
        """Plays one level from the home tab; true on a win."""
        game = self.game
        self.upgrade()
        self.energy(difficulty)
        game.must("press PlayButton")
        game.must(f"press Level{level}")
        if not game.ok("press StartButton"):
            self.restart()
            return None
        if difficulty != game.get("selected_level_difficulty"):
            game.must(("press EasyButton", "press NormalButton", "press HardButton")[difficulty])
        self.battles += 1
        won, seconds = game.fly()
        self.restart()
        return won, seconds

    def stars(self, level):
        return int(self.game.get(f"level_star_{level - 1}") or 0)


def career(options):
    play = Career(options.seed)
    print("| level | battles | plane level | gold after | length of the win (s) |")
    print("|---|---|---|---|---|")
    total = 0
    for level in numbers(options.levels):
        before = play.battles
        for _ in range(30):
            result = play.battle(level)
            if result is None:
                # A star gate: replay the level below that has the fewest stars, on its easiest unmet difficulty.
                earlier = min(range(1, level), key=play.stars)
                play.battle(earlier, min(play.stars(earlier) // 3, 2))
                continue
            won, seconds = result
            if won:
                break
        else:
            print(f"| {level} | gave up after {play.battles - before} | {play.game.get('plane_level_0')} | | |")
            return
        total += play.battles - before
        print(f"| {level} | {play.battles - before} | {play.game.get('plane_level_0')} | "
              f"{play.game.get('player_gold')} | {seconds:.0f} |", flush=True)
    levels = len(numbers(options.levels))
    print(f"\n{total} battles for {levels} levels: {total / levels - 1:.2f} extra a level; "
          f"{play.waits} waits for energy.")
    play.game.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    flying = commands.add_parser("fly")
    flying.add_argument("--levels", default="1-50")
    flying.add_argument("--difficulties", default="0")
    flying.add_argument("--planes", default="auto")
    flying.add_argument("--seeds", type=int, default=4)
    flying.add_argument("--idle", action="store_true", help="a plane that never moves")
    flying.add_argument("--jobs", type=int, default=3)
    meeting = commands.add_parser("missions")
    meeting.add_argument("--levels", default="1-50")
    meeting.add_argument("--difficulties", default="0,1,2")
    meeting.add_argument("--seeds", type=int, default=8)
    meeting.add_argument("--jobs", type=int, default=3)
    running = commands.add_parser("endless")
    running.add_argument("--planes", default="20,40,60,80")
    running.add_argument("--seeds", type=int, default=4)
    running.add_argument("--jobs", type=int, default=3)
    fighting = commands.add_parser("worldboss")
    fighting.add_argument("--planes", default="20,40,60")
    fighting.add_argument("--seeds", type=int, default=4)
    fighting.add_argument("--idle", action="store_true", help="a plane that never moves")
    fighting.add_argument("--jobs", type=int, default=3)
    playing = commands.add_parser("career")
    playing.add_argument("--levels", default="1-50")
    playing.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    if not PLAYTEST.exists():
        sys.exit(f"build the game first: {PLAYTEST} is missing")
    {"fly": fly, "missions": missions, "endless": endless, "worldboss": world_boss,
     "career": career}[options.command](options)


if __name__ == "__main__":
    main()
