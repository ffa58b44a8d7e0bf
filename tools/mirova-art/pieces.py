"""The wearable pieces' sprites, generated from content/Art/Body/pieces.json, the body-part table and
the theme palettes of the character base (the 3D material of a piece and its sprite share a colour).

For the body atlas (paper-doll frames, 128 x 256, pivot at the feet):
    figure_body_1, figure_body_2   the body variants Gbody1 (flat feet) and Gbody2 (on tiptoe, for heels)
    figure_head                    the default head Ghead1, with its face
    figure_eyes, figure_eyebrows   drawn light, tinted by the eye and eyebrow materials
    figure_eyebrows_<style>        one per brow style, named by the eyebrow materials' textures
    figure_hair_base               the model's own short hair, worn under any hair piece
    <ObjectName>                   one per wearable piece (hair, tops, trousers, shoes, hats,
                                   decorations, bodies), e.g. top_beach_1
For the icon atlas (96 x 96, the piece's own drawing cropped to its bounds and centred):
    <ImageName>                    one per body-part row, e.g. icon_top_beach_1, icon_eye_3
    <IconName>                     for each eyebrow, hair and eye item (item table), the icon of its
                                   first body-part row again, under the name the shop asks for

As a program: pieces.py preview ART_BODY_DIR TABLES_DIR OUT.svg draws every theme's outfits dressed
on the figure, and every icon, on one sheet (for looking at the art); pieces.py unlock ART_BODY_DIR
TABLES_DIR OUT_DIR [RSVG_CONVERT] writes the unlock sequence's outfit pictures (unlock_pictures)."""

import json
import os
import re
import sys

import figure as F
import wear
from drawing import Canvas, f, shade, tint

SLOT_OF_TYPE = {0: "hair", 2: "top", 3: "pants", 4: "shoes", 5: "hat", 6: "deco", 8: "body"}
LAYER = {"body": 0, "eyes": 1, "eyebrows": 2, "pants": 3, "shoes": 4, "top": 5, "hair": 6, "hat": 7, "deco": 8}
DEFAULT_FAMILY = {"hair": "hair", "top": "top", "pants": "pants", "shoes": "shoes", "hat": "hat", "deco": "deco",
                  "body": "body"}
FIGURE_SPRITES = ("figure_body_1", "figure_body_2", "figure_head", "figure_eyes", "figure_eyebrows", "figure_hair_base")
# The model's own short hair under any hair piece, unless pieces.json's "baseHair" draws another.
BASE_HAIR = {"family": "hair", "length": "ear", "fringe": "back", "volume": 0.0, "color": "#6B4A35"}
HEX = re.compile(r"^#?[0-9A-Fa-f]{6}$")


def fail(message):
    # The art tool turns this into its one-line error.
    import mirova_art
    raise mirova_art.ArtError(message)


def warn(message):
    print("mirova-art: warning: %s" % message, file=sys.stderr)


# ---------------------------------------------------------------------------------------------
# Inputs


def read_json(path, what):
    try:
        with open(path, encoding="utf-8") as stream:
            return json.load(stream)
    except (OSError, ValueError) as error:
        fail("%s: cannot read the %s (%s)" % (path, what, error))


def read_rows(path, what, integers, missing_ok=False):
    """The rows of a text table as dicts by column name, the `integers` columns as ints."""
    try:
        with open(path, encoding="utf-8") as stream:
            lines = stream.read().splitlines()
    except OSError as error:
        if missing_ok and isinstance(error, FileNotFoundError):
            return []
        fail("%s: cannot read the %s (%s)" % (path, what, error))
    columns = None
    rows = []
    for number, line in enumerate(lines, 1):
        if line.startswith("#|") and columns is None:
            columns = [c.strip() for c in line[2:].split("|")]
            continue
        if not line.startswith("|"):
            continue
        if columns is None:
            fail("%s:%d: a row before the column names" % (path, number))
        cells = [c.strip() for c in line[1:].split("|")]
        row = dict(zip(columns, cells))
        try:
            for column in integers:
                row[column] = int(row[column])
        except (KeyError, ValueError):
            fail("%s:%d: %s must be integers" % (path, number, " and ".join(integers)))
        rows.append(row)
    return rows


