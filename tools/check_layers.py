#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher wing than its own.

The wings and their order are read from layers.txt at the top of the source tree. Each violation is
printed as "<file>:<line>: includes <header> (<its wing>) from <file's wing>".

A line of layers.txt may start with the name of the library its wings build into ("data: storage ..."),
which adjacent lines share; the wings of no line build into the shell's library. With --sources the
checker prints, for the build, each source file under the tree and the library it belongs to, so that
the libraries and the include order are one reading of one file.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
COMPILED_SUFFIXES = ('.cpp', '.cc')
SHELL = None
SHELL_LIBRARY = 'shell'


class LayerOrder:
    def __init__(self, lines):
        self.levels = []    # (folder, level) with the longest folders first
        self.excluded = []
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
                if entry.startswith('!'):
                    self.excluded.append(entry[1:].strip('/'))
                else:
                    self.levels.append((entry.strip('/'), level))
        self.levels.sort(key=lambda item: -len(item[0]))

    @staticmethod
    def read(path):
        with open(path, encoding='utf-8') as f:
            lines = [line.split('#', 1)[0].strip() for line in f]
        return LayerOrder([line for line in lines if line])

    def level_of(self, rel):
        """The level of a path relative to the source root, or SHELL."""
        if any(under(rel, folder) for folder in self.excluded):
            return SHELL
        for folder, level in self.levels:
            if under(rel, folder):
                return level
        return SHELL

    def library_of(self, rel):
        """The library a source file builds into: its line's, or the shell's."""
        level = self.level_of(rel)
        if level is SHELL or self.libraries[level] is None:
            return SHELL_LIBRARY
        return self.libraries[level]

    def wing_name(self, rel):
        level = self.level_of(rel)
        if level is SHELL:
            return 'the shell'
        return next(folder for folder, lv in self.levels if lv == level and under(rel, folder))


def under(rel, folder):
    return rel == folder or rel.startswith(folder + '/')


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
            if level is SHELL:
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
                    if target_level is SHELL or target_level > level:
                        found.append(f'{rel}:{number}: includes {match.group(1)} ({order.wing_name(target)}) '
                                     f'from {order.wing_name(rel)}')
    return sorted(found)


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
