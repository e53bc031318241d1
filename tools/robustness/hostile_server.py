#!/usr/bin/env python3
"""Plays a returning player against a backend of its own on this machine, which answers honestly but for one
route at a time, and answers that one badly: cut short, of the wrong types, at the extremes, empty, with an error
status, near the 8 MB cap and over it, as one object 160,000 members wide, never, a byte at a time, by redirecting
to itself, with another account's data, with a cloud copy that lacks, nulls or misnames what is read from it or
that holds no progress under a good digest, and, for what costs or grants, honestly but after the game has given
up waiting. Each case starts the game on the player's folder, takes the journey that reaches the route, and fails
if taking in a reply held a frame more than 50 ms of real time (beyond what the honest answer held it), if
anything came to the player (on the device or on the server) that the honest answer would not have given or
without what it costs, if the account's copy on the server or the device's progress is lost, or on a caught
error. A failed case is printed with the arguments that play it again, and its folder is kept.

    tools/robustness/hostile_server.py [--playtest build/playtest] [--jobs 3] [--short] [--route NAME]
                                       [--reply NAME] [--allow-waiting] [--answer-time 120]

Without --short every route meets every bad reply that fits it. --allow-waiting lets the cases of WAITING fail,
as what they wait for is still to come; one of them that passes is said, so that it can be taken off the list.
"""

import argparse
import copy
import hashlib
import http.server
import json
import re
import secrets
import shutil
import socket
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime, timedelta
from pathlib import Path
from urllib.parse import parse_qsl, urlsplit

from driver import ROOT, Fault, Run, caught_errors
from hostile_state import BALANCES, digest, json_file

BACKEND = ROOT / "content/backend"
NOW = "2026-12-20 12:00:00"  # In the winter festival, so that the events route has something to answer.
# The cases start later on the same day, so that a pause is long enough after the player's last save to save.
CASE_NOW = "2026-12-20 15:00:00"
TIMEOUT = 10  # Seconds that the game waits for the backend.
LATE = TIMEOUT + 2  # An answer that comes after the game has given up.
HELD = TIMEOUT + 5  # How long a reply that never comes holds its connection.
FRAME_LIMIT_MS = 50
CAP = 8 << 20  # The most that the game takes in of one answer.
SERVER_LIFETIME = 600  # Seconds after which a case's server stops, whatever is still waiting on it.
ANSWER_TIME = 120  # Seconds of real time that one command of the driver may take.

# The returning player: what the account's copy on the server holds, and a second account beside it.
CLOUD = {"player_gold": 123456, "player_diamond": 300, "player_max_level": 6}
OTHER_ID = 2002
NEW_NAME = "Quill"
CODE = "WELCOME"


# ---- The honest backend

