"""The master data from the content builder's sample tables: the version check lists every table with a
checksum of its rows, and each table's download path answers its rows, both under the sample MASTER
version header. The answers are scripts of api.py, so that a test replaces or queues in front of any of
them (a logical error, a pass-through code, a delay) with "api_answer", and reads what came with
"api_requests".

Commands (see server.py for the protocol):
  {"cmd": "master_serve", "root": "<build>/content/master",
   "checksums": {"AmenityMst": 5}, "extra": [{"tableName": "SceneCardMst", "checksum": 1}],
   "version": "2.0.0.0", "queue": false}
      -> {"tables": ["AmenityMst", ...], "paths": {"AmenityMst": "/api/master/get_amenity_master", ...}}
      Scripts the version check and every download of the folder's tables: the check lists them in name
      order with ids from 1, each with its computed checksum unless "checksums" gives another, then the
      "extra" entries (names no table has, such as one the client does not register), ids following.
      "queue" puts the answers after those a test scripted before.
"""

import hashlib
import os
import re

import wire

CHECK_PATH = "/api/master/check_master_table_version"
SAMPLE_MASTER_VERSION = "2.0.0.0"


def download_path(table_name):
    """The table's download path: snake case of its name, with every "mst" made "master"."""
    snake = re.sub(r"([a-z])([A-Z])", r"\1_\2", table_name).lower()
    return "/api/master/get_" + snake.replace("mst", "master")


def member_name(table_name):
    """The download answer's member of the table: its name without "Mst", between "get" and "Master"."""
    return "get" + re.sub(r"Mst$", "", table_name) + "Master"


def checksum_of(packed):
    """A signed 64-bit checksum of a table's packed rows: it changes whenever a row does."""
    return int.from_bytes(hashlib.sha256(packed).digest()[:8], "big", signed=True)


def read_tables(root):
    """{table name: (rows, checksum)} of every table file in the folder."""
    tables = {}
    for name in sorted(os.listdir(root)):
        if name.endswith(".msgpack"):
            with open(os.path.join(root, name), "rb") as f:
                packed = f.read()
            tables[name[:-len(".msgpack")]] = (wire.unpack(packed), checksum_of(packed))
    return tables


def version_entries(tables, checksums, extra):
    entries = [{"masterTableVersionMstId": index + 1, "tableName": name,
                "checksum": checksums.get(name, tables[name][1])} for index, name in enumerate(tables)]
    for offset, entry in enumerate(extra):
        entries.append(dict(entry, masterTableVersionMstId=len(tables) + offset + 1))
    return entries


def serve(api_answer, command):
    tables = read_tables(command["root"])
    common = {"versions": {"MASTER": command.get("version", SAMPLE_MASTER_VERSION)},
              "queue": bool(command.get("queue"))}
    entries = version_entries(tables, command.get("checksums") or {}, command.get("extra") or [])
    api_answer(dict(common, path=CHECK_PATH, payload={"checkMasterTableVersion": entries}))
    paths = {}
    for name, (rows, _) in tables.items():
        paths[name] = download_path(name)
        api_answer(dict(common, path=paths[name], payload={member_name(name): rows}))
    return {"tables": list(tables), "paths": paths}


def register(router, commands, context):
    api_answer = commands["api_answer"]
    commands["master_serve"] = lambda command: serve(api_answer, command)
