#!/usr/bin/env python3
"""mirova-art: turns the authored SVG sprites of content/Art into the game's sprite atlases.

    mirova_art.py build ART_DIR OUTPUT_DIR [--tables DATATABLES_DIR] [--rsvg PROGRAM] [--force]
    mirova_art.py pictures PICTURES_DIR OUTPUT_DIR [--rsvg PROGRAM]

Every folder ART_DIR/<Name>/ holding an atlas.json is one atlas:
    atlas.json   {"assetId": 40012, "padding": 2, "maxWidth": 2048, "generator": "pieces"}
                 ("padding", "maxWidth" and "generator" are optional)
    *.svg        one sprite each, named by its file name without ".svg" (letters, digits,
                 underscores). The root <svg> has a width and height in pixels and a viewBox;
                 data-pivot="0.5 0" on it gives the pivot as fractions of the sprite from its
                 bottom-left corner (default "0.5 0.5").
A generator (a module of this tool named by "generator") adds sprites from a description in the
atlas folder, to its own atlas or to others.

For each atlas the build packs the sprites into one picture (shelves, tallest first), composes one
SVG of them (each sprite a nested <svg>, its ids and classes prefixed so sprites cannot clash),
rasterises it with one rsvg-convert call and writes beside it the index the game reads:
    OUTPUT_DIR/<Name>#<id>.png, OUTPUT_DIR/<Name>#<id>.asset
    {"atlas": "Clothes", "assetId": 40005, "image": "Clothes#40005.png", "width": W, "height": H,
     "sprites": {"icon_top_beach_1": {"x": 0, "y": 0, "w": 96, "h": 96, "pivot": [0.5, 0.5]}, ...}}
An atlas whose composed picture and index are those of the last build (a hash in
OUTPUT_DIR/.<Name>#<id>.hash) is not rendered again. Any fault of the sources is one line naming
the file, and the exit code is 1.
"""

import argparse
import hashlib
import importlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Generators raise this module's ArtError, also when it runs as the program.
sys.modules.setdefault("mirova_art", sys.modules[__name__])

# Bumped when the composed output changes for the same sources, so old atlases are redone.
TOOL_VERSION = "1"

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
XML_NS = "http://www.w3.org/XML/1998/namespace"

UMASK = os.umask(0)
os.umask(UMASK)

SPRITE_NAME = re.compile(r"^[A-Za-z0-9_]+$")
ATLAS_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
GENERATOR_NAME = re.compile(r"^[a-z][a-z0-9_]*$")
PIXELS = re.compile(r"^\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$")

# Root attributes that belong to the file rather than to the drawing.
FILE_ATTRIBUTES = {"width", "height", "x", "y", "version", "baseProfile", "data-pivot"}
# Elements that are never drawn (or would bake text into a picture).
SKIPPED_ELEMENTS = {"title", "desc", "metadata"}


class ArtError(Exception):
    """A fault of the sources, reported as one line."""


class Sprite:
    """One sprite of an atlas: its parsed drawing, size and pivot."""

    def __init__(self, name, source, root, width, height, view_box, pivot):
        self.name = name
        self.source = source  # the file (or generator) it came from, for messages
        self.root = root
        self.width = width
        self.height = height
        self.view_box = view_box
        self.pivot = pivot
        self.x = 0
        self.y = 0


class Atlas:
    def __init__(self, name, folder, asset_id, padding, max_width, generator):
        self.name = name
        self.folder = folder
        self.asset_id = asset_id
        self.padding = padding
        self.max_width = max_width
        self.generator = generator
        self.sprites = {}  # name -> Sprite

    @property
    def file_stem(self):
        return "%s#%d" % (self.name, self.asset_id)


# ---------------------------------------------------------------------------------------------
# Reading the sources


def local_name(tag):
    return tag.rsplit("}", 1)[-1] if tag.startswith("{") else tag


def namespace_of(tag):
    return tag[1:].split("}", 1)[0] if tag.startswith("{") else ""