def read_body_parts(path):
    """The rows of the body-part table as dicts by column name."""
    rows = read_rows(path, "body-part table", ("Id", "BodyPartType"))
    for row in rows:
        row["SelectBody2"] = row.get("SelectBody2", "").lower() == "true"
    return rows


# Item types whose shop tile shows an atlas icon: eyebrows, hair, eyes.
ITEM_TYPES_WITH_PIECE_ICON = (5, 6, 7)


def read_items(path):
    """The item table's rows as dicts by column name, Id and Type as integers; none without the file."""
    return read_rows(path, "item table", ("Id", "Type"), missing_ok=True)


def inside(root, path, what):
    """`path` (relative to `root`'s folder), refused when it leaves the content folder."""
    full = os.path.normpath(os.path.join(root, path))
    content = os.path.normpath(os.path.join(root, "..", ".."))
    if os.path.commonpath([full, content]) != content:
        fail("%s: the %s path %r leaves the content folder" % (root, what, path))
    return full


def material_colours(folder):
    """Material asset id -> its colour, for every *#<id>.mat below the folder."""
    colours = {}
    for base, _, files in os.walk(folder):
        for name in files:
            match = re.match(r".*#(\d+)\.mat$", name)
            if not match:
                continue
            try:
                with open(os.path.join(base, name), encoding="utf-8") as stream:
                    colour = json.load(stream).get("color", "")
            except (OSError, ValueError, AttributeError):
                continue
            if isinstance(colour, str) and re.match(r"^#[0-9A-Fa-f]{6}", colour):
                colours[match.group(1)] = colour[:7]
    return colours


def theme_and_set(name):
    first, last = name.find("_"), name.rfind("_")
    if first < 0 or last == first:
        return "", 1
    number = name[last + 1:]
    return name[first + 1:last], max(1, int(number)) if number.isdigit() and len(number) < 6 else 1


class Palettes:
    """The base's palettes, read the way the character templates read them."""

    def __init__(self, base):
        self.palettes = base.get("palettes", {})
        roots = base.get("roots") or [{}]
        self.skin = roots[0].get("skin", "#F2C9A0")
        self.eye = roots[0].get("eye", "#3B6EA5")
        self.eyebrow = roots[0].get("eyebrow", "#5A3B2A")

    def palette(self, word):
        return self.palettes.get(word) or self.palettes.get("default") or {"colors": {"white": "#F5F5F5"},
                                                                           "sets": [{}]}

    def piece_colour(self, name, slot):
        word, number = theme_and_set(name)
        palette = self.palette(word)
        colours = palette.get("colors", {})
        sets = palette.get("sets") or [{}]
        chosen = sets[(number - 1) % len(sets)].get(slot)
        if chosen in colours:
            return colours[chosen]
        return next(iter(colours.values()), "#F5F5F5")

    def resolve(self, word, value, fallback):
        """A colour given as a name of the theme's palette or as "#RRGGBB"."""
        if not value:
            return fallback
        if value.startswith("#"):
            return value
        colours = self.palette(word).get("colors", {})
        return colours.get(value, fallback)


# ---------------------------------------------------------------------------------------------
# Drawing one piece


