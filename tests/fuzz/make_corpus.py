"""Writes the seed inputs of the response decoder's fuzz target into the given folder.

Each seed is one byte that picks the mode (0: an encrypted body as it comes off the wire, 1: the
plaintext, encrypted by the target) and then the bytes, packed the way the game server packs answers."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server"))

import wire  # noqa: E402

LEAF = {"i8": -5, "u16": 65535, "i64": -(2 ** 40), "u64": 2 ** 63}
PAYLOAD = {
    "flag": True, "count": -70000, "id": 4000000000, "ratio": 0.25, "score": 1e100, "text": "x" * 40,
    "note": None, "kind": "Many", "when": 1546344000, "numbers": [0, 127, 128, -32, -33],
    "table": [["a", "b"], [], ["c" * 300]], "leaf": LEAF, "maybe": None,
    "item": ["Fuzz.CoinItem", {"amount": 3, "leaves": [LEAF, {}]}],
    "items": [["Fuzz.NameItem", {"name": "n", "kind": "Some"}], None, ["Fuzz.CoinItem", {}]],
    "unknown": {"deep": [1, [2, [3, {"k": b"bytes"}]]]},
}
CONTAINERS = [
    {"ctag": "c", "status": 0, "errors": None, "payload": PAYLOAD},
    {"errors": [{"domain": "user", "code": 2101, "field": "", "reason": "r"},
                {"domain": "user", "code": -1, "field": "name", "reason": "long " * 20}],
     "payload": {"kind": "None", "item": None}},
    {"payload": None},
    {},
]


def main(folder):
    os.makedirs(folder, exist_ok=True)
    seeds = [b"\x01" + wire.pack(container) for container in CONTAINERS]
    seeds.append(b"\x00" + wire.encode_response(CONTAINERS[0]))
    seeds.append(b"\x00" + wire.encode_response(CONTAINERS[1]))
    for index, seed in enumerate(seeds):
        with open(os.path.join(folder, "seed-%d" % index), "wb") as f:
            f.write(seed)


if __name__ == "__main__":
    main(sys.argv[1])