def parse_length(text, what, source):
    match = PIXELS.match(text or "")
    if not match:
        raise ArtError("%s: the root <svg> needs a %s in pixels (found %r)" % (source, what, text))
    value = float(match.group(1))
    if value <= 0 or value > 16384:
        raise ArtError("%s: the %s %r is out of range" % (source, what, text))
    return value


def parse_svg(text, source):
    """Parses one sprite's SVG text; answers (root element, width, height, viewBox, pivot)."""
    if "<!ENTITY" in text:
        raise ArtError("%s: entity declarations are not allowed in a sprite" % source)
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        raise ArtError("%s: malformed SVG (%s)" % (source, error)) from None
    if root.tag != "{%s}svg" % SVG_NS:
        raise ArtError("%s: the root element must be an SVG <svg> (xmlns=\"%s\"), found <%s>"
                       % (source, SVG_NS, local_name(root.tag)))
    width = parse_length(root.get("width"), "width", source)
    height = parse_length(root.get("height"), "height", source)
    view_box = root.get("viewBox")
    if view_box is None:
        view_box = "0 0 %s %s" % (fmt(width), fmt(height))
    numbers = view_box.replace(",", " ").split()
    try:
        box = [float(n) for n in numbers]
    except ValueError:
        box = []
    if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
        raise ArtError("%s: viewBox %r must be four numbers, the last two positive" % (source, view_box))
    pivot = (0.5, 0.5)
    if root.get("data-pivot") is not None:
        parts = root.get("data-pivot").replace(",", " ").split()
        try:
            pivot = tuple(float(p) for p in parts)
        except ValueError:
            pivot = ()
        if len(pivot) != 2 or not all(-4 <= p <= 4 for p in pivot):
            raise ArtError("%s: data-pivot %r must be two fractions \"x y\"" % (source, root.get("data-pivot")))
    for element in root.iter():
        name = local_name(element.tag) if isinstance(element.tag, str) else ""
        if name == "text" and namespace_of(element.tag) == SVG_NS:
            raise ArtError("%s: sprites carry no text (found a <text> element); words come from the dictionary"
                           % source)
        for key, value in element.attrib.items():
            if local_name(key) == "href" and value and not value.startswith(("#", "data:")):
                raise ArtError("%s: %r refers to another file; a sprite may only refer into itself or to data:"
                               % (source, value))
    return root, width, height, " ".join(fmt(b) for b in box), pivot


def read_sprite(name, source, text):
    if not SPRITE_NAME.match(name):
        raise ArtError("%s: sprite name %r must be letters, digits and underscores" % (source, name))
    root, width, height, view_box, pivot = parse_svg(text, source)
    return Sprite(name, source, root, int(math.ceil(width - 1e-6)), int(math.ceil(height - 1e-6)), view_box,
                  pivot)


def read_atlas(folder):
    index = os.path.join(folder, "atlas.json")
    try:
        with open(index, encoding="utf-8") as stream:
            description = json.load(stream)
    except (OSError, ValueError) as error:
        raise ArtError("%s: cannot read the atlas description (%s)" % (index, error)) from None
    name = os.path.basename(folder)
    if not ATLAS_NAME.match(name):
        raise ArtError("%s: atlas folder name %r must be a word of letters, digits and underscores" % (index, name))
    if not isinstance(description, dict):
        raise ArtError("%s: must hold one JSON object" % index)

    def integer(key, default, low, high):
        value = description.get(key, default)
        if isinstance(value, bool) or not isinstance(value, int) or not low <= value <= high:
            raise ArtError("%s: \"%s\" must be an integer from %d to %d" % (index, key, low, high))
        return value

    if "assetId" not in description:
        raise ArtError("%s: \"assetId\" is missing" % index)
    asset_id = integer("assetId", 0, 1, 2 ** 31 - 1)
    padding = integer("padding", 2, 0, 64)
    max_width = integer("maxWidth", 2048, 16, 16384)
    generator = description.get("generator")
    if generator is not None and (not isinstance(generator, str) or not GENERATOR_NAME.match(generator)):
        raise ArtError("%s: \"generator\" must name a module of the art tool" % index)
    atlas = Atlas(name, folder, asset_id, padding, max_width, generator)
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith(".svg"):
            continue
        path = os.path.join(folder, entry)
        try:
            with open(path, encoding="utf-8") as stream:
                text = stream.read()
        except (OSError, UnicodeDecodeError) as error:
            raise ArtError("%s: cannot read (%s)" % (path, error)) from None
        sprite = read_sprite(entry[:-4], path, text)
        atlas.sprites[sprite.name] = sprite
    return atlas


