"""Unit tests of the content builder (python3 -m unittest in this folder)."""

import glob
import hashlib
import json
import os
import shutil
import struct
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from contentbuild import atlas, lists, movies, names, package, pictures, png, templates, tree  # noqa: E402

KEY = "Tst0NameKey2024A"


def decode_png(data):
    """(width, height, RGBA rows) of a PNG this encoder wrote, each chunk's CRC checked."""
    assert data[:8] == png.SIGNATURE
    position, chunks = 8, {}
    while position < len(data):
        (length,) = struct.unpack_from(">I", data, position)
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        (crc,) = struct.unpack_from(">I", data, position + 8 + length)
        assert crc == zlib.crc32(kind + body), kind
        chunks[kind] = body
        position += 12 + length
    width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert (depth, color, interlace) == (8, 6, 0)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * 4 + 1
    assert all(raw[y * stride] == 0 for y in range(height))
    return width, height, b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))


def pixel(canvas, x, y):
    i = (y * canvas.width + x) * 4
    return tuple(canvas.pixels[i:i + 4])


class PictureTest(unittest.TestCase):
    def test_shapes_are_laid_over_each_other_in_order(self):
        canvas = pictures.draw("size 20 10  # a comment\nfill #102030\nrect 2 2 4 4 #ff0000\n"
                               "circle 15 5 3 #00ff0080\nring 15 5 5 1 #0000ff\n")
        self.assertEqual(pixel(canvas, 0, 0), (0x10, 0x20, 0x30, 255))
        self.assertEqual(pixel(canvas, 3, 3), (255, 0, 0, 255))
        self.assertEqual(pixel(canvas, 6, 6), (0x10, 0x20, 0x30, 255), "the rectangle ends before x + w")
        self.assertEqual(pixel(canvas, 15, 5)[3], 255)
        self.assertGreater(pixel(canvas, 15, 5)[1], 100, "half-transparent green over the fill")
        self.assertEqual(pixel(canvas, 19, 5), (0, 0, 255, 255))

    def test_a_bad_description_names_its_line(self):
        for text, line in (("fill #fff\n", 1), ("size 4 4\nrect 0 0 2 #fff\n", 2), ("size 4 4\nblur 3\n", 2),
                           ("size 4 4\nfill red\n", 2), ("size 0 4\n", 1), ("size 4 4\n\nsize 2 2\n", 3),
                           ("size 4 4\ntext 2 0 1 #fff ~\n", 2), ("size 4 4\ntext 2 0 0 #fff A\n", 2),
                           ("size 4 4\nfill $colour\n", 2)):
            with self.subTest(text=text):
                with self.assertRaisesRegex(pictures.PictureError, r"^x\.pic:%d: " % line):
                    pictures.draw(text, "x.pic")

    def test_words_are_drawn_centred_in_the_pixel_font_at_their_scale(self):
        canvas = pictures.draw("size 13 16\nfill #000000\ntext 6 1 2 #ffffff I\n")
        lit = {(x, y) for y in range(16) for x in range(13) if pixel(canvas, x, y)[0] == 255}
        # "I": a bar of three font pixels on the top and bottom rows, one down the middle.
        self.assertEqual({(x, y) for x in range(3, 9) for y in (1, 2, 13, 14)}
                         | {(x, y) for x in (5, 6) for y in range(3, 13)}, lit)
        lower = pictures.draw("size 13 16\nfill #000000\ntext 6 1 2 #ffffff i\n")
        self.assertEqual(canvas.pixels, lower.pixels, "a small letter is drawn as its capital")

    def test_values_fill_the_words_they_stand_for(self):
        text = "size 20 9\nfill $back\ntext 10 1 1 $ink $initial\n"
        first = pictures.draw(text, values={"back": "#102030", "ink": "#ffffff", "initial": "S"})
        second = pictures.draw(text, values={"back": "#102030", "ink": "#ffffff", "initial": "O"})
        self.assertEqual(pixel(first, 0, 0), (0x10, 0x20, 0x30, 255))
        self.assertNotEqual(first.pixels, second.pixels, "each initial draws its own picture")
        self.assertEqual(first.pixels, pictures.draw(text, values={"back": "#102030", "ink": "#ffffff",
                                                                   "initial": "S"}).pixels)

    def test_the_png_holds_the_pixels_row_by_row(self):
        canvas = pictures.draw("size 3 2\nfill #000000\nrect 1 0 1 1 #ffffff\nrect 2 1 1 1 #ff000080\n")
        width, height, rows = decode_png(png.encode(canvas.width, canvas.height, bytes(canvas.pixels)))
        self.assertEqual((width, height), (3, 2))
        self.assertEqual(rows, bytes(canvas.pixels))