class Pieces:
    def __init__(self, folder, tables_dir):
        self.folder = folder
        self.path = os.path.join(folder, "pieces.json")
        self.description = read_json(self.path, "piece description")
        d = self.description
        if not isinstance(d, dict) or not isinstance(d.get("pieces"), dict):
            fail("%s: needs an object \"pieces\" (object name -> drawing)" % self.path)
        self.base = read_json(inside(folder, d.get("base", "../../Prefabs/Characters/character.base.json"), "base"),
                              "character base")
        self.palettes = Palettes(self.base)
        self.materials = material_colours(inside(folder, d.get("materials", "../../Materials"), "materials"))
        if not tables_dir:
            fail("%s: the piece generator needs --tables (the DataTables folder)" % self.path)
        self.rows = read_body_parts(os.path.join(tables_dir, d.get("table", "BodyParts.txt")))
        self.items = read_items(os.path.join(tables_dir, d.get("items", "Item.txt")))
        self.themes = d.get("themes", {})
        self.icons = d.get("icons", {})
        self.body_atlas = d.get("bodyAtlas", "Body")
        self.icon_atlas = d.get("iconAtlas", "Clothes")

    def recipe(self, name, slot):
        recipe = self.description["pieces"].get(name)
        if recipe is None:
            warn("%s has no drawing for '%s'; it gets the %s family's plain one" % (self.path, name, slot))
            recipe = {}
        if not isinstance(recipe, dict):
            fail("%s: pieces.%s must be an object" % (self.path, name))
        return recipe

    def look(self, name, slot, recipe):
        word, _ = theme_and_set(name)
        theme = self.themes.get(word, {})
        main = self.palettes.piece_colour(name, slot)
        main = self.palettes.resolve(word, recipe.get("color"), main)
        accent = self.palettes.resolve(word, recipe.get("accent", theme.get("accent")), shade(main, 0.7))
        trim = self.palettes.resolve(word, recipe.get("trim", theme.get("trim")), tint(main, 0.6))
        pattern = recipe.get("pattern")
        pattern_colour = recipe.get("patternColor")
        if pattern == "theme":
            pattern = theme.get("pattern")
            pattern_colour = pattern_colour or theme.get("patternColor")
        second = self.palettes.resolve(word, recipe.get("patternSecond", theme.get("patternSecond")), None)
        pattern_colour = self.palettes.resolve(word, pattern_colour, None) if pattern_colour else None
        look = wear.Look(main, accent, trim, pattern, pattern_colour, second)
        return look

    def params(self, name, recipe, look):
        """The family parameters, colour names among them resolved against the theme's palette."""
        word, _ = theme_and_set(name)
        out = {}
        for key, value in recipe.items():
            if isinstance(value, str) and key.endswith("Colour"):
                value = self.palettes.resolve(word, value, value)
            out[key] = value
        if "inner" in out and isinstance(out["inner"], str):
            out["inner"] = self.palettes.resolve(word, out["inner"], out["inner"])
        if "ombre" in out:
            out["ombre"] = self.palettes.resolve(word, out["ombre"], out["ombre"])
        out.setdefault("accentColour", look.accent)
        return out

    def draw_piece(self, c, name, slot, skin, recipe=None):
        """Draws a wearable piece (by its own recipe unless one is given); answers its family."""
        recipe = self.recipe(name, slot) if recipe is None else recipe
        family = recipe.get("family", DEFAULT_FAMILY[slot])
        look = self.look(name, slot, recipe)
        params = self.params(name, recipe, look)
        if family == "body":
            shape = {k: v for k, v in recipe.get("shape", {}).items()}
            F.draw_figure(c, skin, shape, False, recipe.get("roundFace", 0.0), recipe.get("freckles", False))
            return family
        draw = wear.FAMILIES.get(family)
        if draw is None:
            fail("%s: pieces.%s.family %r is none of %s" % (self.path, name, family,
                                                             ", ".join(sorted(list(wear.FAMILIES) + ["body"]))))
        try:
            draw(c, params, look)
        except (KeyError, ValueError, TypeError) as error:
            fail("%s: pieces.%s cannot be drawn (%s: %s)" % (self.path, name, type(error).__name__, error))
        return family

    # -----------------------------------------------------------------------------------------
    # Sprites

    def wearable_rows(self):
        seen = set()
        for row in self.rows:
            slot = SLOT_OF_TYPE.get(row["BodyPartType"])
            name = row.get("ObjectName", "")
            if slot and name and name not in seen:
                seen.add(name)
                yield name, slot, row

    def body_sprites(self):
        frame = F.FRAME
        box = "0 0 %d %d" % frame
        sprites = {}
        white = F.Skin()

        def frame_svg(draw):
            c = Canvas()
            draw(c)
            return c.svg(frame[0], frame[1], box, (0.5, 0))

        sprites["figure_body_1"] = frame_svg(lambda c: F.draw_body(c, white))
        sprites["figure_body_2"] = frame_svg(lambda c: F.draw_body(c, white, tiptoe=True))
        sprites["figure_head"] = frame_svg(lambda c: F.draw_head(c, white))
        sprites["figure_eyes"] = frame_svg(lambda c: F.draw_eyes(c))
        sprites["figure_eyebrows"] = frame_svg(lambda c: F.draw_brows(c))
        base_hair = self.description.get("baseHair", BASE_HAIR)
        if not isinstance(base_hair, dict):
            fail("%s: \"baseHair\" must be an object (a hair drawing)" % self.path)
        sprites["figure_hair_base"] = frame_svg(
            lambda c: self.draw_piece(c, "figure_hair_base", "hair", white, base_hair))
        # One brow shape per style; an eyebrow material names its shape as its texture.
        for style in F.BROW_STYLES:
            sprites["figure_eyebrows_" + style] = frame_svg(lambda c, style=style: F.draw_brows(c, style=style))
        for name, slot, _ in self.wearable_rows():
            if not re.match(r"^[a-z0-9_]+$", name):
                fail("%s: ObjectName %r cannot name a sprite (lower case, digits, underscores)" % (self.path, name))
            sprites[name] = frame_svg(lambda c: self.draw_piece(c, name, slot, white))
        return sprites

    def icon_sprites(self, size=96):
        sprites = {}
        real = F.Skin(self.palettes.skin)
        for row in self.rows:
            icon = row.get("ImageName", "")
            if not icon or icon in sprites:
                continue
            if not re.match(r"^[a-z0-9_]+$", icon):
                fail("%s: ImageName %r of BodyParts row %d cannot name a sprite" % (self.path, icon, row["Id"]))
            sprites[icon] = self.icon(row, icon, real, size)
        # The shop names eyebrow, hair and eye icons by the item; each is its piece's own icon.
        for item in self.items:
            name = item.get("IconName", "")
            if item.get("Type") not in ITEM_TYPES_WITH_PIECE_ICON or not name or name in sprites:
                continue
            piece = next((r for r in self.rows if r.get("BelongItem") == str(item["Id"])), None)
            if piece is None or piece.get("ImageName", "") not in sprites:
                warn("item %d (%s) has no body-part icon to show in the shop" % (item["Id"], name))
                continue
            if not re.match(r"^[a-z0-9_]+$", name):
                fail("item %d: IconName %r cannot name a sprite" % (item["Id"], name))
            sprites[name] = sprites[piece["ImageName"]]
        return sprites

    def icon(self, row, icon, real, size):
        kind = row["BodyPartType"]
        slot = SLOT_OF_TYPE.get(kind)
        name = row.get("ObjectName", "")
        extra = self.icons.get(icon, {})

        def draw(c):
            crop = None
            if slot == "hair":
                F.draw_head(c, real)
                F.draw_eyes(c, self.palettes.eye)
                F.draw_brows(c, self.palettes.eyebrow)
                self.draw_piece(c, name, slot, real)
            elif slot == "body":
                self.draw_piece(c, name, slot, real)
                F.draw_eyes(c, self.palettes.eye)
                F.draw_brows(c, self.palettes.eyebrow)
            elif slot == "shoes":  # the feet (unbounded) show through sandals and straps
                c.bounded = False
                F.draw_body(c, real, tiptoe=row["SelectBody2"])
                c.bounded = True
                self.draw_piece(c, name, slot, real)
            elif slot:
                self.draw_piece(c, name, slot, real)
            elif kind == 1:  # eyebrows: the brows in the material's colour over the upper face
                colour = self.materials.get(name, self.palettes.eyebrow)
                c.bounded = False
                F.draw_head(c, real)
                F.draw_eyes(c, self.palettes.eye)
                c.bounded = True
                F.draw_brows(c, colour, extra.get("style", "soft_arch"))
                crop = (44.0, 22.0, 84.0, 48.0)
            elif kind == -1:  # an eye colour: one eye, close up
                colour = self.materials.get(name, self.palettes.eye)
                c.bounded = False
                F.draw_head(c, real)
                F.draw_brows(c, self.palettes.eyebrow)
                c.bounded = True
                F.draw_eyes(c, colour)
                crop = (F.EYE[0] - 8.5, F.EYE[1] - 9.0, F.EYE[0] + 8.5, F.EYE[1] + 8.0)
            elif kind == 7:  # a skin tone: the face in that tone
                colour = "#" + name.lstrip("#") if HEX.match(name) else self.palettes.skin
                F.draw_head(c, F.Skin(colour))
                F.draw_eyes(c, self.palettes.eye)
                F.draw_brows(c, self.palettes.eyebrow)
            if slot and isinstance(self.description["pieces"].get(name), dict):
                box = self.description["pieces"][name].get("iconCrop")
                if box is not None:
                    if not (isinstance(box, list) and len(box) == 4 and all(isinstance(v, (int, float)) for v in box)
                            and box[0] < box[2] and box[1] < box[3]):
                        fail("%s: pieces.%s.iconCrop must be [x0, y0, x1, y1]" % (self.path, name))
                    crop = tuple(float(v) for v in box)
            return crop

        probe = Canvas()
        crop = draw(probe)
        if crop is None:
            if probe.box.empty():
                fail("%s: the icon %s (BodyParts row %d) draws nothing" % (self.path, icon, row["Id"]))
            crop = (probe.box.x0, probe.box.y0, probe.box.x1, probe.box.y1)
        x0, y0, x1, y1 = crop
        side = max(x1 - x0, y1 - y0) * 1.08 + 2.0
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        zoom = size / side
        c = Canvas(k=zoom ** -0.45)
        draw(c)
        view = "%s %s %s %s" % (f(cx - side / 2), f(cy - side / 2), f(side), f(side))
        return c.svg(size, size, view)


