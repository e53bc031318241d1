#!/usr/bin/env python3
"""Holds the sound build's judge of a loop's seam to what an ear hears: a loop that runs on smoothly passes, while
one that stops short of its end (a gap) or breaks off a wave in mid-swing (a click) is refused."""
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
import build_sound  # noqa: E402

# A chord of three tones, each a whole number of cycles in the loop's two seconds, so that it loops seamlessly;
# then the same with its last 40 ms fallen quiet but not silent, with its last 50 ms silent, and with a quarter
# cycle too many of its lowest tone.
CHORD = "synth 2 sine {low} sine 440 sine 1320 remix - gain -12"
CASES = [
    ("smooth", CHORD.format(low=220), None, None),
    ("dip", CHORD.format(low=220), ["gain", "-24"], "band falls away"),
    ("gap", CHORD.format(low=220), ["gain", "-120"], "falls silent"),
    ("click", CHORD.format(low=220.125), None, "clicks"),
]


def make(path, synth, tail_effects, work):
    """The chord, with `tail_effects` applied to its last 40 ms."""
    def sox(*words):
        subprocess.run(["sox", *map(str, words)], check=True)

    whole = Path(work) / "whole.wav"
    sox("-n", "-r", build_sound.RATE, "-c", "1", "-b", "16", whole, *synth.split())
    if tail_effects is None:
        return whole.replace(path)
    body, tail = Path(work) / "body.wav", Path(work) / "tail.wav"
    sox(whole, body, "trim", "0", "1.96")
    sox(whole, tail, "trim", "1.96", *tail_effects)
    sox(body, tail, path)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for name, synth, tail_effects, complaint in CASES:
            path = Path(work) / f"{name}.wav"
            make(path, synth, tail_effects, work)
            try:
                build_sound.check_seam(path)
                said = None
            except build_sound.SoundError as error:
                said = str(error)
            if (said is None) != (complaint is None) or (complaint and complaint not in said):
                failures.append(f"{name}: expected {complaint or 'no complaint'}, got {said or 'none'}")
    print("\n".join(failures) or f"{len(CASES)} loops judged as an ear would")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