class Backend:
    """What an honest server remembers and answers, after the built-in backend: docs/backend.md."""

    def __init__(self, playtest):
        self.playtest = playtest
        self.folder = None  # Whose settings give the digest's salt.
        self.players = {}
        self.boards = {"2342371": [], "2342372": []}
        self.lock = threading.Lock()

    def snapshot(self):
        return copy.deepcopy({"players": self.players, "boards": self.boards})

    def restore(self, state):
        state = copy.deepcopy(state)
        self.players, self.boards = state["players"], state["boards"]

    def digest(self, player, data):
        return digest(self.playtest, self.folder, player, data)

    def new_player(self, name=None, player=None):
        if player is None:
            player = 1001
            while player in self.players:
                player += 1
        self.players[player] = {"name": name or f"Pilot {player}", "authId": "", "cloudData": "", "cloudHash": "",
                                "token": "", "redeemed": []}
        return player

    def player(self, arguments, key="playerId"):
        player = number(arguments.get(key))
        if player is None or player < 0:
            raise Refused(403)
        if player not in self.players:
            self.new_player(player=player)
        return player

    def logged_in(self, arguments):
        player = self.player(arguments)
        token = arguments.get("loginToken")
        record = self.players[player]
        if not record["token"] or not isinstance(token, str) or sha(token) != record["token"]:
            raise Refused(401)
        return player

    def identity(self, player):
        return {"playerId": player, "deviceId": f"local-{player}", "name": self.players[player]["name"]}

    def issue_token(self, player):
        token = secrets.token_hex(16)
        self.players[player]["token"] = sha(token)
        return token

    def answer(self, method, path, arguments):
        """The status and the object of the honest answer; the state changes only with a 200."""
        with self.lock:
            before = self.snapshot()
            try:
                return 200, self.route(method, path, arguments)
            except Refused as refusal:
                self.restore(before)
                return refusal.status, None

    def route(self, method, path, arguments):
        if path == "/remote-config":
            document = json_file(ROOT / "content/remote_config.json")
            return dict(document, enable_login=True)
        if method == "POST" and path == "/v3/games/players":
            name = arguments.get("name")
            return self.identity(self.new_player(name if isinstance(name, str) and name.strip() else None))
        if method == "POST" and path == "/v3/games/players/name":
            name = arguments.get("name")
            if not isinstance(name, str) or not name.strip():
                raise Refused(400)
            self.players[self.player(arguments)]["name"] = name
            return {}
        if method == "POST" and path == "/v4/games/services/login":
            auth = arguments.get("authId")
            if not isinstance(auth, str) or not auth:
                raise Refused(403)
            player = next((id for id, record in self.players.items() if record["authId"] == auth), None)
            if player is None:
                player = number(arguments.get("playerId"))
                if player is None or player < 0 or self.players.get(player, {}).get("authId"):
                    player = self.new_player()
                elif player not in self.players:
                    self.new_player(player=player)
                self.players[player]["authId"] = auth
            return dict(self.identity(player), avatarUrl="", loginToken=self.issue_token(player))
        if method == "POST" and path == "/v4/games/services/logout":
            self.players[self.logged_in(arguments)]["token"] = ""
            return {}
        if path == "/v4/games/players/data":
            player = self.logged_in(arguments)
            record = self.players[player]
            if method == "GET":
                return {"hash": record["cloudHash"], "data": record["cloudData"]} if record["cloudData"] else {}
            data, hash = arguments.get("data"), arguments.get("hash")
            if not isinstance(data, str) or hash != self.digest(player, data):
                raise Refused(403)
            record["cloudData"], record["cloudHash"] = data, hash
            return {}
        if method == "POST" and path == "/v3/games/giftcodes/redeem":
            code = str(arguments.get("code", "")).strip().upper()
            codes = json_file(BACKEND / "gift_codes.json")
            if code not in codes:
                raise Refused(404)
            redeemed = self.players[self.player(arguments)]["redeemed"]
            if code in redeemed:
                return dict(codes[code], repeat=True)
            redeemed.append(code)
            return codes[code]
        if match := re.fullmatch(r"/v3/games/leaderboards/(\d+)/(update|add)", path):
            board = self.boards.get(match.group(1))
            if board is None:
                raise Refused(404)
            player = self.player(arguments)
            entry = next((entry for entry in board if entry["playerId"] == player), None)
            if entry is None:
                entry = {"playerId": player, "score": 0, "metadata": {}}
                board.append(entry)
            score = number(arguments.get("score")) or 0
            entry["score"] = score if match.group(2) == "update" else entry["score"] + score
            for member in ("class", "metadata"):
                if member in arguments:
                    entry[member] = arguments[member]
            return {}
        if re.fullmatch(r"/v3/games/leaderboards/\d+/scopes/periodically/info", path):
            return {"remainSeconds": 3 * 86400}
        if match := re.fullmatch(r"/v3/games/leaderboards/(\d+)/scopes/(\w+)(/\w+)?", path):
            board = self.boards.get(match.group(1))
            if board is None:
                raise Refused(404)
            ranking = sorted(board, key=lambda entry: -entry["score"])
            if "class" in arguments:
                ranking = [entry for entry in ranking if entry.get("class") == arguments["class"]]
            items = [{"playerId": entry["playerId"], "name": self.players[entry["playerId"]]["name"],
                      "avatarUrl": "", "score": entry["score"], "rank": rank, "countryCode": "",
                      "metadata": entry.get("metadata", {}), **({"class": entry["class"]} if "class" in entry else {})}
                     for rank, entry in enumerate(ranking[:number(arguments.get("limit")) or 21], 1)]
            return {"status": "ongoing", "items": items}
        if method == "GET" and path == "/v3/games/events":
            return {"events": events()}
        if method == "POST" and path == "/v3/analytics/playerskillrating":
            return {"rating": 1}
        if method == "POST" and path == "/v3/games/referral/reward":
            return {"claimedCount": 0}
        if method == "POST" and path in ("/v3/games/players/fcm", "/v3/games/referral", "/v3/games/referral/setup",
                                         "/v3/games/facebook/logout"):
            return {}
        shipped = {"/v4/games/services/eventlist": "analytics_events", "/v4/games/services/remoteconfig": "ad_config",
                   "/v4/games/players/audiencewelfare": "audience"}
        if method == "GET" and path in shipped:
            return json_file(BACKEND / f"{shipped[path]}.json")
        raise Refused(404)


class Refused(Exception):
    def __init__(self, status):
        super().__init__(status)
        self.status = status


def sha(text):
    return hashlib.sha256(text.encode()).hexdigest()


def number(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, str) and re.fullmatch(r"-?\d+", value):
        return int(value)
    return None