def generate(folder, context):
    pieces = Pieces(folder, context.get("tables_dir"))
    return {pieces.body_atlas: pieces.body_sprites(), pieces.icon_atlas: pieces.icon_sprites()}


# ---------------------------------------------------------------------------------------------
# The preview sheet


def outfits(pieces):
    """Every theme set's pieces by slot: {(theme, n): {slot: name}}."""
    looks = {}
    for name, slot, row in pieces.wearable_rows():
        word, number = theme_and_set(name)
        if slot == "body" or word in ("base", "shop", ""):
            continue
        looks.setdefault((word, number), {})[slot] = (name, row)
    return looks


def dressed(pieces, real, look):
    """A paper-doll frame (128 x 256) of the figure wearing `look` ({slot: (name, row)}) over the
    base pieces it leaves out."""
    worn = dict(look)
    no_pants = "top" in worn and worn["top"][1].get("NoPants", "").lower() == "true"
    worn.setdefault("top", ("top_base_1", None))
    worn.setdefault("hair", ("hair_shop_1", None))
    if not no_pants:
        worn.setdefault("pants", ("pants_base_1", None))
    heels = "shoes" in worn and worn["shoes"][1]["SelectBody2"]
    c = Canvas()
    F.draw_body(c, real, tiptoe=heels)
    F.draw_head(c, real)
    F.draw_eyes(c, pieces.palettes.eye)
    F.draw_brows(c, pieces.palettes.eyebrow)
    for slot in sorted(worn, key=lambda s: LAYER[s]):
        pieces.draw_piece(c, worn[slot][0], slot, real)
    return c