class AtlasTest(unittest.TestCase):
    def test_sprites_keep_their_order_and_their_pixels(self):
        drawn = [("a", pictures.draw("size 4 3\nfill #ff0000\n")), ("b", pictures.draw("size 2 5\nfill #00ff00\n")),
                 ("c", pictures.draw("size 1020 1\nfill #0000ff\n"))]
        width, height, pixels, sprites = atlas.compose(drawn)
        self.assertEqual([s["name"] for s in sprites], ["a", "b", "c"])
        self.assertEqual([(s["x"], s["y"], s["width"], s["height"]) for s in sprites],
                         [(0, 0, 4, 3), (5, 0, 2, 5), (0, 6, 1020, 1)])
        self.assertEqual((width, height), (1020, 7))
        for sprite, (_, canvas) in zip(sprites, drawn):
            i = (sprite["y"] * width + sprite["x"]) * 4
            self.assertEqual(pixels[i:i + 4], bytes(canvas.pixels[:4]))


class PackageTest(unittest.TestCase):
    def test_entries_read_back_in_order(self):
        entries = [("texture", "t", b"\x89PNG..."), ("atlas", "t", b'{"sprites":[]}'), ("data", "ハ", b"")]
        data = package.write(entries)
        self.assertEqual(data[:8], package.MAGIC)
        self.assertEqual(struct.unpack_from("<HH", data, 8), (1, 3))
        self.assertEqual(package.read(data), entries)

    def test_any_changed_byte_fails_the_checksum(self):
        data = package.write([("data", "blob", bytes(range(200)))])
        for index in (0, 9, 14, len(data) // 2, len(data) - 1):
            with self.subTest(index=index):
                changed = bytearray(data)
                changed[index] ^= 0x01
                with self.assertRaises(package.PackageError):
                    package.read(bytes(changed))
        with self.assertRaises(package.PackageError):
            package.read(data[:-1])

    def test_a_package_can_be_made_of_any_size_from_the_smallest(self):
        smallest = len(package.write([("data", package.FILL_NAME, b"")]))
        for size in (smallest, 50, 100, 4000):
            self.assertEqual(len(package.of_size(size)), size)
            package.read(package.of_size(size))
        with self.assertRaises(package.PackageError):
            package.of_size(smallest - 1)

    def test_entries_that_cannot_be_stored_are_refused(self):
        for entries in ([("sound", "a", b"")], [("data", "", b"")], [("data", "x" * 256, b"")],
                        [("data", "a", b""), ("data", "a", b"1")]):
            with self.subTest(entries=entries[0][:2]):
                with self.assertRaises(package.PackageError):
                    package.write(entries)


class TemplateTest(unittest.TestCase):
    ENTRIES = {("texture", "bg"): True, ("material", "m"): True,
               ("atlas", "faces"): {"sprites": [{"name": "a"}, {"name": "b"}]}}

    def template(self, *components, parent=None, children=()):
        objects = [{"name": "Root", "parent": None, "components": [{"kind": "Transform"}]}]
        objects.append({"name": "Child", "parent": 0 if parent is None else parent, "components": list(components)})
        return {"objects": objects + list(children)}

    def test_components_and_references_of_the_closed_lists_pass(self):
        templates.check_template("ok", self.template(
            {"kind": "Transform", "position": [0, 1, 2]},
            {"kind": "SpriteRenderer", "sprite": {"atlas": "faces", "index": 1}, "material": "m"},
            {"kind": "CircleCollider", "radius": 0.5}), self.ENTRIES)
        templates.check_template("physics", self.template(
            {"kind": "Rigidbody2D", "bodyType": "Static", "mass": 2, "gravityScale": 0},
            {"kind": "BoxCollider", "size": [10, 20], "offset": [0, 5], "isTrigger": True},
            {"kind": "Component", "type": "BlockItem",
             "fields": {"blockSpriteRenderer": "Face", "faceChangeTimeMin": 2, "colorNotHighlightTest1": "#808080",
                        "bombSprite": [{"atlas": "faces", "index": 1}, {"texture": "bg"}]}},
            {"kind": "Component", "type": "BlockManagerWithTap", "fields": {"fanLeftRange": 4}},
            children=[{"name": "Face", "parent": 1}]), self.ENTRIES)
        templates.check_material("m", {"shader": "Sprites/Default", "properties": {"_MainTex": {"texture": "bg"}}},
                                 self.ENTRIES)
        templates.check_template("model", self.template(
            {"kind": "ModelStandIn", "poster": {"atlas": "faces", "index": 1}, "materials": ["m", "m"],
             "sortingOrder": 2}), self.ENTRIES)
        templates.check_material("face", {"shader": "Sprites/Default", "properties": {"_Type": {"int": 0}}},
                                 self.ENTRIES)

    GRAPH = {"layers": [{"states": [{"name": "A", "clip": "A"}]}],
             "clips": [{"name": "A", "sprites": [{"path": "", "keys": [[0, "faces/1"], [0.5, "bg"]]}]}]}
    SKELETON = {"parts": [{"name": "body", "sprite": "faces/0"}], "animations": [{"name": "spin"}]}

    def test_animators_and_emitters_pass_with_sprites_and_sub_emitters_they_can_find(self):
        templates.check_template("motion", self.template(
            {"kind": "StateAnimator", "graph": self.GRAPH, "unscaledTime": True},
            {"kind": "TrackAnimator", "skeleton": self.SKELETON, "animation": "spin", "sortingOrder": 2},
            {"kind": "ParticleEmitter", "material": "m", "main": {"duration": 1},
             "subEmitters": [{"emitter": "Trail", "trigger": "Birth", "count": 2}]},
            {"kind": "Component", "type": "SkillAnimController"},
            {"kind": "Component", "type": "ParticleAlphaController", "fields": {"alpha": 0.5}},
            children=[{"name": "Trail", "parent": 1}]), self.ENTRIES)
        templates.check_template("fonts", self.template(
            {"kind": "Component", "type": "EffectScore",
             "fields": {"scoreText": "Score", "materials": [{"material": "m"}], "pixelsPerUnit": 1}},
            children=[{"name": "Score", "parent": 1}]), self.ENTRIES)

    def test_animators_and_emitters_naming_what_is_not_there_are_refused(self):
        missing_sprite = {"layers": self.GRAPH["layers"],
                          "clips": [{"name": "A", "sprites": [{"path": "", "keys": [[0, "faces/2"]]}]}]}
        cases = [
            self.template({"kind": "StateAnimator"}),
            self.template({"kind": "StateAnimator", "graph": missing_sprite}),
            self.template({"kind": "StateAnimator", "graph": self.GRAPH, "speed": 2}),
            self.template({"kind": "TrackAnimator", "skeleton": {"parts": [{"name": "body", "sprite": "none"}]}}),
            self.template({"kind": "TrackAnimator", "skeleton": self.SKELETON, "animation": "roll"}),
            self.template({"kind": "ParticleEmitter", "subEmitters": [{"emitter": "Trail"}]}),
            self.template({"kind": "ParticleEmitter", "subEmitters": [{"emitter": "Trail", "trigger": "Touch"}]},
                          children=[{"name": "Trail", "parent": 1}]),
            self.template({"kind": "ParticleEmitter", "material": "nothing"}),
            self.template({"kind": "Component", "type": "ParticleAlphaController", "fields": {"alpha": "half"}}),
        ]
        for case in cases:
            with self.subTest(case=json.dumps(case)[-80:]):
                with self.assertRaises(templates.TemplateError):
                    templates.check_template("bad", case, self.ENTRIES)

    def test_whatever_is_outside_them_is_refused(self):
        cases = [
            self.template({"kind": "Animator"}),
            self.template({"kind": "Image", "shader": "x"}),
            self.template({"kind": "Transform", "scale": [1, 1]}),
            self.template({"kind": "Image", "sprite": {"atlas": "faces", "index": 2}}),
            self.template({"kind": "Image", "sprite": {"texture": "nothing"}}),
            self.template({"kind": "Image", "material": "nothing"}),
            self.template({"kind": "Text"}, {"kind": "Text"}),
            self.template({"kind": "Text"}, parent=1),
            self.template({"kind": "BoxCollider", "size": [1, 2, 3]}),
            self.template({"kind": "Rigidbody2D", "bodyType": "Floating"}),
            self.template({"kind": "Component", "type": "Ghost"}),
            self.template({"kind": "Component", "type": "BlockItem", "fields": {"speed": 1}}),
            self.template({"kind": "Component", "type": "BlockItem", "fields": {"faceChangeTimeMin": "3"}}),
            self.template({"kind": "Component", "type": "BlockItem", "fields": {"colorNotHighlightTest1": "grey"}}),
            self.template({"kind": "Component", "type": "BlockItem", "fields": {"blockSpriteRenderer": "Face"}}),
            self.template({"kind": "Component", "type": "BlockItem",
                           "fields": {"bombSprite": [{"atlas": "faces", "index": 5}]}}),
            self.template({"kind": "Component", "type": "BlockItem"}, {"kind": "Component", "type": "BlockItem"}),
            self.template({"kind": "ParticleEmitter", "main": {"startColor": [1, 1, 1, 1]}}),
            self.template({"kind": "Component", "type": "EffectScore", "fields": {"materials": [{"material": "x"}]}}),
            self.template({"kind": "Component", "type": "EffectScore", "fields": {"materials": ["m"]}}),
            self.template({"kind": "Component", "type": "EffectScore", "fields": {"materials": []}}),
            self.template({"kind": "ModelStandIn", "materials": ["m", "hair"]}),
            self.template({"kind": "ModelStandIn", "materials": [{"material": "m"}]}),
            self.template({"kind": "ModelStandIn", "poster": {"texture": "nothing"}}),
            {"objects": []},
        ]
        for case in cases:
            with self.subTest(case=json.dumps(case)[-80:]):
                with self.assertRaises(templates.TemplateError):
                    templates.check_template("bad", case, self.ENTRIES)
        for material in ({"shader": "Toon"}, {"shader": "UI/Default", "properties": {"_MainTex": {"texture": "x"}}},
                         {"shader": "UI/Default", "properties": {"_Type": {"int": 0.5}}},
                         {"shader": "UI/Default", "properties": {"_Type": {"int": True}}}):
            with self.assertRaises(templates.TemplateError):
                templates.check_material("bad", material, self.ENTRIES)


class NamesTest(unittest.TestCase):
    def test_names_are_scrambled_as_the_client_scrambles_them(self):
        self.assertEqual(names.scramble("abcde.dat", KEY), "351117542b4f09043f")
        self.assertEqual(names.scramble("ハ", KEY), "b7f0fb")
        self.assertEqual(names.asset_name("cardbig", "cardbig000000001", KEY),
                         "cardbig/" + names.scramble("cardbig000000001.dat", KEY))


class TreeTest(unittest.TestCase):
    """The repository's own content, built into a temporary folder."""

    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix="brevant-content-test-")
        cls.folders = tree.build(os.path.join(ROOT, "content"), cls.out, KEY, "msgfmt")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out, ignore_errors=True)

    def listed(self, version):
        with open(os.path.join(self.out, "cdn", version, "Android", "v0"), "rb") as f:
            return lists.decode(f.read())

    def test_every_listed_file_is_there_with_its_hash_and_size_and_every_package_reads(self):
        for folder in self.folders:
            with open(os.path.join(folder, "v0"), "rb") as f:
                listed = f.read()
            self.assertTrue(listed.endswith(b"\n"))
            for name, digest, size in lists.decode(listed):
                with open(os.path.join(folder, *name.split("/")), "rb") as f:
                    data = f.read()
                self.assertEqual((hashlib.sha256(data).hexdigest(), len(data)), (digest, size), name)
                if not name.startswith(("localize/", "movie/")):
                    self.assertEqual(len(name.split("/")), 2)
                    for kind, entry, body in package.read(data):
                        if kind == "texture":
                            decode_png(body)
            files = {os.path.relpath(p, folder) for p in glob.glob(os.path.join(folder, "**"), recursive=True)
                     if os.path.isfile(p)}
            self.assertEqual(files, {name for name, _, _ in lists.decode(listed)} | {"v0"})

    def texture(self, directory, plain, texture):
        path = os.path.join(self.out, "cdn", "v1.0.0.0", "Android", *names.asset_name(directory, plain, KEY).split("/"))
        with open(path, "rb") as f:
            return {(kind, name): body for kind, name, body in package.read(f.read())}[("texture", texture)]

    def test_each_member_face_item_icon_and_stage_background_is_a_picture_of_its_own(self):
        for directory, texture, plains in (
                ("puzzlecharafaces", None, ("puzzlecharafaces20001201", "puzzlecharafaces20001202",
                                            "puzzlecharafaces20001203")),
                ("item", None, ("item00000101", "item00000201", "item00000601")),
                ("stagebg", "background", ("stagebg00000001", "stagebg20001001", "stagebg20001002"))):
            with self.subTest(directory=directory):
                pictures_built = {self.texture(directory, plain, texture or plain) for plain in plains}
                self.assertEqual(len(plains), len(pictures_built))

    def test_the_puzzle_board_is_built_in_with_its_pieces_walls_and_tap_masks(self):
        with open(os.path.join(self.out, "streaming", "scenes", "puzzleboard.dat"), "rb") as f:
            entries = {(kind, name): body for kind, name, body in package.read(f.read())}
        for name in ("PuzzleBoard", "Block", "Bomb", "Macaron"):
            self.assertIn(("template", name), entries)
        board = json.loads(entries[("template", "PuzzleBoard")])
        masks = [obj for obj in board["objects"] if obj.get("tag") == "TapMask"]
        self.assertTrue(masks)
        walls = [obj for obj in board["objects"]
                 if any(c.get("bodyType") == "Static" for c in obj.get("components", []))]

        def box(obj):
            components = obj["components"]
            return (next(c for c in components if c["kind"] == "Transform")["position"],
                    next(c for c in components if c["kind"] == "BoxCollider")["size"])

        # The side walls reach above the spawn band, where new pieces appear (y 801 to 900).
        for wall in walls:
            place, size = box(wall)
            if size[1] > size[0]:
                self.assertGreater(place[1] + size[1] / 2, 900)
        # No mask lies over the field where pieces come to rest, between the floor and the spawn band's
        # top: a piece resting under one could never be tapped, and a step of the tutorial, whose goal
        # is an emptied board with no refills, could never be cleared.
        floor_top = min(box(wall)[0][1] + box(wall)[1][1] / 2 for wall in walls if box(wall)[1][0] > box(wall)[1][1])
        for mask in masks:
            (x, y, _), (width, height) = box(mask)
            self.assertTrue(y + height / 2 <= floor_top or y - height / 2 >= 900, mask["name"])
        self.assertEqual(len(json.loads(entries[("atlas", "bombs")])["sprites"]), 4)

    def test_the_macaron_event_has_its_piece_picture(self):
        names_listed = {name for name, _, _ in self.listed("v1.0.0.0")}
        for plain in ("macaron00000101", "macaron00000102"):
            self.assertIn(names.asset_name("macaron", plain, KEY), names_listed)

    def test_the_second_version_changes_one_package_and_drops_another(self):
        first = {name: digest for name, digest, _ in self.listed("v1.0.0.0")}
        second = {name: digest for name, digest, _ in self.listed("v1.0.1.0")}
        welcome = names.asset_name("banner", "welcome", KEY)
        self.assertEqual(set(first) - set(second), {names.asset_name("banner", "opening", KEY)})
        self.assertEqual([n for n in second if second[n] != first[n]], [welcome])

    def test_the_catalogs_are_built_in_and_published(self):
        built_in = os.path.join(self.out, "streaming", "locales", "ja_JP", "LC_MESSAGES", "messages.mo")
        with open(built_in, "rb") as f:
            catalog = f.read()
        self.assertEqual(struct.unpack_from("<I", catalog, 0)[0], 0x950412DE)
        published = "localize/locales/ja_JP/LC_MESSAGES/messages.mo"
        self.assertIn((published, hashlib.sha256(catalog).hexdigest(), len(catalog)), self.listed("v1.0.0.0"))
        self.assertTrue(os.path.isfile(os.path.join(self.out, "streaming", "fonts", "DejaVuSans.ttf")))

    def test_the_sample_movie_is_built_in_and_published_under_its_scrambled_name(self):
        with open(os.path.join(self.out, "streaming", "movie", "sample.usm"), "rb") as f:
            movie = f.read()
        self.assertEqual(movie[:4], b"\x1a\x45\xdf\xa3", "a Matroska file")
        published = "movie/" + names.scramble("sample.usm", KEY)
        for version in ("v1.0.0.0", "v1.0.1.0"):
            self.assertIn((published, hashlib.sha256(movie).hexdigest(), len(movie)), self.listed(version))

    def test_a_movie_frame_shows_the_bands_moved_down_and_the_square_moved_across(self):
        source = {"width": 8, "height": 10, "fps": 2, "seconds": 2, "bands": [[1, 1, 1], [2, 2, 2]],
                  "square": {"size": 2, "color": [9, 9, 9]}}
        first, third = movies.frame(source, 0), movies.frame(source, 2)
        pixel = lambda picture, x, y: picture[(y * 8 + x) * 3]
        self.assertEqual([pixel(first, 7, y) for y in (0, 4, 5, 9)], [1, 1, 2, 2])
        self.assertEqual([pixel(third, 7, y) for y in (0, 1, 2, 6, 7)], [2, 2, 1, 1, 2])
        self.assertEqual([pixel(first, x, 4) for x in (0, 1, 2)], [9, 9, 1])
        self.assertEqual([pixel(third, x, 4) for x in (3, 4, 5, 6)], [1, 9, 9, 1])

    def test_a_second_build_gives_the_same_bytes(self):
        again = tempfile.mkdtemp(prefix="brevant-content-test-")
        try:
            tree.build(os.path.join(ROOT, "content"), again, KEY, "msgfmt")
            for version in ("v1.0.0.0", "v1.0.1.0"):
                with open(os.path.join(again, "cdn", version, "Android", "v0"), "rb") as f:
                    self.assertEqual(lists.decode(f.read()), self.listed(version))
        finally:
            shutil.rmtree(again, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
