#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher wing than its own, or lies on no line.

The wings and their order are read from layers.txt at the top of the source tree; every source file of
the tree belongs to the wing of the longest folder (or file) that names it. Each violation is printed as
"<file>:<line>: includes <header> (<its wing>) from <file's wing>", or "<file>: on no line of layers.txt".

An entry may name a path segment by a pattern ("scenes/*/shared" is the shared/ folder of every folder
of scenes/). An entry whose last segment is "*" ("scenes/*") makes each folder it matches a room of its
own: a file of one room includes no file of another room of that entry, though both lie on one line;
the rooms reach each other only through what lower lines hold. Such an include is printed as
"<file>:<line>: includes <header> (room <its room>) from room <file's room>".

A line of layers.txt may start with the name of the library its wings build into ("data: storage ..."),
which adjacent lines share; a file on no line builds into the library of the top line until it is given
one. With --sources the checker prints, for the build, each source file under the tree and the library it
belongs to, so that the libraries and the include order are one reading of one file.
"""
import argparse
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
COMPILED_SUFFIXES = ('.cpp', '.cc')
NO_LINE = None


class LayerOrder:
    def __init__(self, lines):
        self.levels = []    # (folder, level) with the longest folders first
        self.libraries = []  # the library of each level, None where no line so far names one
        for level, line in enumerate(lines):
            entries = line.split()
            # A line that names no library builds into the library of the line above it.
            library = self.libraries[-1] if self.libraries else None
            if entries and entries[0].endswith(':'):
                library = entries.pop(0)[:-1]
            if library is not None and library in self.libraries and self.libraries[-1] != library:
                raise ValueError(f'library {library} names lines that are not adjacent')
            self.libraries.append(library)
            for entry in entries:
                self.levels.append((entry.strip('/'), level))
        self.levels.sort(key=lambda item: -len(item[0]))

    @staticmethod
    def read(path):
        with open(path, encoding='utf-8') as f:
            lines = [line.split('#', 1)[0].strip() for line in f]
        return LayerOrder([line for line in lines if line])

    def level_of(self, rel):
        """The level of a path relative to the source root, or NO_LINE."""
        entry = self.entry_of(rel)
        return NO_LINE if entry is None else entry[1]

    def entry_of(self, rel):
        """The (entry, level) of the longest entry that names the path, or None."""
        for folder, level in self.levels:
            if under(rel, folder):
                return folder, level
        return None

    def room_of(self, rel):
        """The room a path lies in ("scenes/home" under the entry "scenes/*"), or None outside rooms."""
        entry = self.entry_of(rel)
        if entry is None or not entry[0].endswith('/*'):
            return None
        return '/'.join(rel.split('/')[:entry[0].count('/') + 1])

    def library_of(self, rel):
        """The library a source file builds into: its line's, or the top line's for a file on no line."""
        level = self.level_of(rel)
        return self.libraries[-1 if level is NO_LINE else level]

    def wing_name(self, rel):
        entry = self.entry_of(rel)
        return 'no line' if entry is None else entry[0]


def under(rel, folder):
    """Whether the path is the entry's file or lies under its folder; a segment of the entry may be a pattern."""
    pattern = folder.split('/')
    parts = rel.split('/')
    return len(parts) >= len(pattern) and all(
        fnmatch.fnmatchcase(part, segment) for part, segment in zip(parts, pattern))


def resolve(root, including_dir, header):
    for base in (including_dir, root):
        candidate = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, root).replace(os.sep, '/')
    return None  # a system or third-party header


def sources(root):
    """(library, path relative to the root) of every compiled source under the root, by path."""
    order = LayerOrder.read(os.path.join(root, 'layers.txt'))
    found = []
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(COMPILED_SUFFIXES):
                rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
                found.append((order.library_of(rel), rel))
    return sorted(found, key=lambda item: item[1])


def violations(root):
    order = LayerOrder.read(os.path.join(root, 'layers.txt'))
    found = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            level = order.level_of(rel)
            if level is NO_LINE:
                found.append(f'{rel}: on no line of layers.txt')
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, text in enumerate(f, 1):
                    match = INCLUDE.match(text)
                    if not match:
                        continue
                    target = resolve(root, folder, match.group(1))
                    if target is None:
                        continue
                    target_level = order.level_of(target)
                    if target_level is NO_LINE or target_level > level:
                        found.append(f'{rel}:{number}: includes {match.group(1)} ({order.wing_name(target)}) '
                                     f'from {order.wing_name(rel)}')
                    elif crosses_rooms(order, rel, target):
                        found.append(f'{rel}:{number}: includes {match.group(1)} (room {order.room_of(target)}) '
                                     f'from room {order.room_of(rel)}')
    return sorted(found)


def crosses_rooms(order, rel, target):
    """Whether the include reaches from one room into another room of the same entry."""
    room, target_room = order.room_of(rel), order.room_of(target)
    return (room is not None and target_room is not None and room != target_room
            and order.wing_name(rel) == order.wing_name(target))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root', nargs='?', default=os.path.join(os.path.dirname(__file__), '..', 'src'),
                        help='the source tree, holding layers.txt (default: src/)')
    parser.add_argument('--sources', action='store_true',
                        help='print "<library> <file>" for every compiled source instead of checking')
    args = parser.parse_args()
    if args.sources:
        for library, rel in sources(os.path.abspath(args.root)):
            print(library, rel)
        return 0
    found = violations(os.path.abspath(args.root))
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} include(s) against the order in layers.txt', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
