"""The puzzle's designer tables, built into the application's streaming folder:

    content/puzzle/PuzzleParameter/<list>.csv -> <out>/streaming/puzzle/PuzzleParameter/<list>.csv
    content/puzzle/BlockParameter.json        -> <out>/streaming/puzzle/BlockParameter.json

A source table may carry "#" comment lines and blank lines; the built table is its header and its rows
alone, one a line, as the client reads them. Every row is checked against its columns' types, so a
table that would fail in the client fails here first, naming the file and the row."""

import json
import os
import re

INT32 = "int32"
UINT64 = "uint64"
FLOAT = "float"
# Each list of the balance table with its columns, in order.
PUZZLE_PARAMETER = {
    "ChainPrams.csv": [("chain", INT32), ("chainScore", UINT64), ("coins", INT32), ("feverBonus", INT32),
                       ("skillBonus", INT32)],
    "BombParams.csv": [("normal", INT32), ("coin", INT32), ("time", INT32), ("score", INT32)],
    "BombEfxParams.csv": [("time", FLOAT), ("coin", INT32), ("score", FLOAT)],
    "ChainLevelParams.csv": [("level", INT32), ("chain", INT32), ("scoreSize", INT32), ("chainSize", INT32)],
}
CHAIN_LEVELS = 6
BLOCK_PARAMETER_COLOURS = ("chainLv1", "chainLv2", "chainLv3", "chainLv4", "chainLv5", "afterDeleteColor")
BLOCK_PARAMETER_NUMBERS = ("brightTime", "autoDeleteLiveTime")
COLOUR = re.compile(r"^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$")
INTEGER = re.compile(r"^-?[0-9]+$")
NUMBER = re.compile(r"^-?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][-+]?[0-9]+)?$")


class TableError(Exception):
    """A table that does not follow its columns; the message names the file and the row."""


def _check_field(where, text, kind):
    if kind == FLOAT:
        if not NUMBER.match(text):
            raise TableError("%s: %r is not a number" % (where, text))
        return
    if not INTEGER.match(text):
        raise TableError("%s: %r is not an integer" % (where, text))
    value = int(text)
    low, high = (0, 2 ** 64 - 1) if kind == UINT64 else (-2 ** 31, 2 ** 31 - 1)
    if not low <= value <= high:
        raise TableError("%s: %s is out of range" % (where, text))


def read_table(path, name, columns):
    """[header, row, ...] of a source table, each row checked; raises TableError."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    header = ",".join(column for column, _ in columns)
    if not lines or lines[0] != header:
        raise TableError("%s: the header is not %s" % (name, header))
    for index, line in enumerate(lines[1:]):
        fields = line.split(",")
        where = "%s row %d" % (name, index)
        if len(fields) != len(columns):
            raise TableError("%s: %d fields, not %d" % (where, len(fields), len(columns)))
        for text, (_, kind) in zip(fields, columns):
            _check_field(where, text, kind)
    return lines


def _check_chain_levels(name, lines):
    chains = [int(line.split(",")[1]) for line in lines[1:]]
    if len(chains) < CHAIN_LEVELS or chains != sorted(set(chains)):
        raise TableError("%s: wants at least %d rows of increasing chain" % (name, CHAIN_LEVELS))


def check_block_parameter(name, values):
    if not isinstance(values, dict):
        raise TableError("%s: not a JSON object" % name)
    known = set(BLOCK_PARAMETER_COLOURS) | set(BLOCK_PARAMETER_NUMBERS) | {"brightCurve"}
    for key in sorted(set(values) - known):
        raise TableError("%s field %s: not a field of the block parameters" % (name, key))
    for key in BLOCK_PARAMETER_COLOURS:
        if key in values and not (isinstance(values[key], str) and COLOUR.match(values[key])):
            raise TableError("%s field %s: not a colour \"#rrggbb\" or \"#rrggbbaa\"" % (name, key))
    for key in BLOCK_PARAMETER_NUMBERS:
        if key in values and (isinstance(values[key], bool) or not isinstance(values[key], (int, float))):
            raise TableError("%s field %s: not a number" % (name, key))
    curve = values.get("brightCurve", {"keys": []})
    if not isinstance(curve, dict) or not isinstance(curve.get("keys"), list):
        raise TableError("%s field brightCurve: wants {\"keys\": [[time, value], ...]}" % name)


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def build(source_root, out):
    """Checks the puzzle's tables under source_root/puzzle and writes them into out/streaming/puzzle."""
    source = os.path.join(source_root, "puzzle")
    target = os.path.join(out, "streaming", "puzzle")
    for file_name, columns in PUZZLE_PARAMETER.items():
        name = "PuzzleParameter/" + file_name
        lines = read_table(os.path.join(source, "PuzzleParameter", file_name), name, columns)
        if file_name == "ChainLevelParams.csv":
            _check_chain_levels(name, lines)
        _write(os.path.join(target, "PuzzleParameter", file_name), "\n".join(lines) + "\n")
    with open(os.path.join(source, "BlockParameter.json"), encoding="utf-8") as f:
        values = json.load(f)
    check_block_parameter("BlockParameter.json", values)
    _write(os.path.join(target, "BlockParameter.json"), json.dumps(values, separators=(",", ":")))