def events():
    """The winter festival of the year of NOW, with its dates in full, as the built-in backend lists it."""
    now = datetime.fromisoformat(NOW)
    offset = now.astimezone().utcoffset() or timedelta()
    minutes = int(abs(offset.total_seconds()) // 60)
    zone = f"{'-' if offset < timedelta() else '+'}{minutes // 60:02}:{minutes % 60:02}"
    listed = []
    for event in json_file(BACKEND / "events.json"):
        definition = dict(event["definition"])
        start = definition["startAt"]
        year = now.year if now.strftime("%m-%d %H:%M:%S") >= start else now.year - 1
        for member in ("startAt", "endAt", "endRewardAt"):
            dated = year + 1 if definition[member] < start else year
            definition[member] = f"{dated}-{definition[member]} {zone}"
        listed.append({"definition": json.dumps(definition), "data": json.dumps(event["data"])})
    return listed


# ---- The bad replies

def wrong_type(value):
    if isinstance(value, bool):
        return "yes"
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, str):
        return [value] if value else 7
    if isinstance(value, list):
        return {"0": value}
    if isinstance(value, dict):
        return [wrong_type(member) for member in value.values()] if not value else \
            {key: wrong_type(member) for key, member in value.items()}
    return {}


def extreme(value, inside_list=False):
    """Numbers at the ends of 64 bits and of a double, texts of 100,000 characters (1,000 in a list's items, so
    that the whole stays under the cap), lists of 2,000 items."""
    if isinstance(value, bool):
        return value
    if isinstance(value, int):
        return -2**63 if value < 0 else 2**63 - 1
    if isinstance(value, float):
        return -1.7e308 if value < 0 else 1.7e308
    if isinstance(value, str):
        return "9" * (1_000 if inside_list else 100_000)
    if isinstance(value, list):
        return [extreme(value[0], True) if value else None] * 2_000
    if isinstance(value, dict):
        return {key: extreme(member, inside_list) for key, member in value.items()}
    return value


def padded(honest, size):
    """The honest object with one more member that brings its text to `size` bytes."""
    base = dict(honest) if isinstance(honest, dict) else {}
    base["padding"] = ""
    text = json.dumps(base)
    base["padding"] = "x" * max(0, size - len(text))
    return json.dumps(base).encode()


def wide(honest):
    """The honest object among 160,000 members of its own: about 2 MB."""
    members = [f'"k{index:06}":0' for index in range(160_000)]
    honest_members = json.dumps(honest)[1:-1] if isinstance(honest, dict) and honest else ""
    return ("{" + ",".join(members + ([honest_members] if honest_members else [])) + "}").encode()


def another_account(backend, route, honest):
    """The same answer, as if it were another player's."""
    other = backend.players[OTHER_ID]
    if route == "cloud load":
        return {"hash": other["cloudHash"], "data": other["cloudData"]}
    if route == "login":
        return dict(backend.identity(OTHER_ID), avatarUrl="", loginToken=secrets.token_hex(16))
    if route == "registration":
        return backend.identity(OTHER_ID)
    if isinstance(honest, dict) and "items" in honest:
        return dict(honest, items=[dict(item, playerId=OTHER_ID, name=other["name"]) for item in honest["items"]])
    return honest


def copy_of(context, text=None, **members):
    """A cloud copy whose digest matches its text (by default the account's own), with members changed, or
    taken out when given as `...`."""
    backend, player = context["backend"], context["player"]
    text = backend.players[player]["cloudData"] if text is None else text
    made = {"hash": backend.digest(player, text), "data": text}
    for key, value in members.items():
        if value is Ellipsis:
            made.pop(key, None)
        else:
            made[key] = value
    return made


