"""Atlases: several pictures laid out on one texture, left to right in rows, with the rectangle of each
sprite kept in the order the pictures were given."""

PADDING = 1
MAX_ROW_WIDTH = 1024


class Placed:
    def __init__(self, name, x, y, canvas):
        self.name = name
        self.x = x
        self.y = y
        self.canvas = canvas


def layout(named_canvases):
    """[(sprite name, canvas)] -> (width, height, [Placed]) in the same order."""
    placed = []
    x = y = row_height = width = 0
    for name, canvas in named_canvases:
        if x > 0 and x + canvas.width > MAX_ROW_WIDTH:
            x = 0
            y += row_height + PADDING
            row_height = 0
        placed.append(Placed(name, x, y, canvas))
        x += canvas.width + PADDING
        width = max(width, x - PADDING)
        row_height = max(row_height, canvas.height)
    return width, y + row_height, placed


def compose(named_canvases):
    """(width, height, RGBA pixels, sprite records) of the atlas."""
    width, height, placed = layout(named_canvases)
    pixels = bytearray(width * height * 4)
    for p in placed:
        row = p.canvas.width * 4
        for line in range(p.canvas.height):
            start = ((p.y + line) * width + p.x) * 4
            pixels[start:start + row] = p.canvas.pixels[line * row:(line + 1) * row]
    sprites = [{"name": p.name, "x": p.x, "y": p.y, "width": p.canvas.width, "height": p.canvas.height,
                "pivot": [0.5, 0.5]} for p in placed]
    return width, height, bytes(pixels), sprites
