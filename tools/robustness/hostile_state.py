#!/usr/bin/env python3
"""Sets every stored key in turn to the hostile values of its kind on a returning player's profile, then tours
every screen by touch and flies a battle on the autopilot; and carries the same values in a cloud copy that the
built-in backend hands back through the real restore: each value at once for every key that the copy holds, a copy
that fails halved until the keys that fail are found.

    tools/robustness/hostile_state.py [--playtest build-sanitize/playtest] [--jobs 3] [--via store|cloud]
                                      [--stems | --sample N --seed S | --key KEY... [--field F...] [--value I]]

Each key whose value holds fields, a JSON document or a list as the profile holds it, is also played with each
of its fields in turn at the worst values of what the field holds, and with each member's name bent: the ends of
the ints and past them, a fraction, the ends of the floats, null, and each of a wrong kind. A key declared as a
list that the profile leaves empty is bent from a list of two, in the first such member of a family. Those start
through the store only, after the keys as a whole.

The keys are read from the code: every key that the saved state's catalogue and the other places of the code
declare, each family at every index that the game's tables give it, the cloud copy's lists, the named counters,
and whatever else a clean tour leaves in the store. A declaration that the reader does not understand stops the
run. A start fails on a caught error or a sanitizer's report, a command that does not answer in time, a peak of
memory above 400 MB (under the sanitizers, above what a clean start holds), a returning player who is made new, a balance that rose during a tour that bought and
claimed nothing, or a step of the tour that cannot be taken. Each failure is printed with the arguments that play
it again, and its data folder is kept.
"""

import argparse
import hashlib
import json
import random
import re
import shlex
import shutil
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from driver import ROOT, Fault, Run, caught_errors
from saved_state import read_store

SOURCES = ROOT / "src"
STEPS = ROOT / "tests/journeys/steps"
HERE = Path(__file__).resolve().parent / "hostile"
NOW = "2026-12-20 12:00:00"  # In the winter festival, so that its screen is on the tour too.
MEMORY_LIMIT = 400  # Megabytes of peak resident memory; under the sanitizers, above what a clean start holds.
ANSWER_TIME = 120  # Seconds of real time that one command may take.

# ---- The keys

# The kinds of key that the code declares, by the kind of their hostile values. A time stamp or a double is held
# as decimal text.
KINDS = {"IntKey": "int", "BoolKey": "int", "FloatKey": "float", "DoubleKey": "decimal", "TimeKey": "decimal",
         "DateTimeKey": "decimal", "TextKey": "text", "IntListKey": "text", "TextListKey": "text",
         "StringKey": "text"}
# Handles of values that the store does not hold.
NOT_STORED = {"SecretKey"}
# Keys composed by a format, whose parts only a run knows: what a clean tour leaves of them is taken from it.
COMPOSED = {'"{}_stage_{}_{}_count"', '"stage_{}_{}"'}

DECLARATION = re.compile(r"\b(" + "|".join([*KINDS, *NOT_STORED]) + r")\b(\s+\w+)?\s*[{(]\s*([^,)}]*)")
FAMILY = re.compile(r"\bIndexedKey<(\w+)>\s+\w+\s*[{(]\s*\"([^\"]*)\"")
STRING_CONSTANT = re.compile(r"\b(\w+)(?:\[\])?\s*(?:=|\{)\s*\"([^\"]*)\"")
LITERAL = re.compile(r"^\"([^\"]*)\"$")


def json_file(path):
    """A content file, which may carry whole-line comments."""
    return json.loads(re.sub(r"(?m)^\s*//.*$", "", path.read_text()))


def table_counts():
    """How many planes, pets, levels and difficulties the game's tables hold."""
    tables = ROOT / "content/tables/DataManager.d"
    difficulties = re.search(r"kDifficultyCount = (\d+);", (SOURCES / "data/enums.h").read_text())
    cloud = (SOURCES / "services/backend/cloud_keys.h").read_text()
    return {"planes": len(json_file(tables / "planes.json")["playerPlanes"]),
            "pets": len(json_file(tables / "pets.json")["pets"]),
            "levels": int(re.search(r"kLevels = (\d+);", cloud).group(1)),
            "difficulties": int(difficulties.group(1))}


def enum_names(name):
    match = re.search(r"QM_ENUM\(" + name + r",([^;]*)\);", (SOURCES / "data/enums.h").read_text())
    if not match:
        sys.exit(f"the enum {name} is gone from src/data/enums.h: say here where its names are")
    return [word.strip() for word in match.group(1).split(",") if word.strip() != "none"]


