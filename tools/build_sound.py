#!/usr/bin/env python3
"""Renders content/sound: sox recipes to WAV effects, ABC scores to Ogg music, and an index of both.

    build_sound.py SOURCE_DIR OUTPUT_DIR [--report]

docs/content/sound.md describes the two formats. Only what changed is rendered, and renderings are kept by digest in
the user's cache folder, so that a fresh build folder costs next to nothing.
"""

import argparse
import array
import contextlib
import hashlib
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

RATE = 44100
PEAK_LIMIT_DB = -1.5  # Leaves room for the overshoot of Ogg coding and resampling.
SOUND_FONT = os.environ.get("QUILLMERE_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillmere" / "sound"
CACHE_SECONDS = 30 * 24 * 3600
FLOAT = ["-e", "floating-point", "-b", "32"]
LAYER_HEADROOM_DB = -18  # sox clips between effects, so everything is mixed low and raised at the end.
TRIM_TAIL = "reverse silence 1 0.002 -78d fade t 0.005 reverse".split()
LONGEST_RING_OUT_SECONDS = 12
SEAM_SECONDS = 0.01  # What is looked at on either side of a loop's seam,
SILENCE_DB = -60  # and a level below which it is silent.
# The seam is also heard in the levels of its bands. Over the last and the first 20 ms, and the 20 ms across the
# seam, no band may fall away from the 200 ms beside it (a gap), and across the seam the top band may not rise
# above both sides (a click, which is all high frequencies).
SEAM_WINDOW_SECONDS = 0.02
SEAM_BESIDE_WINDOWS = 10
SEAM_BANDS = {"whole": [], "low": ["lowpass", "500"], "middle": ["sinc", "500-4000"], "high": ["highpass", "4000"]}
SEAM_GAP_DB = 12
SEAM_CLICK_DB = 6


class SoundError(Exception):
    pass


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise SoundError((done.stderr or done.stdout).strip())
    return done.stdout + done.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise in every build.


def length_of(path):
    return float(run("sox", "--info", "-D", path))


def measure(path):
    """The peak, the mean level and the level of the loudest moment, in dB."""

    def stats(*effects):
        text = sox(path, "-n", *effects, "stats", "-w", "0.05")
        return lambda label: float(re.search(rf"^{label} dB +(\S+)", text, re.M)[1])

    # The ear hears little of the lowest octaves; the padding gives the shortest clicks a full window.
    heard = stats("highpass", "-1", "150", "pad", "0.3", "0.1")
    return stats()("Pk lev"), heard("RMS lev"), heard("RMS Pk")


def gain_to(level, measured, peak):
    return ["gain", f"{min(level - measured, PEAK_LIMIT_DB - peak):.2f}"]


def samples_at_seam(path, seconds):
    """The last and the first `seconds` of a file, mixed to mono, as floats."""
    def part(*trim):
        raw = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-", "trim", *trim], capture_output=True, check=True)
        return array.array("f", raw.stdout)

    return part(f"-{seconds}"), part("0", f"{seconds}")


def check_seam(path):
    """A loop runs from its last sample into its first as smoothly as it runs on either side, and does not fall silent
    there: a step larger than any nearby is a click, and silence at either end a gap."""
    tail, head = samples_at_seam(path, SEAM_SECONDS)
    joined = list(tail) + list(head)
    steps = [abs(after - before) for before, after in zip(joined, joined[1:])]
    seam = steps.pop(len(tail) - 1)
    if seam > 2 * max(steps) + 1e-4:  # The hair is for the rounding of 16-bit samples near silence.
        raise SoundError(f"the loop clicks at its seam: a step of {seam:.4f} against {max(steps):.4f} beside it")
    if min(max(map(abs, tail)), max(map(abs, head))) < 10 ** (SILENCE_DB / 20):
        raise SoundError("the loop falls silent at its seam")
    for band, (before, last, across, first, after) in seam_levels(path).items():
        if min(last - before, across - before, across - after, first - after) < -SEAM_GAP_DB:
            raise SoundError(f"the loop's {band} band falls away at its seam: {before:.1f} dB before it, "
                             f"{last:.1f}, {across:.1f} and {first:.1f} at it, {after:.1f} after")
        if band == "high" and across > max(last, first) + SEAM_CLICK_DB:
            raise SoundError(f"the loop clicks at its seam: its high band is {across:.1f} dB across it, "
                             f"{last:.1f} and {first:.1f} on either side")


def mono_samples(path, *effects):
    raw = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-", *effects], capture_output=True, check=True)
    return array.array("f", raw.stdout)


def level_of(samples):
    return 10 * math.log10(max(sum(x * x for x in samples) / max(len(samples), 1), 1e-12))


def seam_levels(path):
    """For each band, in dB: the level of the 200 ms before the seam (the median of its 20 ms windows), of the
    last 20 ms, of the 20 ms across the seam, of the first 20 ms, and of the 200 ms after."""
    size = round(SEAM_WINDOW_SECONDS * RATE)
    reach = size * SEAM_BESIDE_WINDOWS
    levels = {}
    for band, effects in SEAM_BANDS.items():
        # Two rounds of the loop, filtered as they play, so that no filter starts or stops at the seam.
        whole = mono_samples(path, "repeat", "1", *effects)
        middle = len(whole) // 2
        def beside(start):
            return statistics.median(level_of(whole[at:at + size]) for at in range(start, start + reach, size))
        levels[band] = (beside(middle - size - reach), level_of(whole[middle - size:middle]),
                        level_of(whole[middle - size // 2:middle + size // 2]), level_of(whole[middle:middle + size]),
                        beside(middle + size))
    return levels


def fold_into_loop(source, seconds, work):
    """Lays what sounds after `seconds` over the beginning, so that the end runs into the start."""
    samples = f"{round(seconds * RATE)}s"
    head, tail, loop = work / "head.wav", work / "tail.wav", work / "loop.wav"
    sox(source, head, "trim", "0", samples)
    sox(source, tail, "trim", samples)
    sox("-m", "-v", "1", head, "-v", "1", tail, loop, "trim", "0", samples)
    return loop


@dataclass
class Layer:
    """One chain of sox effects that starts from silence."""

    start: float
    gain: float
    chain: list


@dataclass
class Effect:
    """A recipe: layers that are mixed, finished together and brought to a level."""

    name: str
    level: float
    loop_seconds: float
    layers: list = field(default_factory=list)
    finish: list = field(default_factory=list)
    suffix = ".wav"

    @property
    def loops(self):
        return self.loop_seconds > 0

    def render(self, work, output):
        inputs = []
        for number, layer in enumerate(self.layers):
            path = work / f"{number}.wav"
            sox("-r", RATE, "-c", "1", "-n", *FLOAT, path, *layer.chain, "pad", layer.start)
            inputs += ["-v", 10 ** ((layer.gain + LAYER_HEADROOM_DB) / 20), path]
        mix = work / "mix.wav"
        combine = ["-m"] if len(self.layers) > 1 else []
        ending = [] if self.loop_seconds else TRIM_TAIL
        sox(*combine, *inputs, mix, "pad", "0", "1.5", "highpass", "25", *self.finish, *ending)
        if self.loop_seconds:
            mix = fold_into_loop(mix, self.loop_seconds, work)
        peak, _, loudest = measure(mix)
        sox(mix, "-e", "signed", "-b", "16", output, *gain_to(self.level, loudest, peak))
        if self.loop_seconds:
            check_seam(output)


@dataclass
class Score:
    """An ABC tune. Its own comments give its level and, for a loop, its length in bars."""

    name: str
    text: str
    suffix = ".ogg"

    @property
    def loops(self):
        return "% loop" in self.text

    def header(self, pattern):
        found = re.search(pattern, self.text, re.M)
        if not found:
            raise SoundError(f"no line matches {pattern}")
        return [float(group) for group in found.groups()]

    def loop_seconds(self):
        if "% loop" not in self.text:
            return 0
        (bars,) = self.header(r"^% loop (\d+) bars")
        beats, unit = self.header(r"^M: *(\d+)/(\d+)")
        (tempo,) = self.header(r"^Q: *1/4=(\d+)")
        return bars * beats * 4 / unit * 60 / tempo

    def render(self, work, output):
        (level,) = self.header(r"^% level (-[\d.]+)")
        tune, midi, played, mix = (work / name for name in ("tune.abc", "tune.mid", "played.wav", "mix.wav"))
        tune.write_text(self.text)
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", tune, "-o", midi), re.M)
        if complaints:
            raise SoundError("\n".join(complaints))
        run("fluidsynth", "-niq", "-g", "0.3", "-r", RATE, "-O", "float", "-F", played,
            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6", SOUND_FONT, midi)
        seconds = self.loop_seconds()
        # A gentle compressor tames the drums' peaks.
        sox(played, mix, "highpass", "30", "gain", "-n", "-3",
            "compand", "0.002,0.12", "6:-90,-90,-20,-20,0,-11", "0", "-90", "0.002",
            *([] if seconds else "reverse silence 1 0.01 -50d fade t 0.3 reverse".split()))
        if seconds:
            if not 0 < length_of(mix) - seconds < LONGEST_RING_OUT_SECONDS:
                raise SoundError(f"the loop is {seconds:.1f} s long, but the tune {length_of(mix):.1f} s")
            mix = fold_into_loop(mix, seconds, work)
        peak, mean, _ = measure(mix)
        sox(mix, "-C", "4", output, *gain_to(level, mean, peak))
        if seconds:
            check_seam(output)  # As it plays: after the coding, which could have broken it.


def parse_layers(line, voices):
    """`[@START] [GAINdB] CHAIN`, where the chain may instead be a voice and its arguments."""
    start, gain, chain = re.fullmatch(r"(?:@([\d.]+) +)?(?:([-+]?[\d.]+)dB +)?(.+)", line).groups()
    start, gain, words = float(start or 0), float(gain or 0), chain.split()
    if words[0] == "synth":
        return [Layer(start, gain, words)]
    if words[0] not in voices:
        raise SoundError(f"'{words[0]}' is neither synth nor a voice")
    parameters, lines = voices[words[0]]
    if len(parameters) != len(words) - 1:
        raise SoundError(f"{words[0]} takes: {' '.join(parameters)}")
    arguments = dict(zip(parameters, words[1:]))
    return [
        Layer(start + layer.start, gain + layer.gain, layer.chain)
        for inner in lines
        for layer in parse_layers(inner.format(**arguments), voices)
    ]


def parse_recipes(path, voices):
    """Returns the effects of one file, and adds its voices to `voices`."""
    effects, voice_lines = [], None
    for number, text in enumerate(path.read_text().splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", text).strip()
        try:
            if not line:
                continue
            if heading := re.fullmatch(r"sound (\w+) level (-[\d.]+)(?: loop ([\d.]+))?", line):
                voice_lines = None
                effects.append(Effect(f"{path.stem}/{heading[1]}", float(heading[2]), float(heading[3] or 0)))
            elif line.startswith("voice "):
                _, name, *parameters = line.split()
                voice_lines = []
                voices[name] = (parameters, voice_lines)
            elif voice_lines is not None:
                voice_lines.append(line)
            elif not effects:
                raise SoundError("expected 'sound NAME level DB' or 'voice NAME'")
            elif line.startswith("then "):
                effects[-1].finish += line.split()[1:]
            else:
                effects[-1].layers += parse_layers(line, voices)
        except (SoundError, KeyError) as error:
            raise SoundError(f"{path}:{number}: {error}") from None
    return effects


def read_sounds(source):
    voices = {}
    shared = source / "voices.sox"
    recipes = [shared] + sorted(set(source.glob("*.sox")) - {shared})
    effects = [effect for path in recipes for effect in parse_recipes(path, voices)]
    scores = [Score(f"music/{path.stem}", path.read_text()) for path in sorted(source.glob("music/*.abc"))]
    return scores + effects  # The slow ones first.


def keep_in_cache(path, cached):
    with contextlib.suppress(OSError):  # The cache only saves time.
        CACHE.mkdir(parents=True, exist_ok=True)
        partial = cached.with_suffix(f".{os.getpid()}")
        shutil.copyfile(path, partial)
        partial.replace(cached)


def prune_cache():
    with contextlib.suppress(OSError):
        for path in CACHE.iterdir():
            if time.time() - path.stat().st_mtime > CACHE_SECONDS:
                path.unlink()


def build(sound, output_dir, previous):
    """Brings one sound up to date and returns its entry of the index."""
    digest = hashlib.sha256(Path(__file__).read_bytes() + (SOUND_FONT + repr(sound)).encode()).hexdigest()[:24]
    file = sound.name + sound.suffix
    output, cached = output_dir / file, CACHE / (digest + sound.suffix)
    if previous.get("digest") == digest and output.exists():
        return previous
    output.parent.mkdir(parents=True, exist_ok=True)
    try:
        if cached.exists():
            shutil.copyfile(cached, output)
        else:
            with tempfile.TemporaryDirectory() as work:
                sound.render(Path(work), output)
            keep_in_cache(output, cached)
        return {"file": file, "seconds": length_of(output), "digest": digest}
    except SoundError as error:
        raise SoundError(f"{sound.name}: {error}") from None


def report(index, output_dir, loops):
    print(f"{'sound':28} {'seconds':>8} {'peak':>7} {'mean':>7} {'loudest':>7}")
    for name, entry in index.items():
        path = output_dir / entry["file"]
        levels = " ".join(f"{level:7.1f}" for level in measure(path))
        print(f"{name:28} {entry['seconds']:8.2f} {levels}")
        if name in loops:
            for band, figures in seam_levels(path).items():
                print(f"{'':4}seam, {band:6} band: " + " ".join(f"{level:6.1f}" for level in figures) +
                      "  (200 ms before, last 20 ms, across, first 20 ms, 200 ms after)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--report", action="store_true", help="print every sound's length and levels in dB")
    options = parser.parse_args()

    index_path = options.output / "index.json"
    previous = json.loads(index_path.read_text()) if index_path.exists() else {}
    sounds = read_sounds(options.source)
    with ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        entries = pool.map(lambda sound: build(sound, options.output, previous.get(sound.name, {})), sounds)
        index = dict(zip((sound.name for sound in sounds), entries))
    for name in previous.keys() - index.keys():
        (options.output / previous[name]["file"]).unlink(missing_ok=True)
    index_path.write_text(json.dumps(index, indent=1))
    prune_cache()
    if options.report:
        report(index, options.output, {sound.name for sound in sounds if sound.loops})


if __name__ == "__main__":
    try:
        main()
    except SoundError as failure:
        sys.exit(f"build_sound: {failure}")
