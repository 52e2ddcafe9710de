"""The sample movies: frames and a tone made here, encoded by the ffmpeg program into a Matroska file
of MPEG-4 pictures and 16-bit PCM sound, named ".usm" as the client names its movie files.

A movie source (content/movies/*.json) gives the picture size, frame rate, length in seconds, the tone's
pitch, the colours of the bands that scroll down the picture one pixel row a frame, and the square that
moves across it. Encoding is single-threaded with FFmpeg's bit-exact flags and no metadata, so one source
always gives the same bytes."""

import math
import os
import struct
import subprocess
import tempfile

SAMPLE_RATE = 44100


class MovieError(Exception):
    """A movie that cannot be made; the message says why."""


def frame(source, index):
    """RGB bytes of frame `index`, rows from the top."""
    width, height = source["width"], source["height"]
    bands = source["bands"]
    band_height = max(1, height // len(bands))
    rows = []
    for y in range(height):
        colour = bands[((y + height - index % height) // band_height) % len(bands)]
        rows.append(bytes(colour) * width)
    picture = bytearray(b"".join(rows))
    square = source["square"]
    size = square["size"]
    frames = int(source["fps"] * source["seconds"])
    left = (width - size) * index // max(1, frames - 1)
    top = (height - size) // 2
    run = bytes(square["color"]) * size
    for y in range(top, top + size):
        start = (y * width + left) * 3
        picture[start:start + size * 3] = run
    return bytes(picture)


def tone(source, seconds):
    """A stereo 16-bit WAV of the source's pitch at a quarter of full scale."""
    count = int(SAMPLE_RATE * seconds)
    step = 2.0 * math.pi * source["tone_hz"] / SAMPLE_RATE
    samples = bytearray()
    for i in range(count):
        value = int(8191 * math.sin(step * i))
        samples += struct.pack("<hh", value, value)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(samples), b"WAVE", b"fmt ", 16, 1, 2,
                         SAMPLE_RATE, SAMPLE_RATE * 4, 4, 16, b"data", len(samples))
    return header + bytes(samples)


def encode(source, ffmpeg, seconds=None):
    """The movie's file bytes; `seconds` overrides the source's length."""
    length = seconds if seconds is not None else source["seconds"]
    clip = dict(source, seconds=length)
    frames = int(clip["fps"] * length)
    with tempfile.TemporaryDirectory() as work:
        pictures = os.path.join(work, "frames.rgb")
        sound = os.path.join(work, "tone.wav")
        movie = os.path.join(work, "movie.mkv")
        with open(pictures, "wb") as f:
            for index in range(frames):
                f.write(frame(clip, index))
        with open(sound, "wb") as f:
            f.write(tone(clip, length))
        command = [
            ffmpeg, "-nostdin", "-loglevel", "error", "-y", "-threads", "1",
            "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % (clip["width"], clip["height"]),
            "-r", str(clip["fps"]), "-i", pictures, "-i", sound,
            "-map", "0:v", "-map", "1:a", "-c:v", "mpeg4", "-q:v", "3", "-g", str(clip["fps"]), "-bf", "0",
            "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le", "-shortest", "-map_metadata", "-1",
            "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-f", "matroska", movie,
        ]
        try:
            subprocess.run(command, check=True, capture_output=True)
        except FileNotFoundError:
            raise MovieError("the ffmpeg program is missing: install Debian's ffmpeg") from None
        except subprocess.CalledProcessError as error:
            raise MovieError("ffmpeg failed on %s: %s" % (clip["name"], error.stderr.decode(errors="replace")))
        with open(movie, "rb") as f:
            return f.read()
