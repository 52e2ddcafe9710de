"""The list "v0" of a content folder: one line per file, "name,SHA-256 in hex,size in bytes", each
ended by LF, in the order given."""

import hashlib


def line(name, data):
    return "%s,%s,%d\n" % (name, hashlib.sha256(data).hexdigest(), len(data))


def encode(files):
    """files: [(name, bytes)]."""
    return "".join(line(name, data) for name, data in files).encode("utf-8")


def decode(text):
    """[(name, hash, size)] of a list this module wrote."""
    rows = []
    for entry in text.decode("utf-8").split("\n"):
        if not entry:
            break
        name, digest, size = entry.split(",")[:3]
        rows.append((name, digest, int(size)))
    return rows
