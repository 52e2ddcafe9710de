"""The asset package format, version 1 (content/PACKAGES.md says the same in prose).

All integers are little-endian.

    header   8 bytes  magic 89 42 50 4B 0D 0A 1A 0A ("\\x89BPK\\r\\n\\x1a\\n")
             u16      format version (1)
             u16      entry count n
    index    n times: u8 kind, u8 name length, the name (UTF-8, 1 to 255 bytes), u32 offset of the
                      entry's bytes from the start of the file, u32 their length
    data     the entries' bytes, in index order, back to back
    trailer  u32      CRC-32 (zip's and PNG's) of every byte before it

An entry is named by its kind and its name; no two entries share both."""

import struct
import zlib

MAGIC = b"\x89BPK\r\n\x1a\n"
VERSION = 1
KINDS = {"texture": 1, "atlas": 2, "template": 3, "material": 4, "data": 5}
KIND_NAMES = {number: name for name, number in KINDS.items()}
HEADER = struct.Struct("<8sHH")
LOCATION = struct.Struct("<II")
TRAILER = struct.Struct("<I")
MAX_NAME = 255
FILL_NAME = "fill"


class PackageError(Exception):
    """Bytes that are not a whole package of this format, or entries that cannot make one."""


def _index_size(entries):
    return sum(2 + len(name.encode("utf-8")) + LOCATION.size for _, name, _ in entries)


def write(entries):
    """The package of entries, a list of (kind name, entry name, bytes) in the order to store them."""
    seen = set()
    for kind, name, _ in entries:
        encoded = name.encode("utf-8")
        if kind not in KINDS:
            raise PackageError("unknown entry kind: %s" % kind)
        if not 1 <= len(encoded) <= MAX_NAME:
            raise PackageError("an entry name must be 1 to %d bytes: %r" % (MAX_NAME, name))
        if (kind, name) in seen:
            raise PackageError("two %s entries are named %s" % (kind, name))
        seen.add((kind, name))
    out = bytearray(HEADER.pack(MAGIC, VERSION, len(entries)))
    offset = HEADER.size + _index_size(entries)
    for kind, name, data in entries:
        encoded = name.encode("utf-8")
        out += bytes([KINDS[kind], len(encoded)]) + encoded + LOCATION.pack(offset, len(data))
        offset += len(data)
    for _, _, data in entries:
        out += data
    out += TRAILER.pack(zlib.crc32(out))
    return bytes(out)


def of_size(size):
    """A package of exactly size bytes: one data entry of filler (the smallest is 29 bytes)."""
    empty = len(write([("data", FILL_NAME, b"")]))
    if size < empty:
        raise PackageError("no package is smaller than %d bytes" % empty)
    # A pattern of 256 bytes, repeated: the same filler for the same size, made quickly at any size.
    pattern = bytes((i * 37 + 11) & 0xFF for i in range(256))
    length = size - empty
    filler = (pattern * (length // len(pattern) + 1))[:length]
    return write([("data", FILL_NAME, filler)])


def read(data):
    """The entries of a package as (kind name, entry name, bytes); PackageError when it is damaged."""
    if len(data) < HEADER.size + TRAILER.size:
        raise PackageError("too short for a package")
    magic, version, count = HEADER.unpack_from(data, 0)
    if magic != MAGIC:
        raise PackageError("not a package")
    (crc,) = TRAILER.unpack_from(data, len(data) - TRAILER.size)
    if zlib.crc32(data[:-TRAILER.size]) != crc:
        raise PackageError("the checksum does not match")
    if version != VERSION:
        raise PackageError("unknown format version %d" % version)
    entries = []
    position = HEADER.size
    end = len(data) - TRAILER.size
    for _ in range(count):
        if position + 2 > end:
            raise PackageError("the index runs past the data")
        kind, length = data[position], data[position + 1]
        name = data[position + 2:position + 2 + length].decode("utf-8")
        position += 2 + length
        offset, size = LOCATION.unpack_from(data, position)
        position += LOCATION.size
        if kind not in KIND_NAMES or offset + size > end:
            raise PackageError("a bad index entry: %s" % name)
        entries.append((KIND_NAMES[kind], name, bytes(data[offset:offset + size])))
    return entries
