#!/usr/bin/env python3
"""Makes one movie from a movie source of content/movies/, at the source's length or another, the way
the content build makes the sample movies (tools/contentbuild/movies.py)."""

import argparse
import json
import sys

from contentbuild import movies


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="a movie source (content/movies/*.json)")
    parser.add_argument("--seconds", type=float, help="the length, in place of the source's")
    parser.add_argument("--output", required=True, help="the movie file to write")
    parser.add_argument("--ffmpeg", default="ffmpeg", help="the ffmpeg program")
    args = parser.parse_args()
    with open(args.source, encoding="utf-8") as f:
        source = json.load(f)
    try:
        data = movies.encode(source, args.ffmpeg, args.seconds)
    except movies.MovieError as error:
        print("make_movie: %s" % error, file=sys.stderr)
        return 1
    with open(args.output, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
