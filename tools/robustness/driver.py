"""What the robustness runs share: the game's driver spoken to line by line, and what its log tells of faults."""

import json
import os
import queue
import subprocess
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Fault(Exception):
    pass


def caught_errors(text):
    """The lines of a log that tell of an error that the engine caught, or of a sanitizer's report."""
    return [line for line in text.splitlines()
            if line.startswith("error in ") or "runtime error" in line or "Sanitizer" in line]


class Run:
    """One driver process, spoken to line by line. With `timeout`, a command that does not answer within that
    many seconds of real time is a fault, and the process is killed."""

    def __init__(self, playtest, data_dir, seed, log, options=(), timeout=None, memory_limit=None):
        env = dict(os.environ, QUILLMERE_LOG="1")
        self.process = subprocess.Popen(
            [playtest, "--seed", str(seed), "--data-dir", str(data_dir), *options], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=log, text=True, env=env, cwd=ROOT)
        self.log = []
        self.timeout = timeout
        self.peak_rss = 0  # Of the ended process, in megabytes.
        self.answers = queue.Queue()
        self.exceeded = False  # Whether it was killed for holding more than `memory_limit` megabytes.
        threading.Thread(target=self._read, daemon=True).start()
        if memory_limit:
            threading.Thread(target=self._watch, args=(memory_limit,), daemon=True).start()

    def _watch(self, limit):
        """Kills the process once it holds more than `limit` megabytes, rather than let it take the machine."""
        status = Path(f"/proc/{self.process.pid}/status")
        while self.process.returncode is None:
            try:
                held = next(int(line.split()[1]) for line in status.read_text().splitlines()
                            if line.startswith("VmRSS:"))
            except (OSError, StopIteration, ValueError):
                return
            if held > limit * 1024:
                self.exceeded = True
                self.process.kill()
                return
            time.sleep(0.05)

    def _read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put("")

    def send(self, line):
        """Answers the command's reply, whether or not it succeeded."""
        self.log.append(line)
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise Fault(f"the game ended before \"{line[:80]}\"") from None
        try:
            answer = self.answers.get(timeout=self.timeout)
        except queue.Empty:
            self.process.kill()
            raise Fault(f"no answer to \"{line[:80]}\" within {self.timeout} s") from None
        if not answer:
            raise Fault(f"the game ended at \"{line[:80]}\"")
        return json.loads(answer)

    def __call__(self, line):
        answer = self.send(line)
        if not answer.get("ok"):
            raise Fault(f"\"{line[:80]}\" failed: {answer.get('error')}")
        return answer

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        _, status, usage = os.wait4(self.process.pid, 0)
        self.process.returncode = os.waitstatus_to_exitcode(status)
        self.peak_rss = usage.ru_maxrss / 1024
        return self.process.returncode

