"""The master tables of the sample game: the compact description in content/master/game.json becomes
the rows of each table that content/master/tables.json lists, checked against the data's own rules and
written one file per table as the master download carries it: a MessagePack array of maps keyed by the
column names, in key order, text with the first format's raw headers (the client's writer never makes
0xd9).

    <out>/master/<table>.msgpack

Times lie around a reference date (its UTC midnight) so that windows are open, over or to come whenever
the build runs; the same sources, date and size give byte-identical files. The large size gives the
tables a download and query benchmark needs: 20,000 stage missions and a card table past 10,000 rows."""

import json
import os

import msgpack

from . import mastercards, masterevents, masteritems, mastermembers, masterstages
from .masterbase import Clock, MasterError

__all__ = ["MasterError", "SIZES", "build", "build_rows", "load"]

ROWS = {**mastermembers.ROWS, **mastercards.ROWS, **masterstages.ROWS, **masterevents.ROWS, **masteritems.ROWS}
# What each size changes in the description: the large one gives every stage 200 areas of 20 missions.
SIZES = {"sample": {}, "large": {"missionAreasEach": 200, "cardRowsAtLeast": 10000}}


# The numbers each column type holds as the client's row classes read them; a date is seconds from 1970
# that the client converts to signed 32 bits.
RANGES = {"i16": (-2 ** 15, 2 ** 15 - 1), "i32": (-2 ** 31, 2 ** 31 - 1), "serial": (-2 ** 31, 2 ** 31 - 1),
          "i64": (-2 ** 63, 2 ** 63 - 1), "u32": (0, 2 ** 32 - 1), "date": (0, 2 ** 31 - 1)}


def _columns(layout):
    return [word.split(":")[0] for word in layout.split()]


def _types(layout):
    return dict(word.split(":") for word in layout.split())


def _check_numbers(table, schema, key, row):
    for column, kind in _types(schema["columns"]).items():
        if kind in RANGES:
            low, high = RANGES[kind]
            if not isinstance(row[column], int) or not low <= row[column] <= high:
                raise MasterError("%s: row %s, column %s: %r is no %s" % (table, key, column, row[column], kind))


def _check_unique(table, key, rows):
    """The local store keeps one row per key and refuses the whole table otherwise."""
    seen = set()
    for row in rows:
        if row[key] in seen:
            raise MasterError("%s: row %s, column %s: a repeated key" % (table, row[key], key))
        seen.add(row[key])


def _check_row(table, schema, row, known):
    key = row[schema["key"]]
    if sorted(row) != sorted(_columns(schema["columns"])):
        raise MasterError("%s: row %s has the columns %s, not those of the table" % (table, key, sorted(row)))
    _check_numbers(table, schema, key, row)
    for column in schema.get("json", []):
        try:
            if row[column]:
                json.loads(row[column])
        except ValueError as error:
            raise MasterError("%s: row %s, column %s: not JSON (%s)" % (table, key, column, error)) from None
    for column, target in schema.get("refs", {}).items():
        if not (target.endswith("?") and row[column] == 0) and row[column] not in known[target.rstrip("?")]:
            raise MasterError("%s: row %s, column %s: %s names no %s row"
                              % (table, key, column, row[column], target.rstrip("?").split(".")[0]))


def _referenced(schemas, tables):
    """{"Table" or "Table.column": the values a reference to it may take}."""
    known = {table: {row[schemas[table]["key"]] for row in rows} for table, rows in tables.items()}
    for schema in schemas.values():
        for target in schema.get("refs", {}).values():
            if "." in target:
                table, column = target.rstrip("?").split(".")
                known[target.rstrip("?")] = {row[column] for row in tables[table]}
    return known


def build_rows(game, schemas, reference, size="sample"):
    """{table: rows in key order}, every row checked; raises MasterError."""
    game = dict(game, **SIZES[size])
    clock = Clock(reference)
    tables = {}
    for table, schema in schemas.items():
        if table not in ROWS:
            raise MasterError("%s: no rule derives its rows" % table)
        rows = ROWS[table](game, clock)
        _check_unique(table, schema["key"], rows)
        tables[table] = sorted(rows, key=lambda row: row[schema["key"]])
    known = _referenced(schemas, tables)
    for table, rows in tables.items():
        for row in rows:
            _check_row(table, schemas[table], row, known)
    return tables


def encode(schema, rows):
    columns = _columns(schema["columns"])
    return msgpack.packb([{column: row[column] for column in columns} for row in rows], use_bin_type=False)


def load(source_root):
    """(the game's description, the tables' schemas) of the sources."""
    with open(os.path.join(source_root, "master", "game.json"), encoding="utf-8") as f:
        game = json.load(f)
    with open(os.path.join(source_root, "master", "tables.json"), encoding="utf-8") as f:
        schemas = json.load(f)["tables"]
    return game, schemas


def build(source_root, out, reference, size="sample"):
    """Writes every table under <out>/master; returns {table: row count}."""
    game, schemas = load(source_root)
    tables = build_rows(game, schemas, reference, size)
    folder = os.path.join(out, "master")
    os.makedirs(folder, exist_ok=True)
    for table, rows in tables.items():
        with open(os.path.join(folder, table + ".msgpack"), "wb") as f:
            f.write(encode(schemas[table], rows))
    return {table: len(rows) for table, rows in tables.items()}