def read_atlases(art_dir):
    if not os.path.isdir(art_dir):
        raise ArtError("%s: no such folder" % art_dir)
    atlases = []
    for entry in sorted(os.listdir(art_dir)):
        folder = os.path.join(art_dir, entry)
        if os.path.isdir(folder) and os.path.isfile(os.path.join(folder, "atlas.json")):
            atlases.append(read_atlas(folder))
    seen = {}
    for atlas in atlases:
        if atlas.asset_id in seen:
            raise ArtError("%s: asset id %d is also atlas %s's" % (os.path.join(atlas.folder, "atlas.json"),
                                                                  atlas.asset_id, seen[atlas.asset_id]))
        seen[atlas.asset_id] = atlas.name
    return atlases


def run_generators(atlases, context):
    """Adds the sprites each atlas's generator makes, to the atlases it names."""
    by_name = {atlas.name: atlas for atlas in atlases}
    for atlas in atlases:
        if not atlas.generator:
            continue
        try:
            module = importlib.import_module(atlas.generator)
        except ImportError as error:
            raise ArtError("%s: no generator %r in the art tool (%s)"
                           % (os.path.join(atlas.folder, "atlas.json"), atlas.generator, error)) from None
        made = module.generate(atlas.folder, context)
        for target, sprites in made.items():
            if target not in by_name:
                raise ArtError("%s: generator %r writes into atlas %r, which has no folder with an atlas.json"
                               % (atlas.folder, atlas.generator, target))
            for name, text in sprites.items():
                source = "%s (generated by %s into %s)" % (name, atlas.generator, target)
                if name in by_name[target].sprites:
                    raise ArtError("%s: %s already has a sprite of that name (%s)"
                                   % (source, target, by_name[target].sprites[name].source))
                by_name[target].sprites[name] = read_sprite(name, source, text)


# ---------------------------------------------------------------------------------------------
# Packing


def pack(atlas):
    """Places every sprite on shelves, tallest first; answers the picture's (width, height)."""
    pad = atlas.padding
    sprites = sorted(atlas.sprites.values(), key=lambda s: (-s.height, -s.width, s.name))
    if not sprites:
        return 1, 1
    widest = max(s.width for s in sprites)
    if widest + 2 * pad > atlas.max_width:
        sprite = max(sprites, key=lambda s: s.width)
        raise ArtError("%s: %d px wide, more than the atlas %s's maxWidth %d allows"
                       % (sprite.source, sprite.width, atlas.name, atlas.max_width))
    # A roughly square picture when the sprites fit in less than the widest allowed.
    area = sum((s.width + pad) * (s.height + pad) for s in sprites)
    width = min(atlas.max_width, max(widest + 2 * pad, int(math.ceil(math.sqrt(area) * 1.05))))
    x, y, shelf, used = pad, pad, 0, 0
    for sprite in sprites:
        if x + sprite.width + pad > width:
            x, y, shelf = pad, y + shelf + pad, 0
        sprite.x, sprite.y = x, y
        x += sprite.width + pad
        shelf = max(shelf, sprite.height)
        used = max(used, x)
    return used, y + shelf + pad


# ---------------------------------------------------------------------------------------------
# Composing


URL_REF = re.compile(r"url\(\s*(['\"]?)#([^'\")\s]+)\1\s*\)")
CSS_RULE = re.compile(r"([^{}@]+)\{([^{}]*)\}")
CSS_NAME = re.compile(r"(?<![\w-])([.#])(-?[A-Za-z_][\w-]*)")