def constants():
    found = {}
    for path in SOURCES.rglob("*.h"):
        for name, text in STRING_CONSTANT.findall(path.read_text()):
            found.setdefault(name, text)
    for path in SOURCES.rglob("*.cpp"):
        for name, text in STRING_CONSTANT.findall(path.read_text()):
            found.setdefault(name, text)
    return found


def families(counts, names):
    """The suffixes of each family of keys: the indices that the tables give it, or the names that it takes."""
    planes, pets = range(counts["planes"]), range(counts["pets"])
    levels, difficulties = range(counts["levels"]), range(counts["difficulties"])
    offers = [offer["name"] for offer in json_file(ROOT / "content/tables/Offers/InGameSuggestion.json")["listSuggest"]]
    videos = [names[row] for row in ("goldKeyVideoShop", "gemKeyVideoShop", "cardKeyVideoShop", "boxKeyVideoShop")]
    videos += enum_names("IAPPackName")
    return {"plane_level_": planes, "plane_state_": planes, "plane_unlock_skill_": planes, "plane_unique_": planes,
            "plane_evolve_tier_": planes, "skill_index": planes, "plane_equip_": planes,
            "plane_sub_weapon_": planes, "pet_level_": pets, "pet_state_": pets, "level_highscore_": levels,
            "level_star_": levels, "level_mission_passed_": levels, "level_diff_lose_count_": levels,
            "clear_map_boss_": levels, "clear map boss ": levels, "first_pass_": levels,
            "player_max_level_difficult": difficulties,
            "player_fail_level_difficult": difficulties, "last_time_watch_video_": videos,
            "watch_times_video_": videos, "time_suggest_package_": offers, "level_repeat_suggest_": offers,
            "number_suggest_in_day_": offers}


def cloud_lists():
    """The cloud copy's keys by kind: the fixed ones, and its families with their counts."""
    text = (SOURCES / "services/backend/cloud_keys.h").read_text()
    text = re.sub(r"//[^\n]*", "", text)
    counts = {name: int(value) for name, value in re.findall(r"int (k\w+) = (\d+);", text)}
    counts["kDifficultyCount"] = table_counts()["difficulties"]
    lists = {}
    for name, body in re.findall(r"(\w+)\[\] = \{(.*?)\};", text, re.S):
        if name.endswith("sKeys") and "{\"" in body:
            lists[name] = [(prefix, counts[count]) for prefix, count in re.findall(r"\{\"(\w*)\", (\w+)\}", body)]
        else:
            lists[name] = re.findall(r"\"([^\"]*)\"", body)
    # "savedByEveryGame" names keys of the lists above that a copy must hold to be restored at all.
    expected = {"stringKeys", "stringsKeys", "intKeys", "intsKeys", "namedCounters", "floatKeys", "savedByEveryGame"}
    if set(lists) != expected:
        sys.exit(f"the cloud copy's lists are now {sorted(lists)}, not {sorted(expected)}: teach this run them")
    return lists


