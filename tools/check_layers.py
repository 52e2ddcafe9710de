#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher wing than its own.

The wings and their order are read from layers.txt at the top of the source tree. Each violation is
printed as "<file>:<line>: includes <header> (<its wing>) from <file's wing>".
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
SHELL = None


class LayerOrder:
    def __init__(self, lines):
        self.levels = []    # (folder, level) with the longest folders first
        self.excluded = []
        for level, line in enumerate(lines):
            for entry in line.split():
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
    args = parser.parse_args()
    found = violations(os.path.abspath(args.root))
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} include(s) against the order in layers.txt', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