def unlock_items(tables_dir):
    """The item ids of the step-by-step unlock sequence (its Theme column), in file order."""
    path = os.path.join(tables_dir, "UnlockSequence.txt")
    try:
        with open(path, encoding="utf-8") as stream:
            lines = stream.read().splitlines()
    except OSError as error:
        fail("%s: cannot read the unlock sequence (%s)" % (path, error))
    columns, items = None, []
    for number, line in enumerate(lines, 1):
        if line.startswith("#|") and columns is None:
            columns = [c.strip() for c in line[2:].split("|")]
        elif line.startswith("|"):
            row = dict(zip(columns or [], [c.strip() for c in line[1:].split("|")]))
            try:
                items.append(int(row["Theme"]))
            except (KeyError, ValueError):
                fail("%s:%d: Theme must be an item id" % (path, number))
    return items


def unlock_pictures(folder, tables_dir, out_dir, rsvg):
    """One picture per outfit of the unlock sequence, the figure dressed in it (256 x 512 PNG),
    named by the ImageName of the outfit's top row: what the success dialog fills as the unlock
    moves on. Answers the number written."""
    import subprocess
    import tempfile
    pieces = Pieces(folder, tables_dir)
    real = F.Skin(pieces.palettes.skin)
    os.makedirs(out_dir, exist_ok=True)
    written = 0
    for item in unlock_items(tables_dir):
        rows = [row for row in pieces.rows if row.get("BelongItem", "") == str(item)]
        tops = [row for row in rows if row["BodyPartType"] == 2 and row.get("ImageName")]
        if not tops:
            fail("unlock sequence item %d has no top row with an ImageName in the body-part table" % item)
        look = {}
        for row in rows:
            slot = SLOT_OF_TYPE.get(row["BodyPartType"])
            if slot and slot != "body" and row.get("ObjectName") and slot not in look:
                look[slot] = (row["ObjectName"], row)
        svg = dressed(pieces, real, look).svg(256, 512, "0 0 128 256")
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as stream:
            stream.write(svg)
        target = os.path.join(out_dir, tops[0]["ImageName"] + ".png")
        try:
            result = subprocess.run([rsvg, "-w", "256", "-h", "512", "-o", target + ".tmp", stream.name],
                                    capture_output=True)
        finally:
            os.unlink(stream.name)
        if result.returncode != 0:
            fail("rsvg-convert failed on the unlock picture of item %d (%s)"
                 % (item, result.stderr.decode("utf-8", "replace").strip()))
        os.replace(target + ".tmp", target)
        written += 1
    return written