def catalogue():
    """Every key with the kind of its hostile values, and where they were found."""
    names = constants()
    counts = table_counts()
    suffixes = families(counts, names)
    keys, origin, listed = {}, Counter(), {}

    def add(key, kind, where):
        if key not in keys:
            keys[key] = kind
            origin[where] += 1

    def note_list(key, declared):
        if declared in LIST_BASES:
            listed.setdefault(key, LIST_BASES[declared])

    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        text = path.read_text()
        for number, line in enumerate(text.splitlines(), 1):
            code = line.split("//")[0]
            if re.search(r"\b(class|struct)\s+\w*Key\b|explicit \w*Key\(|\w+Key::|template", code):
                continue
            for family_kind, prefix in FAMILY.findall(code):
                if family_kind not in KINDS or prefix not in suffixes:
                    sys.exit(f"{path.relative_to(ROOT)}:{number}: the family \"{prefix}\" of {family_kind} "
                             "has no indices in this run's table of families")
                for suffix in suffixes[prefix]:
                    add(f"{prefix}{suffix}", KINDS[family_kind], "families")
                    note_list(f"{prefix}{suffix}", family_kind)
            for kind, _, argument in DECLARATION.findall(code):
                argument = argument.strip()
                if kind in NOT_STORED or not argument or re.fullmatch(r"(const )?[\w:]+[&*]? \w+", argument):
                    continue  # Not a key: a function that answers one, or one of its parameters.
                if literal := LITERAL.match(argument):
                    add(literal.group(1), KINDS[kind], "declarations")
                    note_list(literal.group(1), kind)
                elif argument.split("::")[-1] in names:
                    add(names[argument.split("::")[-1]], KINDS[kind], "declarations")
                    if not re.search(r"(std::string_view|std::string&|const char\*)\s+" + argument + r"\b", text):
                        note_list(names[argument.split("::")[-1]], kind)  # Not a parameter of that name.
                elif re.fullmatch(r"\w+", argument) and re.search(
                        r"(std::string_view|std::string&|const char\*)\s+" + argument + r"\b", text):
                    continue  # A key that the caller names, as the named values take it.
                elif re.fullmatch(r"\w+", argument) and re.search(
                        r"\b(IntKey|BoolKey|TextKey|RuledKey<\w+>)\s+" + argument + r"\b", text):
                    continue  # A rule over a key declared beside it.
                elif argument.startswith("fmt::format(") and argument[len("fmt::format("):] in COMPOSED:
                    continue
                elif argument.startswith("std::move(") or argument.startswith("static_cast"):
                    continue
                else:
                    sys.exit(f"{path.relative_to(ROOT)}:{number}: a {kind} named by \"{argument}\", which this "
                             "run does not understand: teach it where that key's name comes from")
    lists = cloud_lists()
    for key in lists["stringKeys"]:
        add(key, "text", "cloud copy")
    for key in lists["intKeys"] + lists["namedCounters"]:
        add(key, "int", "cloud copy")
    for key in lists["floatKeys"]:
        add(key, "float", "cloud copy")
    for list_name, kind in (("stringsKeys", "text"), ("intsKeys", "int")):
        for prefix, count in lists[list_name]:
            for index in range(count):
                add(f"{prefix}{index}", kind, "cloud copy")
    for counter in enum_names("DailyQuestCounter"):
        add(counter, "int", "named counters")
    for counter in enum_names("SpecialPackCounter"):
        add(counter + names["specialPackFirstRuleKey"], "int", "named counters")
        add(counter + names["specialPackSecondRuleKey"], "int", "named counters")
    return keys, origin, set(cloud_keys(lists)), listed


def cloud_keys(lists):
    keys = [*lists["stringKeys"], *lists["intKeys"], *lists["namedCounters"], *lists["floatKeys"]]
    for list_name in ("stringsKeys", "intsKeys"):
        keys += [f"{prefix}{index}" for prefix, count in lists[list_name] for index in range(count)]
    return keys


# ---- The values

DEEP = "[" * 100_000 + "]" * 100_000
# Per kind: the values, each as the driver's kind and value. The last ones are of a wrong kind.
VALUES = {
    "int": [("int", -2**31), ("int", -1), ("int", 0), ("int", 2**31 - 1), ("text", "NaN"), ("text", "12x"),
            ("float", 1e38)],
    "float": [("float", "nan"), ("float", 1e38), ("float", -1e38), ("float", "inf"), ("float", "-inf"),
              ("text", "x"), ("int", 2**31 - 1)],
    "decimal": [("text", "NaN"), ("text", "1e38"), ("text", "-1e38"), ("text", "inf"), ("text", ""),
                ("text", "{"), ("int", -1), ("int", 2**31 - 1), ("float", 1e38)],
    "text": [("text", ""), ("text", "{"), ("text", "0|"), ("text", "-99999999|"), ("text", "1|2|"),
             ("text", "2147483647|" * 20_000), ("text", "x" * 200_000), ("text", DEEP), ("int", 2**31 - 1),
             ("float", -1e38)],
}


# ---- The fields inside structured values

# A field's worst values, as JSON, by the kind of what it holds: the ends of the int range and past them, a
# fraction, the ends of the floats, none of it, and each of a wrong kind.
FIELD_VALUES = {
    "number": [-2**31, -1, 0, 2**31 - 1, 2**31, 0.5, 1e38, -1e38, None, "1", {}],
    "text": ["", "None", "-1", "x" * 200_000, None, -1, 2**31 - 1, []],
    "bool": [None, 2, "true"],
    "list": [None, [], {}, 0, ""],
    "object": [None, {}, [], 0, ""],
}
# What the name of an object's member is bent to: nothing, a name of nothing, and numbers where a name belongs,
# one of them beyond the ints.
NAME_VALUES = ["", "None", "-1", "2147483648"]
# An element of a bar list ("1|0|5|") or of a comma list ("1,0,5").
ELEMENT_VALUES = ["-2147483648", "-1", "2147483647", "2147483648", "1e38", "x", ""]


# Values with fields that the game reads but that no tour writes, as an older version or another device may
# have left them.
UNHELD = {"pref_event_array": '["ads_impression","stage_start"]'}
# What a key declared as a list holds where the profile leaves it empty or unset, so that its elements are bent
# too: two of them, the first element of the kind and another.
LIST_BASES = {"IntListKey": "0|1|", "TextListKey": "ann|bo|"}


