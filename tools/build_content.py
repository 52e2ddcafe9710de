#!/usr/bin/env python3
"""Builds the sample game's content from the readable sources under content/ into a tree per
resource version (see content/README.md). Standard library only, besides gettext's msgfmt, the ffmpeg
program and Debian's python3-msgpack."""

import argparse
import datetime
import os
import sys

from contentbuild import master, names, products, settings, tree


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the content sources (content/)")
    parser.add_argument("--output", required=True, help="where the tree goes (in the build folder)")
    parser.add_argument("--msgfmt", default="msgfmt", help="gettext's msgfmt")
    parser.add_argument("--ffmpeg", default="ffmpeg", help="the ffmpeg program, which encodes the movies")
    parser.add_argument("--reference-date", type=datetime.date.fromisoformat,
                        help="the day the master data's windows lie around (YYYY-MM-DD; today by default)")
    parser.add_argument("--master-size", choices=sorted(master.SIZES), default="sample",
                        help="the master tables' size: large for benchmarks")
    parser.add_argument("--only-dated", action="store_true",
                        help="build alone what lies around the reference date: the master tables, into"
                             " <output>/master, and the payment products, into <output>/server")
    parser.add_argument("--stamp", help="a file touched once everything is built")
    args = parser.parse_args()
    try:
        if args.only_dated:
            build_dated(args)
        else:
            build_tree(args)
    except (tree.ContentError, master.MasterError) as error:
        print("build_content: %s" % error, file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("built\n")
    return 0


def build_dated(args):
    source, out = os.path.abspath(args.source), os.path.abspath(args.output)
    master.build(source, out, args.reference_date or datetime.datetime.now(datetime.timezone.utc).date(),
                 args.master_size)
    tree.build_payment_products(source, out, args.reference_date or products.japan_today())
    print("built %s and %s" % (os.path.join(args.output, "master"), os.path.join(args.output, "server")))


def build_tree(args):
    key = settings.get(names.KEY_SETTING)
    for folder in tree.build(os.path.abspath(args.source), os.path.abspath(args.output), key, args.msgfmt,
                             args.ffmpeg, args.reference_date, args.master_size):
        print("built %s" % folder)


if __name__ == "__main__":
    sys.exit(main())
