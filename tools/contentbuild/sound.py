"""The sound configuration and banks of the sample game, from the readable sources under
content/sound/ (see content/README.md):

    <out>/streaming/Viz/Acf/Brevant.acf                 the configuration, built into the application
    <out>/streaming/Viz/Acb/<bank>                      the built-in banks
    <out>/cdn/v<version>/Sound/<bank>                   the downloadable banks of every version
    <out>/cdn/v<version>/Sound/v0                       their list: "name,SHA-256,size" lines

A bank file is "CUEB", the version (1) and the length of a JSON index as little-endian 32-bit numbers,
the index, then the clips (16-bit mono PCM WAV files), which the index places by offset and size from
the end of the index. Tones and voices are synthesized here, so the sources stay readable.
"""

import glob
import json
import math
import os
import struct

from . import lists

MAGIC = b"CUEB"
VERSION = 1
RATE = 11025
CONFIG_NAME = "Brevant.acf"
CATEGORIES = ("BGM", "SE", "CV")


class SoundError(Exception):
    """A sound source that cannot be built; the message names it."""


def wav(samples):
    """A 16-bit mono PCM WAV file of samples in [-1, 1]."""
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(data))
    return header + data


def _envelope(i, count, fade):
    edge = max(1, int(fade * RATE))
    return min(1.0, i / edge, (count - i) / edge)


def tone(recipe):
    """{"hz": 440, "seconds": 0.2, "wave": "sine" | "square", "volume": 0.5}: a tone with short fades."""
    hz, seconds = float(recipe["hz"]), float(recipe["seconds"])
    volume = float(recipe.get("volume", 0.5))
    square = recipe.get("wave", "sine") == "square"
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        phase = math.sin(2 * math.pi * hz * i / RATE)
        value = (1.0 if phase >= 0 else -1.0) * 0.5 if square else phase
        out.append(value * volume * _envelope(i, count, 0.01))
    return out


# The first two formants of each vowel, in Hz.
FORMANTS = {"a": (800, 1200), "i": (300, 2300), "u": (350, 1300), "e": (500, 1900), "o": (450, 800)}


def voice(recipe):
    """{"pitch": 220, "vowels": "aiu", "seconds": 0.6}: a buzz at the pitch whose harmonics are weighted
    towards each vowel's formants in turn, a syllable a vowel."""
    pitch, seconds, vowels = float(recipe["pitch"]), float(recipe["seconds"]), recipe["vowels"]
    if not vowels or any(v not in FORMANTS for v in vowels):
        raise SoundError("a voice's vowels are among %s: %r" % ("".join(sorted(FORMANTS)), vowels))
    count = int(seconds * RATE)
    per_vowel = max(1, count // len(vowels))
    harmonics = [k for k in range(1, 30) if k * pitch < RATE / 2]
    out = []
    for i in range(count):
        f1, f2 = FORMANTS[vowels[min(i // per_vowel, len(vowels) - 1)]]
        value = 0.0
        for k in harmonics:
            f = k * pitch
            weight = math.exp(-((f - f1) / 150.0) ** 2) + 0.5 * math.exp(-((f - f2) / 200.0) ** 2)
            value += weight * math.sin(2 * math.pi * f * i / RATE)
        syllable = i % per_vowel
        out.append(0.3 * value * _envelope(syllable, per_vowel, 0.02))
    return out


def clip(recipe, where):
    if "tone" in recipe:
        return wav(tone(recipe["tone"]))
    if "voice" in recipe:
        return wav(voice(recipe["voice"]))
    raise SoundError("%s: a track is a tone or a voice" % where)


def bank_bytes(recipe, config):
    """The bank file of one source: {"name", "cues": [{"name", "category", "loop", "tracks"}]}."""
    clips, cues = [], []
    selectors = {s["name"]: s["labels"] for s in config["selectors"]}
    categories = {c["name"] for c in config["categories"]}
    for cue in recipe["cues"]:
        where = "%s/%s" % (recipe["name"], cue["name"])
        if cue["category"] not in categories:
            raise SoundError("%s: no category %s in the configuration" % (where, cue["category"]))
        tracks = []
        for track in cue["tracks"]:
            entry = {"clip": len(clips)}
            if "selector" in track:
                if track.get("label") not in selectors.get(track["selector"], ()):
                    raise SoundError("%s: no label %s of selector %s" % (where, track.get("label"),
                                                                         track["selector"]))
                entry["selector"], entry["label"] = track["selector"], track["label"]
            clips.append(clip(track, where))
            tracks.append(entry)
        cues.append({"name": cue["name"], "category": cue["category"], "loop": bool(cue.get("loop", False)),
                     "tracks": tracks})
    placed, offset = [], 0
    for data in clips:
        placed.append({"offset": offset, "size": len(data)})
        offset += len(data)
    index = json.dumps({"cues": cues, "clips": placed}, separators=(",", ":")).encode("utf-8")
    return MAGIC + struct.pack("<II", VERSION, len(index)) + index + b"".join(clips)


def check_config(config):
    names = [c["name"] for c in config["categories"]]
    if sorted(names) != sorted(CATEGORIES):
        raise SoundError("the configuration's categories are %s" % ", ".join(CATEGORIES))
    for selector in config["selectors"]:
        if not selector["labels"]:
            raise SoundError("selector %s has no labels" % selector["name"])


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def build(source, out, versions):
    """Builds the configuration, the built-in banks and every version's downloadable banks and list."""
    with open(os.path.join(source, "config.json"), encoding="utf-8") as f:
        config = json.load(f)
    check_config(config)
    document = dict(config, format="cue-config", version=1)
    _write(os.path.join(out, "streaming", "Viz", "Acf", CONFIG_NAME),
           json.dumps(document, indent=1).encode("utf-8"))
    downloadable = []
    for path in sorted(glob.glob(os.path.join(source, "banks", "*.json"))):
        with open(path, encoding="utf-8") as f:
            recipe = json.load(f)
        data = bank_bytes(recipe, config)
        if recipe.get("built_in"):
            _write(os.path.join(out, "streaming", "Viz", "Acb", recipe["name"]), data)
        else:
            downloadable.append((recipe["name"], data))
    for version in versions:
        folder = os.path.join(out, "cdn", "v" + version, "Sound")
        for name, data in downloadable:
            _write(os.path.join(folder, *name.split("/")), data)
        _write(os.path.join(folder, "v0"), lists.encode(downloadable))