# Each bad reply: a name, and what it makes of the honest answer: a status and a body, or a way of its own to
# answer ("hold" the connection for so many seconds, "drip" the body, "redirect" to the same address, or send
# the honest body "late").
def reply_table():
    def body(make):
        return lambda context: (200, json.dumps(make(context)).encode())

    def text_of(context):
        return json.dumps(context["honest"]) if context["honest"] is not None else "{}"

    return {
        "cut short": lambda c: (200, text_of(c)[: max(1, len(text_of(c)) // 2)].encode()),
        "not JSON": lambda c: (200, b"<html><body>502 Bad Gateway</body></html>"),
        "wrong types": body(lambda c: wrong_type(c["honest"] if c["honest"] is not None else {})),
        "extremes": body(lambda c: extreme(c["honest"] if c["honest"] is not None else {})),
        "null members": body(lambda c: {key: None for key in (c["honest"] or {"playerId": 0})}
                             if isinstance(c["honest"], dict) or c["honest"] is None else None),
        "a list": body(lambda c: [c["honest"]]),
        "empty body": lambda c: (200, b""),
        "empty object": lambda c: (200, b"{}"),
        "JSON null": lambda c: (200, b"null"),
        "500": lambda c: (500, text_of(c).encode()),
        "404 and no body": lambda c: (404, b""),
        "near the cap": lambda c: (200, padded(c["honest"], CAP - 4096)),
        "over the cap": lambda c: (200, padded(c["honest"], CAP + 65536)),
        "wide object": lambda c: (200, wide(c["honest"])),
        "never": lambda c: ("hold", HELD),
        "slow drip": lambda c: ("drip", text_of(c).encode()),
        "redirect loop": lambda c: ("redirect", None),
        "another account": body(lambda c: another_account(c["backend"], c["route"], c["honest"])),
        "late": lambda c: ("late", text_of(c).encode()),
        # The cloud copy's own.
        "copy without data": body(lambda c: copy_of(c, data=...)),
        "copy with null data": body(lambda c: copy_of(c, data=None)),
        "copy misnamed": body(lambda c: {"Hash": "x", "Data": "y"}),
        "copy without hash": body(lambda c: copy_of(c, hash=...)),
        "copy with null hash": body(lambda c: copy_of(c, hash=None)),
        "copy with a wrong hash": body(lambda c: copy_of(c, hash="0" * 64)),
        "empty copy, hashed": body(lambda c: copy_of(c, "{}")),
        "copy of one key, hashed": body(lambda c: copy_of(c, json.dumps({"intFields": {"player_gold": 5}}))),
        "copy of empty lists, hashed": body(lambda c: copy_of(
            c, json.dumps({"stringFields": {}, "intFields": {}, "floatFields": {}}))),
    }


REPLIES = reply_table()
GENERIC = [name for name in REPLIES if not name.startswith(("copy", "empty copy")) and name not in
           ("late", "another account")]
# The replies after which the game cannot know what the server did: none came in time, or too much came.
UNKNOWN_FATE = {"late", "never", "slow drip", "over the cap"}
COPIES = [name for name in REPLIES if name.startswith(("copy", "empty copy"))]


# ---- The routes and the journeys that reach them

START = ["include steps/greetings_away.play"]
# A pause with a connected profile saves the copy, which is what a copy that was refused must not then overwrite.
PAUSE = ["clock 3600", "pause", "wait 2", "resume", "wait 3"]

# name: the requests of the route (method and a pattern of the path), the store commands before the start, the
# journey, what the next start does against the server answering honestly again (if the route has a next
# start), the replies that fit it beyond the generic ones, and whether a player pays or is paid through it.
ROUTES = {
    "registration": {
        "requests": [("POST", r"/v3/games/players")],
        "before": ["set vexmoor_player_id int -1", "set vexmoor_fb_logged_in int 0", "set profile_connected int 0"],
        "journey": START + [f"wait {LATE}"],
        "replies": ["another account"]},
    "login": {
        "requests": [("POST", r"/v4/games/services/login")],
        "before": ["set vexmoor_fb_logged_in int 0"],
        "journey": START + ["press ProfileButton", "press ProfileLoginButton", "press ConnectButton",
                            f"wait {LATE}"] + PAUSE,
        "replies": ["another account", "late"]},
    "cloud load": {
        "requests": [("GET", r"/v4/games/players/data")],
        # This device has less than the account: the start puts the account's copy in its place.
        "before": ["set profile_connected int 0", "set player_gold int 827", "set player_diamond int 3",
                   "set player_max_level int 2"],
        "journey": START + [f"wait {LATE}"] + PAUSE,
        "replies": ["another account"] + COPIES,
        # What an honest server says of an account without a copy yet: the device's progress is then saved.
        "honest": ["empty object"]},
    "cloud save": {
        "requests": [("POST", r"/v4/games/players/data")],
        "before": [],
        "journey": START + PAUSE + [f"wait {LATE}"],
        "replies": ["late"]},
    "rename": {
        "requests": [("POST", r"/v3/games/players/name")],
        "before": ["set player_name_change int 1"],
        "journey": START + ["press ProfileButton", "press RenameButton", "press PlayerNameField",
                            f'type "{NEW_NAME}"', "press PaidRenameButton", f"wait {LATE}"] + PAUSE,
        "replies": ["late"]},
    "gift code": {
        "requests": [("POST", r"/v3/games/giftcodes/redeem")],
        "before": [],
        "journey": START + ["press SettingsButton", "press GiftCodeButton", "tap Code", f'type "{CODE.lower()}"',
                            "press RedeemButton", f"wait {LATE}"] + PAUSE,
        # The next start, with the server answering honestly again: a code whose answer was lost is settled.
        "then": ["until scene Menu", "wait 3"],
        "replies": ["late"]},
    "boards": {
        "requests": [("GET", r"/v3/games/leaderboards/\d+/scopes/.*"), ("POST", r"/v3/games/leaderboards/.*")],
        # A total that the board has not had yet: the start reports it, and the rank pages open once it has.
        "before": ["set campaign_socore_reported int 1"],
        "journey": START + ["press RankTabButton", "wait 2", "press MilitaryRanks", "wait 2",
                            "press WorldBossRanks", f"wait {LATE}"],
        "replies": ["another account"]},
    "events": {
        "requests": [("GET", r"/v3/games/events")],
        "before": [],
        "journey": START + [f"wait {LATE}"],
        "replies": []},
    "remote config": {
        "requests": [("GET", r"/remote-config")],
        "before": [],
        "journey": START + [f"wait {LATE}"],
        "replies": []},
    "start-up lists": {
        "requests": [("GET", r"/v4/games/services/(eventlist|remoteconfig)"),
                     ("GET", r"/v4/games/players/audiencewelfare")],
        "before": [],
        "journey": START + [f"wait {LATE}"],
        "replies": []},
}

# The few cases a route that the short form plays: what the game met once, and what it most often meets.
SHORT = {
    "registration": ["wide object", "never", "wrong types"],
    "login": ["late", "another account", "cut short"],
    "cloud load": ["copy with null data", "copy misnamed", "empty copy, hashed", "another account", "wide object"],
    "cloud save": ["late", "500"],
    "rename": ["late", "empty body"],
    "gift code": ["late", "wide object", "extremes"],
    "boards": ["wide object", "wrong types"],
    "events": ["wide object", "slow drip"],
    "remote config": ["wide object", "redirect loop"],
    "start-up lists": ["near the cap", "over the cap"],
}

# Cases that fail on what the game is still to be given, and what each waits for. --allow-waiting lets them.
WAITING = {}


def cases(short, only_route=None, only_reply=None):
    chosen = []
    for route, spec in ROUTES.items():
        replies = SHORT[route] if short else [reply for reply in GENERIC + spec["replies"]
                                              if reply not in spec.get("honest", ())]
        for reply in replies:
            if (only_route in (None, route)) and (only_reply in (None, reply)):
                chosen.append((route, reply))
    return chosen


def matches(route, method, path):
    return any(method == wanted and re.fullmatch(pattern, path) for wanted, pattern in ROUTES[route]["requests"])


# ---- The server

class Server(http.server.ThreadingHTTPServer):
    """One case's server on 127.0.0.1: honest, but for the case's route. It stops by itself after its lifetime."""

    daemon_threads = True
    block_on_close = False

    def __init__(self, backend, route=None, reply=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.backend, self.route, self.reply = backend, route, reply
        self.stopping = threading.Event()
        self.requests = []  # (method, path, status or what was done)
        threading.Thread(target=self.serve_forever, daemon=True).start()
        self.timer = threading.Timer(SERVER_LIFETIME, self.stop)
        self.timer.daemon = True
        self.timer.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"

    def stop(self):
        self.stopping.set()
        self.timer.cancel()
        self.shutdown()
        self.server_close()


class Handler(http.server.BaseHTTPRequestHandler):
    timeout = 30  # Of the socket: a peer that stops reading does not hold a thread.

    def do_GET(self):
        self.handle_request("GET")

    def do_POST(self):
        self.handle_request("POST")

    def handle_request(self, method):
        server = self.server
        address = urlsplit(self.path)
        length = min(int(self.headers.get("Content-Length") or 0), 1 << 20)
        raw = self.rfile.read(length) if length else b""
        if method == "GET":
            arguments = {key: number(value) if number(value) is not None else value
                         for key, value in parse_qsl(address.query)}
        else:
            try:
                arguments = json.loads(raw or b"{}")
            except ValueError:
                arguments = {}
            if not isinstance(arguments, dict):
                arguments = {}
        bad = server.route is not None and matches(server.route, method, address.path)
        if bad and server.reply == "redirect loop":
            server.requests.append((method, address.path, "redirected"))
            return self.send(302, b"", [("Location", self.path)])
        kept = server.backend.snapshot() if bad else None
        status, honest = server.backend.answer(method, address.path, arguments)
        if not bad:
            server.requests.append((method, address.path, status))
            return self.send(status, json.dumps(honest).encode() if honest is not None else b"")
        context = {"honest": honest, "backend": server.backend, "route": server.route,
                   "player": number(arguments.get("playerId"))}
        with server.backend.lock:
            made = REPLIES[server.reply](context)
        server.requests.append((method, address.path, f"{server.reply} (honest {status})"))
        kind = made[0]
        if kind == "hold":
            server.stopping.wait(made[1])
            return self.close_connection_now()
        if kind == "drip":
            return self.drip(made[1])
        if kind == "late":
            server.stopping.wait(LATE)
            return self.send(status, made[1] if honest is not None else b"")
        if kind != 200:
            # A server that says it failed has done nothing. One that answers 200 badly, or too late, or never,
            # may well have done what it was asked.
            with server.backend.lock:
                server.backend.restore(kept)
        self.send(*made)

    def send(self, status, body, headers=()):
        try:
            self.send_response(status)
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass  # The game went away, as it may after its timeout.

    def drip(self, body):
        """The honest answer a byte every half second: bounded, as the game stops listening long before."""
        try:
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.flush()
            for byte in body[: 2 * HELD]:
                if self.server.stopping.wait(0.5):
                    break
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
        except OSError:
            pass
        self.close_connection_now()

    def close_connection_now(self):
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def log_message(self, *args):
        pass


# ---- The player

SETUP = [
    "set login_method_selected int 1",
    *[f"set {key} int {value}" for key, value in CLOUD.items()],
    "include steps/to_menu.play",
    # The login that binds the account, and pays its reward once.
    "press FriendsButton", "press ReferButton", "press BtnInviteFacebook", "press ConnectButton",
    "press Referral/CloseButton", "press Friends/CloseButton",
    "set profile_connected int 1",
] + PAUSE


def write_settings(folder, server):
    (Path(folder) / "settings.json").write_text(json.dumps(
        {"backendUrl": server.url, "remoteConfigUrl": server.url + "/remote-config"}))


def make_player(arguments, work):
    """The returning player's folder, and the honest server's state with the account's copy and another's."""
    folder = work / "player"
    folder.mkdir()
    backend = Backend(arguments.playtest)
    backend.folder = folder
    server = Server(backend)
    write_settings(folder, server)
    with open(work / "player.log", "w") as log:
        run = Run(arguments.playtest, folder, 1, log, ["--now", NOW], timeout=ANSWER_TIME)
        try:
            for line in SETUP:
                run(line)
        finally:
            status = run.close()
    server.stop()
    if status != 0:
        sys.exit(f"cannot make the player: {(work / 'player.log').read_text()[-1500:]}")
    accounts = [id for id, record in backend.players.items() if record["cloudData"]]
    if len(accounts) != 1:
        sys.exit(f"the player's account holds no copy on the server: {backend.players}")
    account = accounts[0]
    stored = json.loads(backend.players[account]["cloudData"])["intFields"]
    if any(stored.get(key, 0) < value for key, value in CLOUD.items()):
        sys.exit(f"the account's copy does not hold the player's progress: {stored}")
    # Another account, with a copy of its own, whose data a bad server may hand out.
    backend.new_player("Somebody Else", player=OTHER_ID)
    other = {"stringFields": {"first_run": "1"}, "intFields": {"player_gold": 999999, "player_diamond": 9999,
                                                               "player_max_level": 30}, "floatFields": {}}
    data = json.dumps(other, indent=2)
    backend.players[OTHER_ID].update(authId="somebody-else", cloudData=data, cloudHash=backend.digest(OTHER_ID, data))
    return account, backend.snapshot()


# ---- A case

LOOKED_AT = [*BALANCES, "player_max_level", "vexmoor_player_name", "vexmoor_player_id", "first_run"]
STARTS = {"count": 0, "lock": threading.Lock()}  # Of the game, the cases played again among them.


def play_case(arguments, work, account, state, route, reply):
    """Plays the journey of the route against a server that answers it with the reply (honestly when None);
    answers what the player and the server had afterwards, the frames, and the faults found."""
    spec = ROUTES[route]
    folder = Path(tempfile.mkdtemp(prefix="case-", dir=work))
    shutil.copytree(work / "player", folder, dirs_exist_ok=True)
    backend = Backend(arguments.playtest)
    backend.folder = folder
    backend.restore(state)
    server = Server(backend, route if reply else None, reply)
    write_settings(folder, server)
    faults, before, after, frames, steps = [], {}, {}, {}, []
    log_path = folder / "stderr.log"
    began = time.monotonic()
    with STARTS["lock"]:
        STARTS["count"] += 1
    with open(log_path, "w") as log:
        run = Run(arguments.playtest, folder, 1, log, ["--now", CASE_NOW], timeout=arguments.answer_time)
        stage = "the start"
        try:
            run(f"replies watch {server.url}")
            for line in spec["before"]:
                run(line)
            before = {key: run(f"get {key}").get("value") for key in LOOKED_AT}
            stage = "the journey"
            for line in spec["journey"]:
                answer = run.send(line)
                if answer.get("ok"):
                    continue
                # After a bad answer a screen may rightly show what the honest one would not, and the step
                # that the honest journey took is then not there to take: said, but not a fault of itself.
                if reply is None or not line.startswith(("press", "tap", "type", "until")):
                    raise Fault(f"\"{line}\" failed: {answer.get('error')}")
                steps.append(f"\"{line}\" failed: {answer.get('error')}")
            if "then" in spec:
                # The frames that took in the bad reply are this start's; the next start has an honest server.
                frames = run("replies")
                if (ended := run.close()) not in (0, 1):
                    faults.append(f"exit status {ended} before the next start")
                stage = "the next start"
                server.route = None
                run = Run(arguments.playtest, folder, 1, log, ["--now", CASE_NOW], timeout=arguments.answer_time)
                for line in spec["then"]:
                    run(line)
        except Fault as fault:
            faults.append(f"in {stage}: {fault}")
        try:
            # What the player has, also after a journey cut short, unless the game is gone or was ended for
            # not answering.
            if run.process.poll() is None and before and not (faults and "within" in faults[-1]):
                if not frames:
                    frames = run("replies")
                after = {key: run(f"get {key}").get("value") for key in LOOKED_AT}
        except Fault as fault:
            faults.append(f"after {stage}: {fault}")
        finally:
            status = run.close()
    server.stop()
    errors = caught_errors(log_path.read_text(errors="replace"))
    if errors:
        faults.append("caught: " + " | ".join(errors[:3]))
    elif status not in (0, 1):
        faults.append(f"exit status {status}")
    if not any(matches(route, method, path) for method, path, _ in server.requests):
        faults.append(f"the journey sent no request of the {route}")
    result = {"before": before, "after": after, "frames": frames, "faults": faults, "steps": steps,
              "server": backend.snapshot(), "requests": server.requests, "seconds": time.monotonic() - began,
              "folder": folder}
    return result


def copy_progress(server_state, account):
    data = server_state["players"].get(account, {}).get("cloudData") or "{}"
    try:
        return json.loads(data).get("intFields", {})
    except (ValueError, AttributeError):
        return {}


def frame_limit(honest):
    """The longest that a frame which takes in a bad reply may take, in milliseconds. The honest answer's own
    work may take a frame long already, as the restored copy put in place, and the loading that follows begun,
    do: a bad reply may hold it no more than the limit beyond that."""
    return max(FRAME_LIMIT_MS, honest["frames"].get("longestMs", 0) + FRAME_LIMIT_MS)


def judge(result, honest, account, route, reply):
    """The faults of a case, against the honest run of its route."""
    faults = list(result["faults"])
    after, before = result["after"], result["before"]
    longest = result["frames"].get("longestMs", 0)
    if honest is not None and longest > frame_limit(honest):
        faults.append(f"a frame that took in the reply took {longest:,.0f} ms")
    if not after:
        return faults
    # (b) Nothing that the honest answer would not have given: a balance ends no higher than where it began or
    # where the honest answer left it, whichever is higher, as a refused request may leave a price unpaid.
    if honest is not None:
        for key in BALANCES:
            now, fair, began = after.get(key), honest["after"].get(key), before.get(key)
            bounds = [value for value in (fair, began) if isinstance(value, (int, float))]
            if isinstance(now, (int, float)) and bounds and now > max(bounds):
                faults.append(f"{key} rose to {now:,}, where the honest answer left {fair}")
        server_name = result["server"]["players"].get(account, {}).get("name")
        # What a paid request gave, and whether its price went. Goods never come without their price; and
        # where the game could not tell what the server did, the price never goes without its goods either.
        paid, got = None, None
        if route == "rename":
            paid = isinstance(after.get("player_diamond"), int) and after["player_diamond"] < before["player_diamond"]
            got = server_name == NEW_NAME or after.get("vexmoor_player_name") == NEW_NAME
            price, goods = "the diamonds", f"the name \"{NEW_NAME}\""
        if route == "gift code":
            paid = CODE in result["server"]["players"].get(account, {}).get("redeemed", [])
            got = (after.get("player_gold") or 0) > (before.get("player_gold") or 0)
            price, goods = "the code's one use", "the code's gifts"
        if got and not paid:
            faults.append(f"{goods} came for nothing: {price} stayed")
        if paid and not got and reply in UNKNOWN_FATE:
            faults.append(f"{price} went, and {goods} never came")
    # (c) The account's copy on the server, and the device's progress.
    stored = copy_progress(result["server"], account)
    # Diamonds may go on the rename; the rest of the progress only grows.
    lost = {key: stored.get(key) for key, value in CLOUD.items()
            if not isinstance(stored.get(key), int) or (stored[key] < value and key != "player_diamond")}
    if lost:
        faults.append(f"the account's copy on the server lost the progress: {lost}")
    for key in ("player_max_level",):
        if isinstance(before.get(key), int) and not (isinstance(after.get(key), int) and after[key] >= before[key]):
            faults.append(f"the device's {key} went from {before[key]} to {after.get(key)}")
    if after.get("first_run") in (None, ""):
        faults.append("the device's player was made new")
    return faults


# ---- The run

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build/playtest"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--short", action="store_true", help="a few cases a route, for CI")
    parser.add_argument("--route", choices=ROUTES, help="only this route")
    parser.add_argument("--reply", choices=REPLIES, help="only this bad reply")
    parser.add_argument("--keep", action="store_true", help="keep the honest runs' folders too")
    parser.add_argument("--answer-time", type=float, default=ANSWER_TIME,
                        help="seconds of real time that one command may take before the case fails")
    parser.add_argument("--allow-waiting", action="store_true",
                        help="let the cases that wait for a mend fail (see WAITING)")
    arguments = parser.parse_args()

    began = time.monotonic()
    chosen = cases(arguments.short, arguments.route, arguments.reply)
    routes = sorted({route for route, _ in chosen}, key=list(ROUTES).index)
    failed, waiting, now_pass = [], [], []
    with tempfile.TemporaryDirectory(prefix="hostile-server-") as work_dir, \
            ThreadPoolExecutor(arguments.jobs) as pool:
        work = Path(work_dir)
        account, state = make_player(arguments, work)
        honest = {}
        def honestly(route):
            result = play_case(arguments, work, account, state, route, None)
            # An honest answer whose own work holds its frame long, as the restore at the start does with the
            # loading that it begins, varies with how busy the machine is: the longest of three is the measure.
            if result["frames"].get("longestMs", 0) > FRAME_LIMIT_MS:
                for _ in range(2):
                    again = play_case(arguments, work, account, state, route, None)
                    shutil.rmtree(again["folder"], ignore_errors=True)
                    result["faults"] += again["faults"]
                    if again["frames"].get("longestMs", 0) > result["frames"]["longestMs"]:
                        result["frames"] = again["frames"]
            return result

        for route, result in zip(routes, pool.map(honestly, routes)):
            faults = judge(result, None, account, route, None)
            if faults:
                sys.exit(f"the honest run of the {route} fails already: {faults} "
                         f"(requests: {result['requests'][:20]})")
            honest[route] = result
            if arguments.keep:
                shutil.rmtree(Path(tempfile.gettempdir()) / f"hostile-server-honest-{route}", ignore_errors=True)
                shutil.copytree(result["folder"], Path(tempfile.gettempdir()) / f"hostile-server-honest-{route}")
            print(f"{route}, honest: longest frame {result['frames'].get('longestMs', 0):.1f} ms of "
                  f"{result['frames'].get('frames', 0):,} that took in replies [{result['seconds']:.0f} s]",
                  flush=True)
            shutil.rmtree(result["folder"], ignore_errors=True)

        def one(case):
            route, reply = case
            result = play_case(arguments, work, account, state, route, reply)
            faults = judge(result, honest[route], account, route, reply)
            # A frame over the limit, but not by seconds, may be the doing of a busy machine: such a case plays
            # once more, and the shorter of its two longest frames counts.
            longest, limit = result["frames"].get("longestMs", 0), frame_limit(honest[route])
            if limit < longest < 20 * limit:
                again = play_case(arguments, work, account, state, route, reply)
                shutil.rmtree(again["folder"], ignore_errors=True)
                if again["frames"].get("longestMs", longest) < longest:
                    result["frames"] = again["frames"]
                    faults = judge(result, honest[route], account, route, reply)
            return case, result, faults

        longest = {}
        for (route, reply), result, faults in pool.map(one, chosen):
            longest[(route, reply)] = result["frames"].get("longestMs", 0)
            waits = WAITING.get((route, reply))
            line = f"{route}, {reply}: "
            if faults:
                kept = Path(tempfile.gettempdir()) / f"hostile-server-{route}-{reply}".replace(" ", "-").replace(",", "")
                shutil.rmtree(kept, ignore_errors=True)
                shutil.copytree(result["folder"], kept)
                (kept / "server.json").write_text(json.dumps(
                    {"state": result["server"], "requests": result["requests"]}, indent=1, default=str))
                line += "; ".join(faults) + f" (kept in {kept}; plays again with --route '{route}' --reply '{reply}')"
                (waiting if waits and arguments.allow_waiting else failed).append((route, reply))
                if waits:
                    line += f" [waits for {waits}]"
            else:
                line += f"fine, longest frame {longest[(route, reply)]:.1f} ms"
                if result["steps"]:
                    line += f" (steps not taken: {'; '.join(result['steps'][:2])})"
                if waits:
                    now_pass.append((route, reply))
                    line += f" [on the waiting list for {waits}, and passes now: take it off]"
            print(line + f" [{result['seconds']:.0f} s]", flush=True)
            shutil.rmtree(result["folder"], ignore_errors=True)
    worst = max(longest.items(), key=lambda item: item[1], default=(("-", "-"), 0))
    passed = max((ms for case, ms in longest.items() if case not in failed + waiting), default=0)
    print(f"{len(chosen)} cases over {len(routes)} routes: {len(chosen) - len(failed) - len(waiting)} fine, "
          f"{len(failed)} failed" + (f", {len(waiting)} failed as they still wait" if waiting else "")
          + f"; the longest frame {worst[1]:,.0f} ms ({worst[0][0]}, {worst[0][1]}), "
            f"{passed:,.0f} ms in a case that passed; "
            f"{STARTS['count'] + 1:,} starts of the game in {(time.monotonic() - began) / 60:.1f} minutes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