def form(text):
    """How a stored value holds fields: "json" for an object or a list in JSON, "bars" or "commas" for a list
    of elements; nothing for a plain value."""
    if not isinstance(text, str) or not text:
        return None
    try:
        if isinstance(json.loads(text), (dict, list)):
            return "json"
    except (ValueError, RecursionError):
        pass
    if text.endswith("|"):
        return "bars"
    if "," in text and all(re.fullmatch(r"-?\d+", part) for part in text.split(",")):
        return "commas"
    return None


def compact(document):
    return json.dumps(document, separators=(",", ":"))


def kind_of(value):
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, (int, float)):
        return "number"
    return {str: "text", list: "list", dict: "object"}.get(type(value))


def json_fields(value, path=""):
    """Every field of a JSON document, depth first: its path, and the value that it holds."""
    members = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else ()
    for name, member in members:
        inner = f"{path}[{name}]" if isinstance(value, list) else f"{path}.{name}" if path else name
        yield inner, member
        yield from json_fields(member, inner)


def bent_json(document, path, value, rename=False):
    """The document with the field at the path set to the value, or, with `rename`, its name set to it."""
    copy = json.loads(json.dumps(document))
    steps = re.findall(r"\[(\d+)\]|([^.\[\]]+)", path)
    parent = copy
    for index, name in steps[:-1]:
        parent = parent[int(index)] if index else parent[name]
    index, name = steps[-1]
    if rename:
        # In its place among the members, which a reader may take in order.
        items = [(value if key == name else key, member) for key, member in parent.items()]
        parent.clear()
        parent.update(items)
    else:
        parent[int(index) if index else name] = value
    return compact(copy)


def bends(text):
    """Each field of a structured value in turn at each of its worst values, as (field, number, bent text):
    the number is the value's place in the list of its kind, as `--value` takes it."""
    shape = form(text)
    if shape == "json":
        document = json.loads(text)
        for path, value in json_fields(document):
            for number, worst in enumerate(FIELD_VALUES[kind_of(value)]):
                if worst != value or type(worst) is not type(value):
                    yield path, number, bent_json(document, path, worst)
            if not path.endswith("]"):
                for number, worst in enumerate(NAME_VALUES):
                    if worst != re.split(r"[.\]]", path)[-1]:
                        yield f"name of {path}", number, bent_json(document, path, worst, rename=True)
    elif shape:
        separator = "|" if shape == "bars" else ","
        elements = text[:-1].split("|") if shape == "bars" else text.split(",")
        for place, element in enumerate(elements):
            for number, worst in enumerate(ELEMENT_VALUES):
                if worst != element:
                    changed = [*elements[:place], worst, *elements[place + 1:]]
                    yield f"[{place}]", number, separator.join(changed) + ("|" if shape == "bars" else "")


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def set_line(key, kind, value):
    return f"set {quoted(key)} {kind} {quoted(value) if kind == 'text' else value}"


def shown(value):
    kind, raw = value
    text = str(raw)
    return f"{kind} {quoted(text) if len(text) <= 24 else quoted(text[:12]) + f'... ({len(text):,} characters)'}"


# ---- The profiles and the tour

def lines(path):
    """A script's commands, with the journeys' steps that it includes spelled out."""
    return expand(line.strip() for line in Path(path).read_text().splitlines()
                  if line.strip() and not line.strip().startswith("#"))


def expand(script):
    found = []
    for line in script:
        found += lines(STEPS / line[len("include steps/"):]) if line.startswith("include steps/") else [line]
    return found


def device_line(key, devices):
    entries = [{"Key": number, "Value": device} for number, device in enumerate(devices)]
    return set_line(key, "text", compact({"devices": entries}))


# A returning player's devices, each kind fitted to the first plane, so that the battle flies them: a device
# with as many sub-indexes as its grade allows, and a plain one.
DEVICES = [
    device_line("player_equipment", [
        {"id": 3, "level": 2, "grade": "Epic", "subIndexes": {"WeightDown": 0.1, "CapUp": 0.04, "HpBoost": 0.2}},
        {"id": 4, "level": 0, "grade": "Common", "subIndexes": {}}]),
    device_line("player_sub_weapon", [{"id": 0, "level": 1, "grade": "Rare",
                                       "subIndexes": {"GoldRate": 0.04, "ScoreUp": 0.02}}]),
    "set player_equipment_max_index int 2", "set player_sub_weapon_max_index int 1",
    *(set_line(key, "text", value) for key, value in (("player_equipment_sort", "1|0|"),
                                                      ("player_sub_weapon_sort", "0|"), ("plane_equip_0", "0|1|"),
                                                      ("plane_sub_weapon_0", "0|")))]