def preview(folder, tables_dir, out_path):
    import mirova_art  # noqa: F401  (for fail)
    pieces = Pieces(folder, tables_dir)
    real = F.Skin(pieces.palettes.skin)
    looks = outfits(pieces)
    cells = [dressed(pieces, real, looks[key]) for key in sorted(looks, key=lambda k: (k[0], k[1]))]
    shop = Canvas()
    F.draw_figure(shop, real)
    F.draw_eyes(shop, pieces.palettes.eye)
    F.draw_brows(shop, pieces.palettes.eyebrow)
    pieces.draw_piece(shop, "top_base_2", "top", real)
    pieces.draw_piece(shop, "pants_base_2", "pants", real)
    cells.append(shop)
    columns = 8
    out = []
    defs = []
    for i, c in enumerate(cells):
        x, y = (i % columns) * 128, (i // columns) * 256
        prefix = "c%d-" % i
        body = c.svg(128, 256, "0 0 128 256")
        body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
        body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
        body = body.replace("<svg ", '<svg x="%d" y="%d" ' % (x, y), 1)
        out.append(body)
    rows = (len(cells) + columns - 1) // columns
    icons = pieces.icon_sprites(96)
    per_row = columns * 128 // 100
    icon_top = rows * 256 + 8
    for i, (name, text) in enumerate(sorted(icons.items())):
        x, y = (i % per_row) * 100, icon_top + (i // per_row) * 100
        prefix = "i%d-" % i
        text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
        text = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), text)
        out.append('<rect x="%d" y="%d" width="96" height="96" fill="#E8EEF3"/>' % (x, y))
        out.append(text.replace("<svg ", '<svg x="%d" y="%d" ' % (x, y), 1))
    height = icon_top + ((len(icons) + per_row - 1) // per_row) * 100
    with open(out_path, "w", encoding="utf-8") as stream:
        stream.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
                     '<rect width="100%%" height="100%%" fill="#FFFFFF"/>%s</svg>\n'
                     % (columns * 128, height, "".join(out)))


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    if len(sys.argv) == 5 and sys.argv[1] == "preview":
        preview(sys.argv[2], sys.argv[3], sys.argv[4])
    elif len(sys.argv) in (5, 6) and sys.argv[1] == "unlock":
        unlock_pictures(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) == 6 else "rsvg-convert")
    else:
        print("usage: pieces.py preview ART_BODY_DIR TABLES_DIR OUT.svg\n"
              "       pieces.py unlock ART_BODY_DIR TABLES_DIR OUT_DIR [RSVG_CONVERT]", file=sys.stderr)
        sys.exit(2)
