#!/usr/bin/env python3
"""Plays many battles in one run of the game and reports how its memory and its scene changes behave.

    tools/perf/battles.py build/playtest [--battles 100] [--seed 1] [--draw N]

The autopilot flies the first level again and again, from the home tab and back. After each battle the resident
memory of the game is read from /proc; the peak is what the kernel recorded over the whole run. The start-up and
each scene change are timed on the wall clock; the waits that the game itself makes run meanwhile on its
simulated clock, far faster than real time, so what is timed is an upper bound of the time beyond them.

With --draw N the game draws every Nth frame as its window would, on the same graphics driver, so that the
memory includes the driver's and the textures'; the textures held are read in each battle, at its results, and
on the home tab after it.
"""

import argparse
import json
import subprocess
import sys
import time

FRAME = 1 / 60


class Game:
    def __init__(self, playtest, seed):
        self.process = subprocess.Popen([playtest, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def run(self, line):
        self.process.stdin.write(line + "\n")
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            sys.exit(f"{line}: {answer.get('error')}")
        return answer

    def timed(self, line):
        """Seconds on the wall clock that the command took."""
        start = time.perf_counter()
        self.run(line)
        return time.perf_counter() - start

    def memory(self, field):
        with open(f"/proc/{self.process.pid}/status") as status:
            for entry in status:
                if entry.startswith(field + ":"):
                    return int(entry.split()[1]) / 1024
        raise RuntimeError(f"no {field}")

    def textures(self):
        """Megabytes of textures that drawing holds; none without drawing, where asking would open the driver."""
        return self.run("textures")["megabytes"] if self.drawing else 0

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--battles", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--draw", type=int, default=0)
    arguments = parser.parse_args()

    game = Game(arguments.playtest, arguments.seed)
    game.run(f"draw {arguments.draw}")
    game.drawing = arguments.draw > 0
    for line in ["set first_run text 1", "set plane_state_0 int 1", "set plane_level_0 int 19"]:
        game.run(line)
    # The splash screen's own waits run on the simulated clock, far faster than the wall's; so this is an upper
    # bound of the time spent beyond them.
    start_up = game.timed("until scene Menu")
    for _ in range(2):
        game.run('call "Menu/Menu.BackPhysicalPopup"')
        game.run("wait 0.5")

    resident, in_battle, in_menu = [], [], []
    to_battle, to_menu = [], []
    for battle in range(1, arguments.battles + 1):
        game.run("set energy int 100")
        game.run("press PlayButton")
        game.run("press Level1")
        to_battle.append(game.timed("press StartButton") + game.timed("until scene MainPlay"))
        game.run("until node MissionText")
        game.run("autopilot on")
        game.run("until node WinPanel 300")
        in_battle.append(game.textures())
        game.run("autopilot off")
        game.run("wait 1")
        # A first clear, on each difficulty, lays its gift over the results, and a promotion its note.
        for _ in range(5):
            buttons = {button["name"] for button in game.run("ui")["buttons"]}
            if "Home" in buttons:
                break
            game.run("press " + ("Collect" if "Collect" in buttons else "CloseButton"))
        to_menu.append(game.timed("press WinPanel/Home") + game.timed("until scene Menu"))
        game.run("wait 1")
        resident.append(game.memory("VmRSS"))
        in_menu.append(game.textures())
        print(f"battle {battle}: {resident[-1]:.1f} MB resident, textures {in_battle[-1]:.1f} MB in the battle "
              f"and {in_menu[-1]:.1f} MB after it", file=sys.stderr)

    peak = game.memory("VmHWM")
    code = game.close()
    tenth, last = resident[min(9, len(resident) - 1)], resident[-1]
    print(json.dumps({
        "battles": len(resident),
        "peak_mb": round(peak, 1),
        "resident_mb_after_10th": round(tenth, 1),
        "resident_mb_after_last": round(last, 1),
        "growth_10th_to_last_percent": round(100 * (last - tenth) / tenth, 2),
        "textures_mb_in_battle_most": round(max(in_battle), 1),
        "textures_mb_on_home_tab_after_10th": round(in_menu[min(9, len(in_menu) - 1)], 1),
        "textures_mb_on_home_tab_after_last": round(in_menu[-1], 1),
        "start_up_seconds": round(start_up, 3),
        "to_battle_seconds_worst": round(max(to_battle), 3),
        "to_menu_seconds_worst": round(max(to_menu), 3),
        "exit_code": code,
    }, indent=2))


if __name__ == "__main__":
    main()