# What must not go from a returning player, by profile: a key and the least it may read after the start.
PROFILES = {
    "store": {"setup": [
        "set first_run text 1", "set plane_state_0 int 1", "set plane_state_1 int 1", "set plane_level_0 int 12",
        "set plane_level_1 int 5", "set player_gold int 50000", "set player_diamond int 500",
        "set player_max_level int 12", "set pet_state_0 int 1", "set left_pet int 0",
        "set campaing_play_without_event int 1", *DEVICES, "include steps/greetings_away.play", "restart",
        "include steps/greetings_away.play"],
        "kept": [{"player_gold": 50000, "plane_level_0": 12, "player_max_level": 12}]},
    "cloud": {"setup": lines(HERE.parent / "kill_scenes/restore.setup"),
              "start": ["settings \"{\\\"remoteConfigOverrides\\\": {\\\"enable_login\\\": true}}\""],
              # The cloud copy's, or the device's when the copy is refused.
              "kept": [{"player_gold": 7000, "player_max_level": 4}, {"player_gold": 5, "player_max_level": 1}]},
}
ARRIVAL = expand(["until scene Menu 60", "include steps/greetings_away.play"])
BALANCES = ["player_gold", "player_diamond", "player_xmas_event_cur", "energy", "player_purple_medal",
            "player_orange_medal", "player_red_medal", "player_ticket", "ticket_world_boss", "stone_world_boss",
            "player_multicard_"]
# The stamp of the last day change, and what a new day gives whoever opens the game on it.
DAY_MARKS = {"last_login"}
NEW_DAY_GIFTS = {"ticket_world_boss"}
TOUR = lines(HERE / "tour.play")
BATTLE = ["press PlayButton", "press Level*", "press StartButton", "until scene MainPlay 30", "autopilot on",
          "wait 10", "autopilot off"]


# The title of the offers that the menu suggests when a player's record meets their rules, as a record at its
# extremes may; a player puts them away.
OFFER = "Just for you"


def play(run, line):
    """A line of the tour. `press Prefix*` taps the first button whose name starts so, of those on the screen.
    An offer that covers the screen is put away, and the line tried again."""
    try:
        return play_once(run, line)
    except Fault:
        if not line.startswith("press ") or OFFER not in run("ui")["texts"]:
            raise
    run("press CloseButton")
    return play_once(run, line)


def play_once(run, line):
    if line.startswith("press ") and line.endswith("*"):
        prefix = line[len("press "):-1]
        for _ in range(10):
            names = [button["name"] for button in run("ui")["buttons"]
                     if re.fullmatch(re.escape(prefix) + r"\d+", button["name"])]
            if names:
                return run(f"press {names[0]}")
            run("wait 0.5")
        raise Fault(f"no button {prefix}N shows")
    return run(line)


def balances(run):
    return {key: run(f"get {key}").get("value") for key in BALANCES}


# ---- The cloud copy


def json_value(kind, value):
    if kind == "int":
        return int(value)
    if kind == "float":
        return float(value)
    return str(value)


def digest(playtest, folder, player, data):
    # The settings of the content that the game plays with, which a build links beside its programs.
    content = Path(playtest).resolve().parent / "content"
    settings = json_file((content if content.is_dir() else ROOT / "content") / "settings.json")
    if (Path(folder) / "settings.json").exists():
        settings.update(json.loads((Path(folder) / "settings.json").read_text()))
    secret, package = settings.get("integritySalt", ""), settings["packageId"]
    return hashlib.sha256(f"{secret}{player}{data}{package}1{secret}".encode()).hexdigest()


def carry_in_cloud(playtest, folder, changes):
    """Puts the values into the cloud copy that the built-in backend holds, each in the list of its kind, and
    gives the copy the digest that the game checks."""
    path = Path(folder) / "backend.json"
    backend = json.loads(path.read_text())
    (player, record), = backend["players"].items()
    if record["cloudHash"] != digest(playtest, folder, player, record["cloudData"]):
        raise Fault("the cloud copy's digest is no longer made as this run makes it: teach it the new way")
    document = json.loads(record["cloudData"])
    for key, kind, value in changes:
        for fields in document.values():
            fields.pop(key, None)
        document.setdefault({"int": "intFields", "float": "floatFields"}.get(kind, "stringFields"), {})[key] = \
            json_value(kind, value)
    record["cloudData"] = json.dumps(document, indent=2)
    record["cloudHash"] = digest(playtest, folder, player, record["cloudData"])
    path.write_text(json.dumps(backend))


# ---- A start