def fmt(value):
    text = ("%.3f" % value).rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def escape_attribute(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("\n", "&#10;"))


def escape_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Prefixer:
    """Renames the ids and classes of one sprite so that they are unique in the composed picture."""

    def __init__(self, prefix, root):
        self.prefix = prefix
        self.ids = {e.get("id") for e in root.iter() if e.get("id")}
        self.classes = set()
        for element in root.iter():
            self.classes.update((element.get("class") or "").split())

    def rename_urls(self, text):
        def rename(match):
            ident = match.group(2)
            return "url(#%s)" % (self.prefix + ident if ident in self.ids else ident)
        return URL_REF.sub(rename, text)

    def attribute(self, key, value):
        name = local_name(key)
        if name == "id":
            return self.prefix + value
        if name == "class":
            return " ".join(self.prefix + c for c in value.split())
        if name == "href" and value.startswith("#") and value[1:] in self.ids:
            return "#" + self.prefix + value[1:]
        if "url(" in value:
            return self.rename_urls(value)
        return value

    def style_sheet(self, text, scope):
        """Scopes every rule of a <style> element to its sprite and renames its ids and classes."""
        def rule(match):
            selectors = []
            for selector in match.group(1).split(","):
                selector = selector.strip()
                if not selector:
                    continue
                selector = CSS_NAME.sub(lambda m: m.group(1) + self.prefix + m.group(2)
                                        if (m.group(2) in self.ids if m.group(1) == "#" else m.group(2) in self.classes)
                                        else m.group(0), selector)
                selectors.append("#%s %s" % (scope, selector))
            return "%s{%s}" % (", ".join(selectors), self.rename_urls(match.group(2)))
        return CSS_RULE.sub(rule, text)


def serialise(element, prefixer, scope, out):
    """Writes an element of a sprite as plain SVG (no foreign namespaces, ids prefixed)."""
    if not isinstance(element.tag, str):  # comments, processing instructions
        return
    if namespace_of(element.tag) != SVG_NS or local_name(element.tag) in SKIPPED_ELEMENTS:
        return
    name = local_name(element.tag)
    out.append("<" + name)
    for key, value in element.attrib.items():
        namespace = namespace_of(key)
        if namespace == XLINK_NS:
            attribute = "xlink:" + local_name(key)
        elif namespace == XML_NS:
            attribute = "xml:" + local_name(key)
        elif namespace:
            continue  # editor data
        else:
            attribute = key
        out.append(' %s="%s"' % (attribute, escape_attribute(prefixer.attribute(key, value))))
    out.append(">")
    if element.text:
        out.append(escape_text(prefixer.style_sheet(element.text, scope) if name == "style" else element.text))
    for child in element:
        serialise(child, prefixer, scope, out)
        if child.tail:
            out.append(escape_text(child.tail))
    out.append("</%s>" % name)


