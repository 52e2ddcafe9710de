"""Pictures drawn from text descriptions (".pic" files), one command a line, in drawing order:

    size W H                  the picture's width and height in pixels; the first command
    fill COLOR                every pixel
    rect X Y W H COLOR        a rectangle from the top-left corner X, Y
    circle X Y R COLOR        a disc around X, Y
    ring X Y R WIDTH COLOR    a circle's outline, WIDTH pixels wide, inside the radius R
    text X Y SCALE COLOR WORD...  the words in capitals of a 5x7 pixel font, each font pixel SCALE
                              pixels wide, centred on X and with its top at Y

COLOR is #rrggbb or #rrggbbaa; each shape is laid over what is there. A pixel belongs to a shape when
its centre does. "#" outside a colour starts a comment; blank lines are skipped. "$name" stands for a
value the picture is drawn with, so that one description serves many pictures (a member's face in
the member's colour with its initial)."""

import re

from . import font

COLOR = re.compile(r"^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$")


class PictureError(Exception):
    """A description that cannot be drawn; the message names the file and the line."""


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = bytearray(width * height * 4)

    def blend(self, x, y, color):
        r, g, b, a = color
        i = (y * self.width + x) * 4
        if a == 255:
            self.pixels[i:i + 4] = bytes(color)
            return
        under_alpha = self.pixels[i + 3]
        out_alpha = a + under_alpha * (255 - a) // 255
        if out_alpha == 0:
            self.pixels[i:i + 4] = b"\x00\x00\x00\x00"
            return
        for c, value in enumerate((r, g, b)):
            under = self.pixels[i + c]
            self.pixels[i + c] = (value * a + under * under_alpha * (255 - a) // 255) // out_alpha
        self.pixels[i + 3] = out_alpha

    def paint(self, inside, color, box):
        x0, y0, x1, y1 = box
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                if inside(x + 0.5, y + 0.5):
                    self.blend(x, y, color)


def parse_color(text):
    match = COLOR.match(text)
    if not match:
        raise ValueError("not a colour: %s" % text)
    rgb = bytes.fromhex(match.group(1))
    alpha = int(match.group(2), 16) if match.group(2) else 255
    return (rgb[0], rgb[1], rgb[2], alpha)


def _strip_comment(line):
    words = []
    for word in line.split():
        if word.startswith("#") and not COLOR.match(word):
            break
        words.append(word)
    return words


def _numbers(words, count):
    if len(words) != count:
        raise ValueError("expected %d numbers, got %d" % (count, len(words)))
    return [int(word) for word in words]


def _draw(canvas, command, args):
    if command == "fill":
        color = parse_color(args[0])
        canvas.paint(lambda x, y: True, color, (0, 0, canvas.width, canvas.height))
    elif command == "rect":
        x, y, w, h = _numbers(args[:-1], 4)
        canvas.paint(lambda px, py: True, parse_color(args[-1]), (x, y, x + w, y + h))
    elif command == "circle":
        cx, cy, r = _numbers(args[:-1], 3)
        canvas.paint(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, parse_color(args[-1]),
                     (cx - r, cy - r, cx + r + 1, cy + r + 1))
    elif command == "ring":
        cx, cy, r, width = _numbers(args[:-1], 4)
        inner = max(0, r - width)
        canvas.paint(lambda px, py: inner * inner <= (px - cx) ** 2 + (py - cy) ** 2 <= r * r,
                     parse_color(args[-1]), (cx - r, cy - r, cx + r + 1, cy + r + 1))
    elif command == "text":
        x, y, scale = _numbers(args[:3], 3)
        color = parse_color(args[3])
        for px, py in font.pixels(" ".join(args[4:]), scale):
            canvas.paint(lambda _x, _y: True, color, (x + px, y + py, x + px + scale, y + py + scale))
    else:
        raise ValueError("unknown command: %s" % command)


VALUE = re.compile(r"\$([A-Za-z_]+)")


def _with_values(words, values):
    def value(match):
        if match.group(1) not in values:
            raise ValueError("no value for $%s" % match.group(1))
        return str(values[match.group(1)])
    return [VALUE.sub(value, word) for word in words]


def draw(text, source="<picture>", values=None):
    """The canvas a description draws, its "$name" words replaced from values."""
    canvas = None
    for number, line in enumerate(text.splitlines(), 1):
        words = _strip_comment(line)
        if not words:
            continue
        try:
            words = _with_values(words, values or {})
            if canvas is None:
                if words[0] != "size":
                    raise ValueError("the first command must be size")
                canvas = Canvas(*_numbers(words[1:], 2))
                if canvas.width <= 0 or canvas.height <= 0:
                    raise ValueError("a picture needs a width and a height")
            elif words[0] == "size":
                raise ValueError("size comes once, first")
            else:
                _draw(canvas, words[0], words[1:])
        except (ValueError, IndexError) as error:
            raise PictureError("%s:%d: %s" % (source, number, error)) from None
    if canvas is None:
        raise PictureError("%s: no size command" % source)
    return canvas


def draw_file(path, values=None):
    with open(path, encoding="utf-8") as f:
        return draw(f.read(), path, values)