def start(arguments, work, name, changes, via, reference=None):
    """Plays one start with the changes, a list of keys with a value of a kind each; answers the balances after
    the tour and the faults found, each with its kind."""
    # Its own folder, whatever the name: two keys may read alike once their marks are made plain.
    folder = Path(tempfile.mkdtemp(prefix=f"start-{via}-{re.sub(r'[^A-Za-z0-9_]', '_', name)}-", dir=work))
    shutil.copytree(work / f"profile-{via}", folder, dirs_exist_ok=True)
    profile = PROFILES[via]
    changed = {key for key, _, _ in changes}
    script = list(profile.get("start", []))
    if via == "store":
        script += [set_line(*change) for change in changes]
    faults, got = [], {}
    log_path = folder / "stderr.log"
    with open(log_path, "w") as log:
        run = Run(arguments.playtest, folder, 1, log, ["--now", NOW], timeout=ANSWER_TIME,
                  memory_limit=arguments.memory_limit)
        stage = "the start"
        try:
            if via == "cloud":
                carry_in_cloud(arguments.playtest, folder, changes)
            for line in script + ARRIVAL:
                run(line)
            stage = "the tour"
            for line in TOUR:
                play(run, line)
            got = balances(run)
            stage = "the battle"
            try:
                for line in BATTLE:
                    play(run, line)
            except Fault:
                # A player whose energy was set to what reads as none may be sent to buy more.
                if "energy" not in changed or "NOT ENOUGH ENERGY!" not in run("ui")["texts"]:
                    raise
            stage = "the checks"
            stored = {key: run(f"get {key}").get("value") for key in profile["kept"][0]}
            # One of the profiles that the player may keep: a cloud copy that is refused leaves the device's.
            if not any(all(key in changed or (isinstance(stored[key], int) and stored[key] >= least)
                           for key, least in kept.items()) for kept in profile["kept"]):
                faults.append(("made new", ", ".join(f"{key} is {value}" for key, value in stored.items())))
        except Fault as fault:
            faults.append(("hang" if "within" in str(fault) else "unreachable", f"in {stage}: {fault}"))
        finally:
            status = run.close()
    errors = caught_errors(log_path.read_text(errors="replace"))
    if run.exceeded or run.peak_rss > arguments.memory_limit:
        faults = [("memory", f"above {arguments.memory_limit:.0f} MB in {stage}")]
    elif errors:
        sanitizer = any("Sanitizer" in error or "runtime error" in error for error in errors)
        faults.append(("sanitizer" if sanitizer else "caught error", " | ".join(errors[:3])))
    elif status not in (0, 1):  # 1 tells of a failed command or a caught error, which are looked at above.
        faults.append(("exit", f"exit status {status}"))
    for balance, before in (reference or {}).items():
        now = got.get(balance)
        # A day mark moved back, to whatever earlier day, brings that new day's gifts, as the next day would.
        earned = balance in changed or (balance in NEW_DAY_GIFTS and changed & DAY_MARKS)
        if not earned and isinstance(now, (int, float)) and isinstance(before, (int, float)) and now > before:
            faults.append(("unearned reward", f"{balance} rose to {now} from {before}"))
    kept = None
    if faults:
        kept = Path(tempfile.gettempdir()) / f"hostile-state-fault-{folder.name}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(folder, kept)
        (kept / "commands.play").write_text("\n".join(line[:2000] for line in run.log) + "\n")
    shutil.rmtree(folder, ignore_errors=True)
    return got, faults, run.peak_rss, kept


def sanitized(program):
    with open(program, "rb") as binary:
        return any(b"__asan_init" in chunk for chunk in iter(lambda: binary.read(1 << 24), b""))


def make_profiles(arguments, work):
    for via, profile in PROFILES.items():
        folder = work / f"profile-{via}"
        with open(work / f"profile-{via}.log", "w") as log:
            run = Run(arguments.playtest, folder, 1, log, ["--now", NOW], timeout=ANSWER_TIME)
            try:
                for line in expand(profile["setup"]):
                    run(line)
            finally:
                status = run.close()
        if status != 0:
            sys.exit(f"cannot make the {via} profile: {(work / f'profile-{via}.log').read_text()[-800:]}")