def compose(atlas, width, height):
    out = ['<svg xmlns="%s" xmlns:xlink="%s" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           % (SVG_NS, XLINK_NS, width, height, width, height)]
    for number, sprite in enumerate(sorted(atlas.sprites.values(), key=lambda s: s.name)):
        scope = "s%d" % number
        prefixer = Prefixer(scope + "-", sprite.root)
        out.append('<svg id="%s" x="%d" y="%d" width="%d" height="%d" viewBox="%s"'
                   % (scope, sprite.x, sprite.y, sprite.width, sprite.height, sprite.view_box))
        for key, value in sprite.root.attrib.items():
            if namespace_of(key) or key in FILE_ATTRIBUTES or key in ("viewBox", "id") or key.startswith("xmlns"):
                continue
            out.append(' %s="%s"' % (key, escape_attribute(prefixer.attribute(key, value))))
        out.append(">")
        if sprite.root.text and sprite.root.text.strip():
            out.append(escape_text(sprite.root.text))
        for child in sprite.root:
            serialise(child, prefixer, scope, out)
        out.append("</svg>\n")
    out.append("</svg>\n")
    return "".join(out)


def index_of(atlas, width, height):
    sprites = {}
    for name in sorted(atlas.sprites):
        s = atlas.sprites[name]
        sprites[name] = {"x": s.x, "y": s.y, "w": s.width, "h": s.height,
                         "pivot": [round(s.pivot[0], 4), round(s.pivot[1], 4)]}
    return {"atlas": atlas.name, "assetId": atlas.asset_id, "image": atlas.file_stem + ".png",
            "width": width, "height": height, "sprites": sprites}


# ---------------------------------------------------------------------------------------------
# Building


def write_atomic(path, data):
    folder = os.path.dirname(path) or "."
    handle, temp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(handle, "wb") as stream:
            stream.write(data)
        os.chmod(temp, 0o666 & ~UMASK)
        os.replace(temp, path)
    except BaseException:
        if os.path.exists(temp):
            os.unlink(temp)
        raise


def read_text(path):
    try:
        with open(path, encoding="utf-8") as stream:
            return stream.read()
    except (OSError, UnicodeDecodeError):
        return None


def find_rsvg(program):
    found = shutil.which(program) if program else None
    if not found:
        raise ArtError("rsvg-convert (%s) is not installed; scripts/setup installs it" % (program or "none"))
    return found


def build(art_dir, output_dir, tables_dir=None, rsvg="rsvg-convert", force=False, log=print):
    """Builds every atlas of `art_dir` into `output_dir`; answers the names of those rendered."""
    atlases = read_atlases(art_dir)
    context = {"art_dir": os.path.abspath(art_dir), "tables_dir": os.path.abspath(tables_dir) if tables_dir else None}
    run_generators(atlases, context)
    os.makedirs(output_dir, exist_ok=True)
    jobs = []
    for atlas in atlases:
        width, height = pack(atlas)
        svg = compose(atlas, width, height)
        index = json.dumps(index_of(atlas, width, height), indent=1, sort_keys=False) + "\n"
        digest = hashlib.sha256(("%s\n%s\n%s" % (TOOL_VERSION, index, svg)).encode("utf-8")).hexdigest()
        stem = os.path.join(output_dir, atlas.file_stem)
        hash_file = os.path.join(output_dir, "." + atlas.file_stem + ".hash")
        up_to_date = (not force and read_text(hash_file) == digest + "\n" and os.path.isfile(stem + ".png")
                      and untrimmed(read_text(stem + ".asset")) == json.loads(index))
        if up_to_date:
            continue
        jobs.append((atlas, svg, index, digest, stem, hash_file, width, height))
    remove_stale(output_dir, {atlas.file_stem for atlas in atlases}, log)
    if not jobs:
        log("mirova-art: %d atlases up to date in %s" % (len(atlases), output_dir))
        return []
    program = find_rsvg(rsvg)
    work = tempfile.mkdtemp(prefix=".art-", dir=output_dir)
    try:
        running = []
        limit = max(1, min(4, os.cpu_count() or 1))
        for job in jobs:
            atlas, svg, index, digest, stem, hash_file, width, height = job
            source = os.path.join(work, atlas.file_stem + ".svg")
            picture = os.path.join(work, atlas.file_stem + ".png")
            with open(source, "w", encoding="utf-8") as stream:
                stream.write(svg)
            while len(running) >= limit:
                finish(running.pop(0))
            process = subprocess.Popen([program, "--format", "png", "--width", str(width), "--height", str(height),
                                        "--output", picture, source],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            running.append((process, job, picture))
        while running:
            finish(running.pop(0))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for job in jobs:
        log("mirova-art: %s: %d sprites, %d x %d" % (job[0].file_stem, len(job[0].sprites), job[6], job[7]))
    return [job[0].name for job in jobs]


def untrimmed(text):
    """An index as this tool wrote it: without the visible parts mirova-art-trim adds later
    (None when the text is no index)."""
    try:
        index = json.loads(text) if text else None
    except ValueError:
        return None
    if isinstance(index, dict) and isinstance(index.get("sprites"), dict):
        for entry in index["sprites"].values():
            if isinstance(entry, dict):
                entry.pop("trim", None)
    return index


def remove_stale(output_dir, stems, log):
    """Removes the outputs of atlases this tool built before whose folder is gone (known by
    their hash files; files it did not write are left alone)."""
    for entry in sorted(os.listdir(output_dir)):
        match = re.match(r"^\.(.+#\d+)\.hash$", entry)
        if not match or match.group(1) in stems:
            continue
        for name in (match.group(1) + ".png", match.group(1) + ".asset", entry):
            path = os.path.join(output_dir, name)
            if os.path.isfile(path):
                os.remove(path)
        log("mirova-art: removed %s, whose atlas folder is gone" % match.group(1))


def finish(entry):
    process, job, picture = entry
    atlas, svg, index, digest, stem, hash_file, width, height = job
    _, errors = process.communicate()
    if process.returncode != 0 or not os.path.isfile(picture):
        raise ArtError("%s: rsvg-convert failed (%s)" % (atlas.folder, errors.decode("utf-8", "replace").strip()))
    os.replace(picture, stem + ".png")
    write_atomic(stem + ".asset", index.encode("utf-8"))
    write_atomic(hash_file, (digest + "\n").encode("utf-8"))


def pictures(source_dir, output_dir, rsvg="rsvg-convert", log=print):
    """Rasterises every PICTURES_DIR/<path>.svg into OUTPUT_DIR/<path>.png at the size its root
    gives: pictures of their own (not in an atlas) that screens show by asset id. A picture newer
    than its source is left alone; answers the paths rendered."""
    if not os.path.isdir(source_dir):
        raise ArtError("%s: no such folder" % source_dir)
    program = None
    rendered = []
    for folder, _, files in sorted(os.walk(source_dir)):
        for entry in sorted(files):
            if not entry.endswith(".svg"):
                continue
            source = os.path.join(folder, entry)
            relative = os.path.relpath(source, source_dir)[:-4] + ".png"
            target = os.path.join(output_dir, relative)
            text = read_text(source)
            if text is None:
                raise ArtError("%s: cannot read" % source)
            sprite = read_sprite(os.path.basename(relative)[:-4].replace("#", "_"), source, text)
            if os.path.isfile(target) and os.path.getmtime(target) >= os.path.getmtime(source):
                continue
            program = program or find_rsvg(rsvg)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            work = target + ".part"
            result = subprocess.run([program, "--format", "png", "--width", str(round(sprite.width)),
                                     "--height", str(round(sprite.height)), "--output", work, source],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            if result.returncode != 0 or not os.path.isfile(work):
                raise ArtError("%s: rsvg-convert failed (%s)"
                               % (source, result.stderr.decode("utf-8", "replace").strip()))
            os.replace(work, target)
            rendered.append(relative)
    if rendered:
        log("mirova-art: %d pictures rendered into %s" % (len(rendered), output_dir))
    return rendered


def main(argv):
    parser = argparse.ArgumentParser(prog="mirova_art.py", description="Builds the sprite atlases.")
    commands = parser.add_subparsers(dest="command", required=True)
    build_command = commands.add_parser("build", help="rasterise every atlas of ART_DIR into OUTPUT_DIR")
    build_command.add_argument("art_dir")
    build_command.add_argument("output_dir")
    build_command.add_argument("--tables", help="the content's DataTables folder (for generators)")
    build_command.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    build_command.add_argument("--force", action="store_true", help="render every atlas, changed or not")
    pictures_command = commands.add_parser("pictures", help="rasterise every SVG of PICTURES_DIR into OUTPUT_DIR")
    pictures_command.add_argument("pictures_dir")
    pictures_command.add_argument("output_dir")
    pictures_command.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    args = parser.parse_args(argv)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    try:
        if args.command == "pictures":
            pictures(args.pictures_dir, args.output_dir, args.rsvg)
        else:
            build(args.art_dir, args.output_dir, args.tables, args.rsvg, args.force)
    except ArtError as error:
        print("mirova-art: error: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
