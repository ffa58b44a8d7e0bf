"""The art tool on small fixture atlases in a temporary folder: the index places every sprite inside
the picture without overlaps and with its pivot, the picture shows each sprite where the index says
(ids that two sprites share do not clash), an unchanged atlas is not rendered again (and a removed
one's outputs go), and a faulty
source fails the build with its file named. Also the piece generator on the shipped content: every
piece and icon is drawn, inside its frame, and the shoes stand on the ground.

    python3 -m unittest discover -s tests/art     (the tool folder is found from this file)
"""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL_DIR = os.path.join(ROOT, "tools", "mirova-art")
TOOL = os.path.join(TOOL_DIR, "mirova_art.py")
CONTENT = os.path.join(ROOT, "content")
sys.path.insert(0, TOOL_DIR)

import mirova_art  # noqa: E402


def svg(width, height, body, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>%s</svg>'
            % (width, height, width, height, extra, body))


def gradient_square(width, height, colour):
    # Every such sprite names its gradient "g": only per-sprite prefixes keep the colours apart.
    return svg(width, height, '<defs><linearGradient id="g"><stop offset="0" stop-color="%s"/>'
                              '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
                              '<rect width="%d" height="%d" fill="url(#g)"/>' % (colour, colour, width, height))


def styled_square(width, height, colour):
    return svg(width, height, '<style>.fill{fill:%s}</style><rect class="fill" width="%d" height="%d"/>'
               % (colour, width, height))


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as stream:
        stream.write(text)


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA PNG."""
    with open(path, "rb") as stream:
        data = stream.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert (depth, colour) == (8, 6), "expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return width, height, rows


class ArtToolTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.art = os.path.join(self.temp.name, "Art")
        self.out = os.path.join(self.temp.name, "out")
        icons = os.path.join(self.art, "Icons")
        write(icons, "atlas.json", '{"assetId": 40100, "padding": 3, "maxWidth": 96}')
        write(icons, "red.svg", gradient_square(40, 30, "#FF0000"))
        write(icons, "blue.svg", gradient_square(20, 50, "#0000FF"))
        write(icons, "green.svg", styled_square(30, 30, "#00FF00"))
        write(icons, "yellow.svg", styled_square(60, 10, "#FFFF00").replace(' viewBox="0 0 60 10"',
                                                                             ' viewBox="0 0 60 10" data-pivot="0.5 0"'))
        write(os.path.join(self.art, "Small"), "atlas.json", '{"assetId": 40101}')
        write(os.path.join(self.art, "Small"), "dot.svg", svg(8, 8, '<circle cx="4" cy="4" r="4" fill="#FFFFFF"/>'))
        os.makedirs(os.path.join(self.art, "NotAnAtlas"))

    def tearDown(self):
        self.temp.cleanup()

    def build(self):
        return mirova_art.build(self.art, self.out, log=lambda line: None)

    def index(self, stem):
        with open(os.path.join(self.out, stem + ".asset"), encoding="utf-8") as stream:
            return json.load(stream)

    def test_the_index_places_every_sprite_inside_the_picture_without_overlaps(self):
        self.assertEqual(sorted(self.build()), ["Icons", "Small"])
        index = self.index("Icons#40100")
        self.assertEqual((index["atlas"], index["assetId"], index["image"]), ("Icons", 40100, "Icons#40100.png"))
        self.assertLessEqual(index["width"], 96)
        sprites = index["sprites"]
        self.assertEqual(sorted(sprites), ["blue", "green", "red", "yellow"])
        sizes = {"red": (40, 30), "blue": (20, 50), "green": (30, 30), "yellow": (60, 10)}
        for name, s in sprites.items():
            self.assertEqual((s["w"], s["h"]), sizes[name], name)
            self.assertTrue(0 <= s["x"] and s["x"] + s["w"] <= index["width"], name)
            self.assertTrue(0 <= s["y"] and s["y"] + s["h"] <= index["height"], name)
        for a in sprites:
            for b in sprites:
                if a < b:
                    p, q = sprites[a], sprites[b]
                    apart = (p["x"] + p["w"] + 3 <= q["x"] or q["x"] + q["w"] + 3 <= p["x"] or
                             p["y"] + p["h"] + 3 <= q["y"] or q["y"] + q["h"] + 3 <= p["y"])
                    self.assertTrue(apart, "%s and %s overlap or lack the padding" % (a, b))
        self.assertEqual(sprites["yellow"]["pivot"], [0.5, 0])
        self.assertEqual(sprites["red"]["pivot"], [0.5, 0.5])

    def test_the_picture_shows_each_sprite_where_the_index_says(self):
        self.build()
        index = self.index("Icons#40100")
        width, height, rows = read_png(os.path.join(self.out, index["image"]))
        self.assertEqual((width, height), (index["width"], index["height"]))
        colours = {"red": (255, 0, 0, 255), "blue": (0, 0, 255, 255), "green": (0, 255, 0, 255),
                   "yellow": (255, 255, 0, 255)}
        for name, s in index["sprites"].items():
            self.assertEqual(rows[s["y"] + s["h"] // 2][s["x"] + s["w"] // 2], colours[name], name)
            # Padding stays clear.
            self.assertEqual(rows[s["y"] + s["h"] // 2][s["x"] - 1][3], 0, name)

    def test_an_unchanged_atlas_is_not_rendered_again(self):
        self.build()
        picture = os.path.join(self.out, "Icons#40100.png")
        before = os.stat(picture).st_mtime_ns
        self.assertEqual(self.build(), [])
        self.assertEqual(os.stat(picture).st_mtime_ns, before)
        write(os.path.join(self.art, "Small"), "dot.svg", svg(9, 8, '<circle cx="4" cy="4" r="4" fill="#000000"/>'))
        self.assertEqual(self.build(), ["Small"])
        # A lost picture is made again even when its sources did not change.
        os.remove(picture)
        self.assertEqual(self.build(), ["Icons"])
        # An atlas whose folder is gone loses its outputs; files the tool did not write stay.
        write(self.out, "notes.txt", "kept")
        for name in ("atlas.json", "dot.svg"):
            os.remove(os.path.join(self.art, "Small", name))
        self.assertEqual(self.build(), [])
        self.assertEqual(sorted(os.listdir(self.out)), [".Icons#40100.hash", "Icons#40100.asset", "Icons#40100.png",
                                                        "notes.txt"])

    @unittest.skipUnless(os.environ.get("MIROVA_ART_TRIM"), "MIROVA_ART_TRIM names no trim tool")
    def test_the_trim_tool_notes_each_sprites_visible_part_and_the_next_build_keeps_it(self):
        write(os.path.join(self.art, "Small"), "ring.svg",
              svg(20, 10, '<rect x="5" y="2" width="6" height="3" fill="#FF0000"/>'))
        write(os.path.join(self.art, "Small"), "clear.svg", svg(6, 6, ''))
        self.build()
        subprocess.run([os.environ["MIROVA_ART_TRIM"], self.out], check=True)
        sprites = self.index("Small#40101")["sprites"]
        self.assertEqual(sprites["ring"]["trim"], [5, 2, 6, 3])
        self.assertEqual(sprites["clear"]["trim"], [0, 0, 0, 0])
        self.assertEqual(sprites["dot"]["trim"], [0, 0, 8, 8])
        # The trimmed index still counts as this build's: nothing is rendered again.
        self.assertEqual(self.build(), [])

    def test_a_faulty_source_fails_the_build_naming_its_file(self):
        cases = [
            ("malformed.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect></svg>', "malformed SVG"),
            ("no_size.svg", '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>', "width"),
            ("words.svg", svg(4, 4, "<text>Hi</text>"), "no text"),
            ("outside.svg", svg(4, 4, '<image href="../../secret.png" width="4" height="4"/>'), "another file"),
            ("Bad-Name.svg", svg(4, 4, ""), "letters, digits and underscores"),
            ("pivot.svg", svg(4, 4, "", ' data-pivot="middle"'), "data-pivot"),
        ]
        for file_name, text, reason in cases:
            with self.subTest(file_name):
                folder = os.path.join(self.art, "Icons")
                write(folder, file_name, text)
                run = subprocess.run([sys.executable, TOOL, "build", self.art, self.out], capture_output=True, text=True)
                os.remove(os.path.join(folder, file_name))
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertIn(os.path.join(folder, file_name), run.stderr)
                self.assertIn(reason, run.stderr)
                self.assertEqual(len(run.stderr.strip().splitlines()), 1, run.stderr)


class PieceGeneratorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pieces
        cls.pieces = pieces.Pieces(os.path.join(CONTENT, "Art", "Body"), os.path.join(CONTENT, "DataTables"))
        cls.body = cls.pieces.body_sprites()
        cls.icons = cls.pieces.icon_sprites()

    def test_every_piece_has_a_paper_doll_frame_and_every_row_an_icon(self):
        import pieces
        for name in pieces.FIGURE_SPRITES:
            self.assertIn(name, self.body)
        for row in self.pieces.rows:
            if pieces.SLOT_OF_TYPE.get(row["BodyPartType"]):
                root, width, height, view_box, pivot = mirova_art.parse_svg(self.body[row["ObjectName"]], row["ObjectName"])
                self.assertEqual((width, height, view_box, pivot), (128, 256, "0 0 128 256", (0.5, 0)))
            root, width, height, view_box, pivot = mirova_art.parse_svg(self.icons[row["ImageName"]], row["ImageName"])
            box = [float(v) for v in view_box.split()]
            self.assertEqual((width, height), (96, 96))
            self.assertEqual(box[2], box[3], row["ImageName"])  # square, so the piece keeps its shape

    def test_pieces_stay_in_the_frame_and_shoes_stand_on_the_ground(self):
        import drawing
        import figure
        for name, slot, row in self.pieces.wearable_rows():
            with self.subTest(name):
                c = drawing.Canvas()
                self.pieces.draw_piece(c, name, slot, figure.Skin())
                self.assertFalse(c.box.empty())
                self.assertGreaterEqual(c.box.x0, -0.5)
                self.assertLessEqual(c.box.x1, 128.5)
                self.assertGreaterEqual(c.box.y0, -2.0)
                self.assertLessEqual(c.box.y1, 257.0)
                if slot == "shoes":
                    self.assertGreater(c.box.y1, 255.0)


if __name__ == "__main__":
    unittest.main()