class Tally:
    def __init__(self, arguments):
        self.arguments = arguments
        self.starts = Counter()
        self.kinds = Counter()
        self.failed = 0
        self.peak = 0

    def count(self, via, peak):
        self.starts[via] += 1
        self.peak = max(self.peak, peak)

    def report_field(self, key, field, index, faults, kept):
        self.failed += 1
        self.kinds.update({kind for kind, _ in faults})
        print(f"{key} with {field} bent (value {index}) through the store: "
              + "; ".join(f"{kind}: {text}" for kind, text in faults)
              + f" (kept in {kept})\n    plays again with: tools/robustness/hostile_state.py --playtest "
                f"{self.arguments.playtest} --key {shlex.quote(key)} --field {shlex.quote(field)} "
                f"--value {index} --via store", flush=True)

    def report(self, keys, kinds, index, via, faults, kept):
        self.failed += 1
        self.kinds.update({kind for kind, _ in faults})
        values = {shown(VALUES[kinds[key]][index]) for key in keys}
        replay = " ".join(f"--key {shlex.quote(key)}" for key in keys)
        print(f"{', '.join(keys)} = {' or '.join(sorted(values))} through the {via}: "
              + "; ".join(f"{kind}: {text}" for kind, text in faults)
              + f" (kept in {kept})\n    plays again with: tools/robustness/hostile_state.py --playtest "
                f"{self.arguments.playtest} {replay} --value {index} --via {via}", flush=True)


def through_cloud(arguments, work, pool, keys, kinds, index, reference, tally):
    """One cloud copy that carries every key's value of this number at once. A copy that fails is halved until
    the keys that fail on their own are found; a failure that needs both halves is reported for them together."""
    def attempt(group):
        changes = [(key, *VALUES[kinds[key]][index]) for key in group]
        got, faults, peak, kept = start(arguments, work, f"{index}-{group[0]}-{len(group)}", changes, "cloud",
                                        reference)
        tally.count("cloud", peak)
        return faults, kept

    def search(group, faults, kept):
        if len(group) > 1:
            halves = [group[: len(group) // 2], group[len(group) // 2:]]
            failing = [(half, *result) for half, result in zip(halves, pool.map(attempt, halves)) if result[0]]
            for half, half_faults, half_kept in failing:
                search(half, half_faults, half_kept)
            if failing:
                return
        tally.report(group, kinds, index, "cloud", faults, kept)

    faults, kept = attempt(keys)
    if faults:
        search(keys, faults, kept)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build-sanitize/playtest"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--sample", type=int, help="this many keys, drawn by the seed, rather than all; a "
                        "family counts as one key")
    parser.add_argument("--stems", action="store_true", help="only the first key of each family")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, help="start no more keys through the store after this long")
    parser.add_argument("--key", action="append", help="only this key (may be given more than once)")
    parser.add_argument("--value", type=int, help="only the value of this number in the key's list")
    parser.add_argument("--via", choices=PROFILES, help="only through the store, or only through the cloud copy")
    parser.add_argument("--field", action="append", help="only this field of the structured keys, and not the "
                        "keys as a whole (may be given more than once)")
    parser.add_argument("--fields", type=int, help="this many fields bent, drawn by the seed, rather than all; "
                        "as many as --sample, where that is given")
    arguments = parser.parse_args()

    began = time.monotonic()
    kinds, origin, carried, listed = catalogue()
    tally = Tally(arguments)
    with tempfile.TemporaryDirectory(prefix="hostile-state-") as work_dir, \
            ThreadPoolExecutor(arguments.jobs) as pool:
        work = Path(work_dir)
        make_profiles(arguments, work)
        references = {}
        arguments.memory_limit = MEMORY_LIMIT
        if sanitized(arguments.playtest):
            arguments.memory_limit = 10 * MEMORY_LIMIT
            _, _, peak, _ = start(arguments, work, "measure", [], "store")
            arguments.memory_limit = peak + MEMORY_LIMIT
        for via in PROFILES:
            got, faults, _, kept = start(arguments, work, "clean", [], via)
            if faults or not got:
                sys.exit(f"the clean start through the {via} fails already: {faults} (kept in {kept})")
            if got["player_gold"] < PROFILES[via]["kept"][0]["player_gold"]:
                sys.exit(f"the clean start through the {via} did not take the profile: {got}")
            references[via] = got
        # Whatever else a clean tour leaves in the store is a key too.
        for key, value in read_store(work / "profile-store").items():
            if key not in kinds:
                kinds[key] = "int" if isinstance(value, int) else "float" if isinstance(value, float) else "text"
                origin["only seen in the store"] += 1
        for key in UNHELD.keys() - kinds.keys():
            kinds[key] = "text"
            origin["read as JSON"] += 1
        print(f"{len(kinds):,} keys: " + ", ".join(f"{count:,} from {where}" for where, count in origin.items()),
              flush=True)

        # The first members of each family come before the rest, so that a run cut short has seen every kind.
        chosen = sorted(kinds, key=lambda key: (int((re.findall(r"\d+$", key) or ["0"])[0]) > 1, key))
        if arguments.key:
            unknown = [key for key in arguments.key if key not in kinds]
            if unknown:
                sys.exit(f"no such key: {unknown}")
            chosen = arguments.key
        elif arguments.sample or arguments.stems:
            # A family counts as one stem, so that a few keys do not all come of the levels' families.
            stems = {}
            for key in sorted(kinds, key=lambda key: (len(key), key)):
                stems.setdefault(re.sub(r"\d+$", "", key), []).append(key)
            draw = random.Random(arguments.seed)
            chosen = sorted(draw.choice(stems[stem]) for stem in draw.sample(sorted(stems), arguments.sample)) \
                if arguments.sample else sorted(members[0] for members in stems.values())
        indices = [index for index in range(max(len(values) for values in VALUES.values()))
                   if arguments.value in (None, index)]

        # Each field of the values that hold fields, as the profile holds them: a JSON document or a list.
        stored = {**UNHELD, **read_store(work / "profile-store")}
        # A family whose members the profile leaves empty is bent in its first such member only.
        stems = {re.sub(r"\d+$", "", key) for key, text in stored.items() if form(text)}
        for key, base in sorted(listed.items(), key=lambda item: (len(item[0]), item[0])):
            stem = re.sub(r"\d+$", "", key)
            if not form(stored.get(key)) and (stem == key or stem not in stems):
                stored[key] = base
                stems.add(stem)
        structured = sorted(key for key in (arguments.key or kinds) if form(stored.get(key)))
        fields = [(key, field, index, text) for key in structured for field, index, text in bends(stored[key])
                  if not arguments.field or field in arguments.field
                  if arguments.value in (None, index)]
        print(f"{len(structured):,} keys hold fields, with {len(fields):,} values of those bent: "
              + ", ".join(structured), flush=True)
        if arguments.field:
            chosen = []
        drawn = arguments.fields if arguments.fields is not None else None if arguments.key else arguments.sample
        if drawn is not None and drawn < len(fields):
            fields = sorted(random.Random(arguments.seed).sample(fields, drawn))

        planned = 0
        if arguments.via in (None, "store"):
            starts = [(key, index, None) for key in chosen for index in indices
                      if index < len(VALUES[kinds[key]])]
            # Whole keys first, so that a run cut short has seen every key.
            starts += [(key, index, (field, text)) for key, field, index, text in fields]

            def one(job):
                key, index, bent = job
                if arguments.minutes and time.monotonic() - began > arguments.minutes * 60:
                    return {}, [], 0, None  # Left out: the run has had its time.
                if bent:
                    return start(arguments, work, f"{key}-{bent[0]}-{index}", [(key, "text", bent[1])], "store",
                                 references["store"])
                return start(arguments, work, f"{key}-{index}", [(key, *VALUES[kinds[key]][index])], "store",
                             references["store"])

            planned = len(starts)
            futures = {pool.submit(one, job): job for job in starts}
            for done, future in enumerate(as_completed(futures), 1):
                (key, index, bent), (_, faults, peak, kept) = futures[future], future.result()
                if peak:
                    tally.count("store", peak)
                if faults and bent:
                    tally.report_field(key, bent[0], index, faults, kept)
                elif faults:
                    tally.report([key], kinds, index, "store", faults, kept)
                if done % 500 == 0:
                    print(f"... {done:,} of {len(starts):,} starts through the store", flush=True)
        if arguments.via in (None, "cloud"):
            for index in indices:
                group = [key for key in chosen if key in carried and index < len(VALUES[kinds[key]])
                         and not (kinds[key] == "float" and VALUES["float"][index][1] in ("nan", "inf", "-inf"))]
                if group:
                    through_cloud(arguments, work, pool, group, kinds, index, references["cloud"], tally)
    values = sum(len(VALUES[kinds[key]]) for key in chosen)
    print(f"{len(chosen):,} keys, {values:,} values, {len(fields):,} values of fields, "
          f"{sum(tally.starts.values()):,} starts "
          f"({tally.starts['cloud']:,} of them restoring a cloud copy"
          + (f"; {planned - tally.starts['store']:,} through the store left out for time" if
             tally.starts["store"] < planned else "") + f"), {tally.failed:,} failed"
          + (": " + ", ".join(f"{count} {kind}" for kind, count in tally.kinds.items()) if tally.kinds else "")
          + f"; peak memory {tally.peak:.0f} MB of {arguments.memory_limit:.0f} allowed; "
            f"{(time.monotonic() - began) / 60:.1f} minutes")
    return 1 if tally.failed else 0


if __name__ == "__main__":
    sys.exit(main())
