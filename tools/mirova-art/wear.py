"""The shape families of the wearable pieces, each drawn on the paper-doll figure of figure.py:
tops and dresses, trousers and skirts, shoes, hats, hair and decorations. A family draws from its
parameters (cut, length, neckline, ...) and a Look (the piece's colours and its theme's motif)."""

import math

from drawing import CX, contrast, curve, cut, f, flip, lightness, mirrored, outline_of, shade, star_points, tint, tube
import figure as F


class Look:
    """The colours a piece is drawn in: its main colour, an accent and a trim, and the motif
    pattern of its theme ((kind, colour) or None)."""

    def __init__(self, main, accent, trim, pattern=None, pattern_colour=None, second=None):
        self.main = main
        self.accent = accent
        self.trim = trim
        self.pattern = pattern
        self.pattern_colour = pattern_colour or contrast(main)
        self.second = second

    def motif(self, c, scale=1.0):
        if not self.pattern or self.pattern == "none":
            return None
        return c.pattern(self.pattern, self.pattern_colour, self.second, scale)


def mx(x, side):
    return x if side > 0 else 2 * CX - x


HEMS = {"crop": 106.0, "waist": 123.0, "hip": 142.0, "tunic": 156.0, "thigh": 172.0, "knee": 198.0, "long": 236.0}
SKIRT_HEMS = {"mini": 160.0, "short": 168.0, "knee": 196.0, "tea": 206.0, "midi": 216.0, "ankle": 238.0, "floor": 249.5}
SLEEVES = {"cap": 0.14, "short": 0.3, "puff": 0.26, "elbow": 0.56, "threequarter": 0.75, "long": 0.98}
SLEEVELESS = ("none", "strap", "racer", "halter", "strapless", "sweetheart", "off")


# ---------------------------------------------------------------------------------------------
# Tops, jackets, coats and dresses


def neckline(neck, sleeve):
    """The right half of a neckline from the centre front out to the shoulder (or armpit)."""
    if neck == "v":
        return [(64, 90, True), (71.2, 71, True)]
    if neck == "deepv":
        return [(64, 100, True), (71.2, 71, True)]
    if neck == "scoop":
        return [(64, 84.5), (70.4, 80.4), (73.4, 72.2, True)]
    if neck == "boat":
        return [(64, 73.8), (75.4, 72.9, True)]
    if neck == "strap" or (sleeve in ("none",) and neck in ("crew",)):
        return [(64, 83.5), (69.4, 80.4), (71.3, 72.4, True), (75.2, 72.6, True), (80.8, 91.5)]
    if neck == "racer":
        return [(64, 79.5), (68.2, 75.6), (69.4, 70.8, True), (72.6, 71.2, True), (76.4, 84), (81.6, 93)]
    if neck == "halter":
        return [(64, 86), (67.1, 76), (68.0, 65.6, True), (70.8, 66.0, True), (74.8, 82), (81.6, 93)]
    if neck in ("strapless", "sweetheart"):
        return [(64, 91, True), (68.6, 87), (73.4, 86.2), (78.5, 87.6), (82.4, 91, True)]
    if neck == "off":
        return [(64, 85.5), (72.5, 83.2), (80, 83.2), (85.5, 86.5, True)]
    if neck == "square":
        return [(64, 86, True), (70.5, 86, True), (71.8, 71.5, True)]
    return [(64, 74.4), (69.6, 72.6), (71.6, 70.8, True)]  # crew, collar, turtle, hood


def top_half(p, hem_y=None, skirt=None):
    """The right half of a top's (or dress's) outline, centre front to centre hem."""
    e = p.get("ease", 2.2)
    neck = p.get("neck", "crew")
    sleeve = p.get("sleeve", "short")
    hem = hem_y if hem_y is not None else HEMS[p.get("hem", "hip")]
    flare = p.get("flare", 0.0)
    pts = list(neckline(neck, sleeve))
    if neck not in ("strap", "racer", "halter", "strapless", "sweetheart", "off") and not (
            sleeve == "none" and neck == "crew"):
        if sleeve == "none":
            pts += [(76.5, 72.6, True), (80.8, 82.5), (81.4 + e * 0.3, 92.0)]
        else:
            pts += [(76.8, 72.4), (82.0 + e * 0.55, 77.0), (83.0 + e * 0.5, 84.5)]

    def side_x(y):
        x = F.outer_x(y) + e
        if y > 118 and hem > 118:
            x += flare * ((y - 118) / (hem - 118)) ** 1.3
        return x

    top_of_side = 96.0 if neck not in ("strapless", "sweetheart", "off") else 97.0
    for y in (top_of_side, 104.0, 112.0, 119.0, 128.0, 137.0, 146.0, 160.0, 176.0, 192.0, 210.0, 228.0):
        if y < (hem - 3 if skirt is None else 119.5):
            pts.append((side_x(y), y))
    if skirt is not None:
        pts += skirt
        return pts
    drop = p.get("hemDrop", 1.5)
    split = p.get("split")
    if split:
        gap = p.get("splitGap", 2.0)
        pts += [(side_x(hem), hem, True), (64 + gap, hem + drop, True), (64, split, True)]
    else:
        pts += [(side_x(hem), hem, True), (64, hem + drop)]
    return pts


def sleeve_spine(p, length):
    widen = p.get("sleeveEase", 1.9)
    if p.get("sleeve") == "puff":
        widen += 2.6
    base = [(78.2, 77.6, F.ARM[0][2] + widen + 0.6)] + [(x, y, w + widen) for x, y, w in F.ARM]
    steps = max(2, int(length * 8) + 2)
    return cut(base, 0.0, length, 0.0, steps)


def draw_sleeves(c, p, look, motif):
    sleeve = p.get("sleeve", "short")
    if sleeve in SLEEVELESS or p.get("neck") in ("strap", "racer", "halter", "strapless", "sweetheart"):
        return
    length = p.get("sleeveLength", SLEEVES.get(sleeve, 0.3))
    spine = sleeve_spine(p, length)
    if p.get("bell"):
        spine[-1] = spine[-1][:2] + (spine[-1][2] + p["bell"],)
    colour = p.get("sleeveColour", look.main)
    for flip_ in (lambda q: q, flip):
        pts = tube(spine, "round", "flat")
        c.shape(flip_(pts), colour, motif=motif)
        end = spine[-1]
        if p.get("cuffs"):
            cuff = cut(spine, max(0, length - 0.12), length, 0.4, 3)
            c.shape(flip_(tube(cuff, "flat", "flat")), p.get("cuffColour", look.trim))
        if p.get("fur"):
            for i in range(5):
                t = length - 0.02
                x, y, w = end
                c.circle(flip_([(x - w + i * w / 2.0, y + 0.6)])[0][0], y + 0.6, 1.7, "#FFFFFF", "#D8D2C8", 0.6)


def draw_top(c, p, look, hem_y=None, skirt=None):
    """A top, jacket or coat (or a dress's bodice with its skirt)."""
    motif = look.motif(c, p.get("patternScale", 1.0))
    if p.get("hood") == "down":
        hood = [(64, 61.2), (70, 60.6), (77.5, 64.5), (80, 71.5), (75, 76.5), (64, 77)]
        c.shape(mirrored(hood), look.main, motif=motif)
        if p.get("ears"):
            for side in (1, -1):
                c.ellipse(mx(74.5, side), 58.5, 3.4, 5.2, look.main, outline_of(look.main), 1.0, rotate=25 * side)
                c.ellipse(mx(74.5, side), 59.2, 1.6, 3.2, look.accent, rotate=25 * side)
        if p.get("fur"):
            for i in range(9):
                a = math.pi * (0.05 + 0.9 * i / 8.0)
                c.circle(64 + math.cos(a) * 14.5, 68.5 - math.sin(a) * 6.5, 2.2, "#FFFFFF", "#D8D2C8", 0.6)
    draw_sleeves(c, p, look, motif)
    half = top_half(p, hem_y, skirt)
    d = c.shape(mirrored(half), look.main, motif=motif)
    if p.get("overlay"):
        c.path(d, [], c.pattern(p["overlay"], look.trim))
    hem = hem_y if hem_y is not None else HEMS[p.get("hem", "hip")]
    if p.get("stripe"):  # racing stripes down both sides
        colour = p.get("stripeColour", look.trim)

        def stripes():
            for side in (1, -1):
                for x0 in (74.5, 78.0):
                    pts = [(x0, 60), (x0 + 2.0, 60), (x0 + 2.0 + 3, 250), (x0 + 3, 250)]
                    c.shape([(mx(x, side), y, True) for x, y in pts], colour, None, shaded=False)
        c.clipped(d, stripes)
    if p.get("panel"):  # a contrasting panel (yoke, colour block) across the chest
        colour = p.get("panelColour", look.accent)
        c.clipped(d, lambda: c.shape([(30, 60, True), (98, 60, True), (98, 90, True), (30, 90, True)], colour, None,
                                     shaded=False))
    if p.get("quilt"):
        c.clipped(d, lambda: [c.line([(30, y), (98, y + 1.5)], outline_of(look.main), 0.8, smooth=False)
                              for y in range(88, int(hem), 9)])
    if p.get("open"):
        draw_opening(c, p, look, hem)
    if p.get("neck") == "turtle":
        collar = tube([(64, 59.8, 6.5), (64, 72.8, 7.2)], "flat", "flat")
        c.shape(collar, look.main, motif=motif)
        for x in (-4.5, -1.5, 1.5, 4.5):
            c.line([(64 + x, 61), (64 + x * 1.08, 72)], outline_of(look.main), 0.6, smooth=False)
    if p.get("collar"):
        colour = p.get("collarColour", look.trim)
        for side in (1, -1):
            wing = [(64.6, 74.6), (69.8, 70.0), (73.6, 72.0), (69.4, 80.6, True)]
            c.shape([(mx(x, side), y) + tuple(r) for x, y, *r in wing], colour)
    if p.get("tie"):
        colour = p.get("tieColour", look.accent)
        c.shape([(62.4, 74.6, True), (65.6, 74.6, True), (65.0, 78.2, True), (63.0, 78.2, True)], colour)
        c.shape([(63.0, 78.0, True), (65.0, 78.0, True), (66.8, 101), (64, 105, True), (61.2, 101)], colour)
    if p.get("lacing"):
        for i in range(5):
            y = 90 + i * 7.0
            c.line([(61.2, y), (66.8, y + 5.5)], look.trim, 0.9, smooth=False)
            c.line([(66.8, y), (61.2, y + 5.5)], look.trim, 0.9, smooth=False)
        c.line([(64, 88), (64, 127)], shade(look.main, 0.7), 0.7, smooth=False)
    if p.get("zip"):
        c.line([(64, 74.5), (64, hem - 1)], p.get("zipColour", shade(look.main, 0.6)), 1.0, smooth=False)
        c.shape([(62.8, 78), (65.2, 78), (65.2, 83), (62.8, 83)], "#C8CCD2", "#8A9099", 0.6, shaded=False)
    if p.get("buttons"):
        n = p["buttons"]
        y0 = p.get("buttonsFrom", 80.0)
        y1 = p.get("buttonsTo", hem - 6)
        xs = [64.0] if not p.get("double") else [60.8, 67.2]
        for i in range(n):
            y = y0 + (y1 - y0) * (i / max(1, n - 1))
            for x in xs:
                c.circle(x, y, 1.25, p.get("buttonColour", contrast(look.main)), outline_of(look.main), 0.5)
    if p.get("pockets"):
        kind = p.get("pockets")
        for side in (1, -1):
            if kind == "chest":
                box = [(69.5, 95, True), (77.0, 95, True), (76.8, 104, True), (69.8, 104, True)]
                c.shape([(mx(x, side), y, True) for x, y, _ in box], look.main, motif=motif)
                flap = [(69.2, 94.2, True), (77.4, 94.2, True), (76.8, 97.6, True), (69.6, 97.6, True)]
                c.shape([(mx(x, side), y, True) for x, y, _ in flap], shade(look.main, 0.88))
                c.circle(mx(73.3, side), 96.4, 0.8, look.trim)
            else:  # hip pockets
                y = min(hem - 13, 128.0)
                box = [(69.0, y, True), (78.5, y, True), (78.4, y + 9.5, True), (69.2, y + 9.5, True)]
                c.shape([(mx(x, side), yy, True) for x, yy, _ in box], look.main, motif=motif)
                c.line([(mx(69.2, side), y + 3), (mx(78.4, side), y + 3)], outline_of(look.main), 0.7, smooth=False)
    if p.get("belt"):
        y = p.get("beltY", 117.5)
        colour = p.get("beltColour", look.accent)
        x0, x1 = 2 * CX - (F.outer_x(y) + p.get("ease", 2.2) + 0.4), F.outer_x(y) + p.get("ease", 2.2) + 0.4
        c.shape([(x0, y - 2.4, True), (x1, y - 2.4, True), (x1, y + 2.4, True), (x0, y + 2.4, True)], colour)
        if p.get("buckle", True):
            c.shape([(61.6, y - 2.9, True), (66.4, y - 2.9, True), (66.4, y + 2.9, True), (61.6, y + 2.9, True)],
                    "none", p.get("buckleColour", "#E2C25A"), 1.0, shaded=False)
    if p.get("bow"):  # a bow at the waist
        draw_bow(c, p.get("bowX", 64.0), p.get("bowY", 118.5), p.get("bowColour", look.accent), 1.0)
    if p.get("sash"):
        colour = p.get("sashColour", look.accent)
        band = tube([(79.5, 75.5, 3.6), (62, 104, 3.8), (49.5, 127, 3.8)], "flat", "flat")
        c.clipped(d, lambda: c.shape(band, colour))
        c.shape(tube([(50.5, 127, 2.2), (47.8, 141, 2.0)], "round", "round"), colour)
        c.shape(tube([(51.5, 127, 2.2), (54.0, 142, 2.0)], "round", "round"), colour)
        c.circle(50.8, 126.5, 3.0, colour, outline_of(colour), 0.8)
    if p.get("studs"):
        colour = p.get("studColour", "#D9DCE0")
        for side in (1, -1):
            for i in range(4):
                c.circle(mx(71.5 + i * 3.2, side), 73.8 + i * 1.4, 0.95, colour, "#7E848C", 0.4)
            for i in range(3):
                c.circle(mx(80 + 0.6 * i, side), 120 + i * 7.5, 0.95, colour, "#7E848C", 0.4)
    if p.get("fringe"):
        colour = look.trim
        for i in range(17):
            x = 50.0 + i * 1.75
            y = 92.5 + 3.2 * (1 - ((x - 64) / 14.0) ** 2)
            c.line([(x, y), (x + 0.3, y + 5.5)], colour, 0.8, smooth=False)
        hx = F.outer_x(hem) + p.get("ease", 2.2)
        n = int((hx - 64) * 2 / 1.9)
        for i in range(n + 1):
            x = 2 * CX - hx + i * 1.9
            c.line([(x, hem - 0.5), (x + 0.2, hem + 6.5)], colour, 0.8, smooth=False)
    if p.get("fur") and p.get("hem"):
        hx = F.outer_x(hem) + p.get("ease", 2.2)
        for i in range(int(hx - 64) // 2 * 2 + 1):
            x = 2 * CX - hx + i * 2.0
            c.circle(x, hem + 0.8, 1.8, "#FFFFFF", "#D8D2C8", 0.5)
    if p.get("print"):
        draw_print(c, p["print"], p.get("printColour", look.accent), 64, p.get("printY", 99.0), p.get("printSize", 7.0))
    if p.get("hemBand"):
        hx = F.outer_x(hem) + p.get("ease", 2.2)
        c.shape([(2 * CX - hx, hem - 3.2, True), (hx, hem - 3.2, True), (hx, hem, True), (2 * CX - hx, hem, True)],
                p.get("hemBandColour", look.trim))
    if p.get("ruffle"):
        x = F.outer_x(hem) + p.get("ease", 2.2)
        draw_scallops(c, 2 * CX - x, x, hem + 0.2, 2.3, look.trim)
    if p.get("shine"):
        c.path(d, [], c.pattern("shine", "#FFFFFF"))
    return d


def draw_opening(c, p, look, hem):
    """The open front of a jacket, vest or coat: the garment underneath, then the lapels."""
    inner = p.get("inner", "#F5F5F5")
    style = p.get("open")
    if style == "full":  # vest or open jacket: the shirt shows from neck to hem
        strip = [(64, 72.6), (69, 72.0, True), (68.0, 100), (66.5, hem - 0.5, True), (64, hem)]
        c.shape(mirrored(strip), inner)
    elif style == "v":  # a blazer closed at the waist
        strip = [(64, 72.8), (69.8, 71.8, True), (64, 112, True)]
        c.shape(mirrored(strip), inner)
        if p.get("innerTie"):
            c.shape([(63.0, 76.0, True), (65.0, 76.0, True), (66.2, 96), (64, 99, True), (61.8, 96)], p["innerTie"])
    elif style == "crop":  # a short jacket worn open over a top
        strip = [(64, 72.8), (69.8, 71.8, True), (67.0, 96), (68.5, hem, True), (64, hem)]
        c.shape(mirrored(strip), inner)
    if p.get("lapels", True) and style in ("v", "full", "crop"):
        colour = p.get("lapelColour", shade(look.main, 0.9))
        end = 112 if style == "v" else 96
        for side in (1, -1):
            lapel = [(69.8, 70.8, True), (75.6, 73.6), (73.6, 84, True), (66.2, end, True), (64.8, end - 2), (70.2, 80)]
            c.shape([(mx(x, side), y) + tuple(r) for x, y, *r in lapel], colour)
            if p.get("studs"):
                for i in range(4):
                    c.circle(mx(72.2 - i * 1.6, side), 78 + i * 6.5, 0.9, "#D9DCE0", "#7E848C", 0.4)


def draw_bow(c, x, y, colour, size=1.0):
    s = size
    for side in (1, -1):
        loop = [(x, y), (x + side * 6.5 * s, y - 4.2 * s), (x + side * 7.2 * s, y + 3.8 * s)]
        c.shape(loop, colour, tension=1.2)
        c.shape([(x + side * 0.8 * s, y + 1), (x + side * 4.5 * s, y + 8.5 * s, True), (x + side * 2.2 * s, y + 8.8 * s, True)],
                colour)
    c.circle(x, y, 1.8 * s, shade(colour, 0.9), outline_of(colour), 0.6)


def draw_scallops(c, x0, x1, y, r, colour):
    n = max(2, int((x1 - x0) / (2 * r)))
    step = (x1 - x0) / n
    d = "M%s %s" % (f(x0), f(y))
    for i in range(n):
        d += " A%s %s 0 0 0 %s %s" % (f(step / 2), f(r), f(x0 + step * (i + 1)), f(y))
    d += " Z"
    c.path(d, [(x0, y - r), (x1, y + r)], colour, outline_of(colour), 0.6)


def draw_print(c, kind, colour, x, y, size):
    s = size
    if kind == "star":
        c.shape(star_points(x, y, s), colour)
    elif kind == "bolt":
        c.shape([(x + 1.5 * s / 7, y - s, True), (x - 3.2 * s / 7, y + 0.8 * s / 7, True), (x + 0.2, y + 0.6, True),
                 (x - 1.4 * s / 7, y + s, True), (x + 3.4 * s / 7, y - 1.2 * s / 7, True), (x - 0.2, y - 0.6, True)], colour)
    elif kind == "planet":
        c.circle(x, y, s * 0.62, colour, outline_of(colour), 0.8)
        c.ellipse(x, y, s * 1.15, s * 0.3, "none", tint(colour, 0.5), 1.3, rotate=-18)
        c.circle(x - s * 0.2, y - s * 0.25, s * 0.16, tint(colour, 0.5))
    elif kind == "heart":
        c.path("M%s %s c-%s -%s -%s 0 -%s %s l%s %s l%s -%s c%s -%s -%s -%s -%s 0z" % (
            f(x), f(y - s * 0.3), f(s * 0.3), f(s * 0.6), f(s * 1.1), f(s * 0.6), f(s * 0.3), f(s * 0.6), f(s * 0.7),
            f(s * 0.6), f(s * 0.7), f(s * 0.6), f(s * 0.6), f(s * 0.6), f(s * 0.6), f(s * 0.6)),
            [(x - s, y - s), (x + s, y + s)], colour, outline_of(colour), 0.6)
    elif kind == "flower":
        for i in range(5):
            a = math.radians(i * 72 - 90)
            c.circle(x + math.cos(a) * s * 0.5, y + math.sin(a) * s * 0.5, s * 0.38, colour, outline_of(colour), 0.5)
        c.circle(x, y, s * 0.28, "#FFE08A")
    elif kind == "mirrorball":
        draw_mirror_ball(c, x, y, s)


def draw_mirror_ball(c, x, y, r):
    c.circle(x, y, r, "#C9CED6", "#7D8590", 0.7)
    d = " ".join("M%s %s L%s %s" % (f(x - r), f(y + k), f(x + r), f(y + k)) for k in (-r * 0.5, 0, r * 0.5))
    d += " " + " ".join("M%s %s L%s %s" % (f(x + k), f(y - r), f(x + k), f(y + r)) for k in (-r * 0.5, 0, r * 0.5))
    c.raw('<path d="%s" stroke="#8E96A3" stroke-width="%s" clip-path="none"/>' % (d, c.sw(0.4)), [])
    c.circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#FFFFFF", opacity=0.9)


def skirt_side(p, hem):
    """The right side of a dress's skirt from the waist to the hem corner and the hem centre."""
    shape = p.get("skirt", "aline")
    e = p.get("ease", 2.2)
    w = p.get("width", None)
    pts = []
    if shape == "ball":
        w = w or 40.0
        pts = [(80.2 + e * 0.3, 124.0), (86.0, 134.0), (93.5, 152.0), (99.0, 178.0), (102.5, 210.0), (64 + w, hem - 2)]
    elif shape == "mermaid":
        w = w or 29.0
        pts = [(F.outer_x(128) + e, 128.0), (F.outer_x(140) + e, 140.0), (F.outer_x(170) + 1.8, 170.0),
               (F.outer_x(198) + 1.2, 198.0), (80.5, 222.0), (64 + w, hem - 1)]
    elif shape == "sheath":
        w = w or 17.0
        pts = [(F.outer_x(128) + e, 128.0), (F.outer_x(140) + e, 140.0), (F.outer_x(175) + 2.6, 175.0),
               (F.outer_x(215) + 3.0, 215.0), (64 + w, hem - 1)]
    elif shape == "loose":
        w = w or 25.0
        pts = [(83.0, 128.0), (85.0, 150.0), (64 + w - 1, hem - 20), (64 + w, hem - 1)]
    else:  # aline, flare
        w = w or (24.0 if hem < 200 else 28.0)
        pts = [(F.outer_x(127) + e, 127.0), (F.outer_x(137) + e + 0.8, 137.0),
               (lerp_x(F.outer_x(137) + e + 0.8, 64 + w, 0.45), 137 + (hem - 137) * 0.45), (64 + w, hem - 1)]
    corner = pts[-1]
    pts[-1] = (corner[0], corner[1], True)
    pts.append((64, hem + p.get("hemDrop", 2.0)))
    return pts


def lerp_x(a, b, t):
    return a + (b - a) * t


def draw_dress(c, p, look):
    hem = SKIRT_HEMS[p.get("length", "knee")]
    skirt = skirt_side(p, hem)
    layered = p.get("layers")
    if layered:  # an under-skirt peeking out below
        under_skirt = skirt_side(dict(p, width=(p.get("width") or 40.0) + 2.5), hem + 0.5)
        c.shape(mirrored(top_half(p, None, under_skirt)), tint(look.main, 0.35))
    d = draw_top(c, p, look, hem, skirt)
    corner = skirt[-2]
    if p.get("hemLace"):
        draw_scallops(c, 2 * CX - corner[0], corner[0], corner[1] + 0.8, 2.4, look.trim)
    if p.get("tulle"):
        inner = [(x * 0.92 + 64 * 0.08, y) + tuple(r) for x, y, *r in skirt]
        c.clipped(d, lambda: c.shape(mirrored(top_half(p, None, inner)), "#FFFFFF", None, shaded=False, opacity=0.25))
    if p.get("folds"):
        for i in (-2, -1, 1, 2):
            x_top = 64 + i * 4.2
            x_bot = 64 + (corner[0] - 64) * i / 2.6
            c.line([(x_top, 128), (x_bot, corner[1] - 2)], outline_of(look.main), 0.7, opacity=0.6, smooth=False)
    if p.get("waistband"):
        y = 118.5
        x = F.outer_x(y) + p.get("ease", 2.2) + 0.3
        c.shape([(2 * CX - x, y - 2.2, True), (x, y - 2.2, True), (x, y + 2.2, True), (2 * CX - x, y + 2.2, True)],
                p.get("waistColour", look.accent))
    if p.get("bowAfter"):
        draw_bow(c, p.get("bowX", 64.0), p.get("bowY", 118.5), p.get("bowColour", look.accent), 1.0)
    if p.get("jewels"):
        for i, (x, y) in enumerate(((64, 92), (58, 110), (70, 110), (64, 118))):
            c.circle(x, y, 1.4, p.get("jewelColour", look.accent), "#FFFFFF", 0.5)
    return d


def draw_bikini(c, p, look):
    motif = look.motif(c)
    strap = look.trim
    c.line([(60.2, 87.5), (62.0, 72.0)], strap, 1.1, smooth=False)
    c.line([(67.8, 87.5), (66.0, 72.0)], strap, 1.1, smooth=False)
    c.line([(50.2, 97.0), (77.8, 97.0)], strap, 1.1, smooth=False)
    for side in (1, -1):
        if p.get("shells"):
            cx, cy = mx(70.5, side), 93.5
            fan = [(cx, cy + 5.8, True)] + [(cx + 7.6 * math.cos(math.radians(a)), cy - 0.2 - 6.2 * math.sin(math.radians(a)))
                                            for a in (200, 165, 130, 90, 50, 15, -20)]
            c.shape(fan, look.main, motif=motif)
            for a in (160, 125, 90, 55, 20):
                c.line([(cx, cy + 5.8), (cx + 6.6 * math.cos(math.radians(a)), cy - 0.2 - 5.4 * math.sin(math.radians(a)))],
                       outline_of(look.main), 0.6, smooth=False)
        else:
            tri = [(mx(65.4, side), 87.5), (mx(77.5, side), 92.0), (mx(75.5, side), 99.0, True), (mx(65.0, side), 98.5, True)]
            c.shape(tri, look.main, motif=motif)


def draw_onesie(c, p, look):
    draw_pants(c, dict(cut="jogger", length="long", ease=2.6, cuffs=True, waist=False), look)
    draw_top(c, dict(p, hem=p.get("hem", "tunic")), look)


# ---------------------------------------------------------------------------------------------
# Trousers and skirts


PANT_HEMS = {"shorts": 160.0, "hot": 154.0, "bermuda": 178.0, "knee": 198.0, "capri": 214.0, "long": 243.0}


def pant_ease(cut_, y, hem):
    if cut_ == "leggings":
        return 0.7
    if cut_ == "skinny":
        return 1.2
    if cut_ == "bootcut":
        return 2.2 + max(0.0, (y - 190) / max(1.0, hem - 190)) * 4.0
    if cut_ == "flare":
        return 2.2 + max(0.0, (y - 182) / max(1.0, hem - 182)) ** 1.4 * 9.0
    if cut_ == "wide":
        return 3.5 + (y - 140) / max(1.0, hem - 140) * 6.0
    if cut_ in ("cargo", "jogger"):
        return 3.0
    if cut_ == "board":
        return 3.0
    if cut_ == "breeches":
        return 3.0 + math.sin(max(0.0, min(1.0, (y - 140) / max(1.0, hem - 140))) * math.pi) * 1.5
    return 2.4


def pants_half(p):
    cut_ = p.get("cut", "straight")
    hem = PANT_HEMS[p.get("length", "long")]
    if cut_ == "jogger" and p.get("length", "long") == "long":
        hem = 240.0
    waist = p.get("waistY", 119.0)
    pts = [(64, waist + 0.6), (F.outer_x(waist) + 1.6, waist, True)]
    for y in (128.0, 137.0, 150.0, 166.0, 182.0, 198.0, 214.0, 230.0):
        if y < hem - 2:
            pts.append((F.outer_x(y) + pant_ease(cut_, y, hem), y))
    cx, hw = F.leg_at(hem)
    e = pant_ease(cut_, hem, hem)
    if cut_ == "jogger":
        e = 1.6
    outer = cx + hw + e
    # The legs part a little at the hem, so that trousers never read as a skirt.
    inner = max(65.2 if hem > 190 else 67.0, cx - hw - 0.8)
    if hem < 170:  # shorts: the legs start just below the crotch
        outer = F.outer_x(hem) + e
        inner = 67.4
    pts += [(outer, hem, True), (inner, hem + 0.4, True)]
    for y in (230.0, 214.0, 198.0, 182.0, 166.0):
        if hem - 4 > y > F.CROTCH_Y + 2 and hem > 190:
            cxi, hwi = F.leg_at(y)
            pts.append((max(64.0, cxi - hwi - pant_ease(cut_, y, hem) * 0.8), y))
    pts.append((64, F.CROTCH_Y, True))
    return pts, hem, outer, inner


def draw_pants(c, p, look):
    motif = look.motif(c, p.get("patternScale", 1.0))
    half, hem, outer, inner = pants_half(p)
    d = c.shape(mirrored(half), look.main, motif=motif)
    line = outline_of(look.main)
    waist = p.get("waistY", 119.0)
    # The inside leg seam and the waistband.
    c.line([(64, F.CROTCH_Y - 0.5), (64, waist + 8)], line, 0.7, smooth=False)
    if p.get("waist", True):
        x = F.outer_x(waist) + 1.6
        c.line([(2 * CX - x, waist + 3.2), (x, waist + 3.2)], line, 0.7, smooth=False)
    if p.get("fly"):
        c.line([(64, waist + 3.2), (64, waist + 15), (66.5, waist + 17)], line, 0.7)
        c.circle(64, waist + 1.6, 0.9, "#D9B44A")
    if p.get("drawstring"):
        c.line([(62.5, waist + 3), (61.5, waist + 10)], look.trim, 0.8)
        c.line([(65.5, waist + 3), (66.5, waist + 10)], look.trim, 0.8)
    if p.get("stripe"):
        colour = p.get("stripeColour", look.trim)

        def stripe():
            for side in (1, -1):
                pts = [(F.outer_x(y) + pant_ease(p.get("cut", "straight"), y, hem) - 1.0, y) for y in (122, 150, 190, hem + 2)]
                c.line([(mx(x, side), y) for x, y in pts], colour, 2.2)
        c.clipped(d, stripe)
    if p.get("pockets") == "cargo":
        for side in (1, -1):
            y = min(hem - 16, 166.0)
            x = F.outer_x(y) + pant_ease(p.get("cut", "straight"), y, hem)
            box = [(x - 9.5, y, True), (x - 0.6, y, True), (x - 0.9, y + 12, True), (x - 9.2, y + 12, True)]
            c.shape([(mx(a, side), b, True) for a, b, _ in box], look.main, motif=motif)
            c.line([(mx(x - 9.5, side), y + 3.6), (mx(x - 0.6, side), y + 3.6)], line, 0.7, smooth=False)
            c.circle(mx(x - 5, side), y + 2, 0.7, look.trim)
    elif p.get("pockets"):
        for side in (1, -1):
            c.line([(mx(69.5, side), waist + 1.5), (mx(76.5, side), waist + 8.5)], line, 0.8)
    if p.get("rips"):
        for side in (1, -1):
            for y, w in ((F.KNEE_Y - 3, 4.5), (F.KNEE_Y + 2, 3.6), (168, 3.0)):
                cx, _ = F.leg_at(y)
                c.ellipse(mx(cx, side), y, w, 1.1, tint(look.main, 0.55))
                c.line([(mx(cx - w + 0.5, side), y), (mx(cx + w - 0.5, side), y)], "#FFFFFF", 0.5, smooth=False)
    if p.get("cuffs"):
        for side in (1, -1):
            band = [(inner, hem - 3.2, True), (outer, hem - 3.2, True), (outer, hem, True), (inner, hem, True)]
            c.shape([(mx(x, side), y, True) for x, y, _ in band], p.get("cuffColour", shade(look.main, 0.88)))
            if p.get("cuffButtons"):
                c.circle(mx(outer - 1.5, side), hem - 1.6, 0.8, "#E2C25A")
    if p.get("fringe"):
        for side in (1, -1):
            n = int((outer - inner) / 1.5)
            for i in range(n + 1):
                x = inner + i * (outer - inner) / max(1, n)
                c.line([(mx(x, side), hem), (mx(x + 0.2, side), hem + 5.0)], look.trim, 0.8, smooth=False)
    if p.get("belt"):
        colour = p.get("beltColour", look.accent)
        x = F.outer_x(waist) + 1.8
        c.shape([(2 * CX - x, waist - 0.6, True), (x, waist - 0.6, True), (x, waist + 3.4, True),
                 (2 * CX - x, waist + 3.4, True)], colour)
        c.shape([(61.8, waist - 1.0, True), (66.2, waist - 1.0, True), (66.2, waist + 3.8, True), (61.8, waist + 3.8, True)],
                "none", "#E2C25A", 0.9, shaded=False)
    if p.get("shine"):
        c.path(d, [], c.pattern("shine", "#FFFFFF"))
    if p.get("pleats"):
        for side in (1, -1):
            c.line([(mx(69, side), waist + 3.5), (mx(69.5, side), waist + 14)], line, 0.7, smooth=False)


def draw_skirt(c, p, look):
    motif = look.motif(c, p.get("patternScale", 1.0))
    hem = SKIRT_HEMS[p.get("length", "knee")]
    shape = p.get("shape", "aline")
    waist = p.get("waistY", 119.0)
    e = 1.8
    pts = [(64, waist + 0.6), (F.outer_x(waist) + 1.6, waist, True), (F.outer_x(128) + e, 128.0),
           (F.outer_x(137) + e + 0.3, 137.0)]
    if shape == "pencil":
        w = F.outer_x(hem) + 1.6
        pts += [(F.outer_x(160) + 2.2, 160.0), (w, hem, True)]
    elif shape == "pleated":
        w = 64 + (22.0 if hem < 170 else 25.0)
        pts += [(w, hem, True)]
    else:
        w = 64 + p.get("width", 21.0 if hem < 170 else 24.0)
        pts += [(lerp_x(F.outer_x(137) + e, w, 0.55), 137 + (hem - 137) * 0.55), (w, hem, True)]
    pts.append((64, hem + 1.2))
    d = c.shape(mirrored(pts), look.main, motif=motif)
    line = outline_of(look.main)
    corner = pts[-2][0]
    x = F.outer_x(waist) + 1.6
    c.shape([(2 * CX - x, waist - 0.4, True), (x, waist - 0.4, True), (x + 0.3, waist + 4.0, True),
             (2 * CX - x - 0.3, waist + 4.0, True)], p.get("waistColour", shade(look.main, 0.9)), motif=motif)
    if shape == "pleated":
        for i in range(-4, 5):
            c.line([(64 + i * 2.6, waist + 4.2), (64 + (corner - 64) * i / 4.6, hem)], line, 0.7, smooth=False)
    if shape == "pencil":
        c.line([(64, hem - 9), (64, hem)], line, 0.8, smooth=False)
    if p.get("fringe"):
        for i in range(int((corner - 64) * 2 / 1.6) + 1):
            xx = 2 * CX - corner + i * 1.6
            c.line([(xx, hem), (xx, hem + 5.5)], look.trim, 0.8, smooth=False)
    if p.get("ruffle"):
        draw_scallops(c, 2 * CX - corner, corner, hem + 0.5, 2.2, look.trim)
    return d


# ---------------------------------------------------------------------------------------------
# Shoes (both feet)


def draw_shoes(c, p, look):
    for side in (1, -1):
        draw_shoe(c, p, look, side)


def pts_side(pts, side):
    return [(mx(x, side), y) + tuple(r) for x, y, *r in pts]


def draw_shoe(c, p, look, side):
    style = p.get("style", "sneaker")
    main = look.main
    motif = look.motif(c, p.get("patternScale", 0.7))
    sole = p.get("soleColour", "#F4F4F4" if style in ("sneaker", "hightop") else shade(main, 0.55))
    heel = p.get("heel", style in ("pump", "stiletto", "strappy", "wedge", "platform"))
    S = lambda pts: pts_side(pts, side)
    if heel and style not in ("wedge", "platform"):
        # the heel shows behind the outer side of the foot
        c.shape(S([(73.2, 244.5, True), (75.8, 244.8, True), (76.2, 256, True), (74.6, 256, True)]),
                p.get("heelColour", shade(main, 0.8)))
    if style in ("sneaker", "hightop"):
        if style == "hightop":
            c.shape(S(tube([(69.4, 227.5, 5.4), (69.4, 244, 5.9)], "flat", "flat")), main, motif=motif)
            c.shape(S(tube([(69.4, 227.3, 5.6), (69.4, 230.0, 5.7)], "flat", "flat")), look.trim)
        upper = [(65.2, 240.6), (73.8, 240.6), (77.6, 247.8), (77.8, 252.8, True), (63.6, 252.8, True), (63.6, 246.6)]
        c.shape(S(upper), main, motif=motif)
        c.shape(S([(63.3, 251.6, True), (78.1, 251.6, True), (78.0, 254.8), (76.6, 256, True), (64.6, 256, True),
                   (63.2, 254.8)]), sole)
        c.shape(S([(65.5, 248.2), (70.6, 246.6), (76.0, 248.0), (76.4, 251.6, True), (64.6, 251.6, True)]),
                p.get("toeColour", tint(main, 0.65) if not p.get("stripes") else "#FFFFFF"), shaded=False)
        for i in range(3):
            y = 242.2 + i * 1.9
            c.line(S([(68.0, y), (71.6, y + 0.5)]), p.get("laceColour", "#FFFFFF"), 0.9, smooth=False)
        if p.get("swoosh", True):
            c.line(S([(73.4, 249.6), (76.4, 245.6)]), look.trim, 1.2, smooth=False)
    elif style in ("flipflop", "sandal", "strappy"):
        tip = style == "strappy"
        c.shape(S([(63.6, 253.4, True), (77.4, 253.4, True), (77.0, 256, True), (64.0, 256, True)]),
                p.get("soleColour", shade(main, 0.8) if style != "flipflop" else main))
        if style == "flipflop":
            c.line(S([(66.0, 252.6), (70.4, 248.4), (75.4, 252.6)]), look.trim, 1.7, smooth=False)
            if p.get("shell"):
                c.circle(mx(70.4, side), 248.4, 1.9, look.accent, outline_of(look.accent), 0.6)
        else:
            for y in ((249.5, 252.8) if not tip else (247.6, 251.2)):
                c.line(S([(65.4, y), (75.8, y - 0.6)]), main, 1.6, smooth=False)
            c.line(S([(66.4, 243.0), (73.4, 243.0)]), main, 1.5, smooth=False)
            c.line(S([(69.6, 243.0), (70.2, 249.0)]), main, 1.3, smooth=False)
            if p.get("jewel"):
                c.circle(mx(70.2, side), 243.2, 1.2, look.accent, "#FFFFFF", 0.5)
    elif style in ("pump", "stiletto", "ballet", "maryjane", "loafer", "saddle", "glass"):
        high = style in ("pump", "stiletto", "glass") or heel
        if high:
            vamp = [(66.0, 246.2), (70.0, 244.8), (74.2, 246.4), (74.0, 252.0), (71.5, 256, True), (68.6, 256, True),
                    (66.0, 252.0)]
            if style == "stiletto":
                vamp = [(66.4, 246.8), (70.0, 245.6), (73.8, 247.0), (73.2, 252.6), (70.3, 256.2, True), (66.8, 252.6)]
        else:
            vamp = [(64.6, 246.8), (70.6, 245.2), (76.4, 247.0), (77.4, 252.4), (75.6, 256, True), (65.6, 256, True),
                    (64.0, 252.4)]
            if style in ("loafer", "saddle"):
                vamp = [(65.0, 242.6), (70.6, 241.8), (76.0, 243.0), (77.6, 250.0), (77.2, 254.6), (75.6, 256, True),
                        (65.6, 256, True), (63.8, 254.6), (63.8, 249.6)]
        if style == "glass":
            c.shape(S(vamp), main, "#7FB3D5", 1.0, opacity=0.75)
            c.line(S([(67.5, 247.4), (70.5, 246.4)]), "#FFFFFF", 0.9)
        else:
            c.shape(S(vamp), main, motif=motif)
        if style == "maryjane":
            c.line(S([(65.6, 244.6), (75.2, 244.2)]), main, 1.6, smooth=False)
            c.circle(mx(74.0, side), 244.3, 0.8, "#E2C25A")
        if style == "ballet" or p.get("bow"):
            c.circle(mx(70.6, side), 246.6, 1.0, look.accent)
            c.ellipse(mx(69.0, side), 246.4, 1.6, 1.0, look.accent)
            c.ellipse(mx(72.2, side), 246.4, 1.6, 1.0, look.accent)
        if style == "loafer":
            c.line(S([(66.2, 246.0), (75.2, 246.0)]), shade(main, 0.75), 1.2, smooth=False)
        if style == "saddle":
            c.shape(S([(67.2, 242.2), (74.2, 242.2), (75.2, 250.2, True), (66.2, 250.2, True)]), look.trim)
            for i in range(3):
                c.line(S([(68.6, 243.6 + i * 2), (72.8, 243.6 + i * 2)]), "#FFFFFF", 0.8, smooth=False)
        if p.get("strap"):
            c.line(S([(66.6, 241.4), (73.2, 241.4)]), main, 1.3, smooth=False)
        if p.get("jewel"):
            c.circle(mx(70.0, side), 247.4, 1.2, look.accent, "#FFFFFF", 0.5)
    elif style in ("wedge", "platform"):
        if style == "wedge":
            c.shape(S([(65.0, 250.0, True), (76.6, 246.4, True), (77.0, 256, True), (64.6, 256, True)]),
                    p.get("soleColour", "#D9B98C"))
            for i in range(3):
                c.line(S([(66.0, 251.8 + i * 1.4), (76.4, 250.4 + i * 1.8)]), "#B8966A", 0.5, smooth=False)
        else:
            c.shape(S([(64.2, 250.6, True), (76.8, 250.6, True), (77.0, 256, True), (64.0, 256, True)]),
                    p.get("soleColour", shade(main, 0.8)), motif=motif)
        vamp = [(66.0, 244.0), (70.2, 242.8), (74.4, 244.2), (75.6, 250.8, True), (65.0, 250.8, True)]
        c.shape(S(vamp), main, motif=motif)
        if p.get("strap"):
            c.line(S([(66.8, 240.6), (73.0, 240.6)]), main, 1.4, smooth=False)
    elif style in ("slipper", "bunny", "cloud"):
        body = [(63.0, 247.0), (70.4, 242.4), (78.0, 247.0), (78.6, 253.2), (76.4, 256, True), (64.4, 256, True), (62.4, 253.2)]
        if style == "cloud":
            for cx_, cy_, r in ((65.2, 251.5, 3.6), (69.0, 248.2, 4.2), (73.6, 248.8, 3.8), (76.2, 252.0, 3.4), (70.5, 252.8, 3.6)):
                c.circle(mx(cx_, side), cy_, r, main, outline_of(main), 0.9)
            for cx_, cy_, r in ((65.2, 251.5, 3.6), (69.0, 248.2, 4.2), (73.6, 248.8, 3.8), (76.2, 252.0, 3.4), (70.5, 252.8, 3.6)):
                c.circle(mx(cx_, side), cy_, r - 0.6, main)
            c.circle(mx(68.2, side), 247.2, 1.2, "#FFFFFF", opacity=0.8)
        else:
            c.shape(S(body), main, motif=motif)
            c.shape(S([(63.6, 253.0, True), (77.4, 253.0, True), (76.4, 256, True), (64.4, 256, True)]), tint(main, 0.45),
                    shaded=False)
        if style == "bunny":
            for dx, rot in ((-2.6, -12), (2.6, 12)):
                c.ellipse(mx(70.4 + dx, side), 238.6, 1.9, 5.0, main, outline_of(main), 0.8, rotate=rot * side)
                c.ellipse(mx(70.4 + dx, side), 238.8, 0.9, 3.4, look.accent, rotate=rot * side)
            c.circle(mx(68.8, side), 247.0, 0.8, "#2A2323")
            c.circle(mx(72.0, side), 247.0, 0.8, "#2A2323")
            c.circle(mx(70.4, side), 249.0, 0.9, look.accent)
    elif style in ("boot", "cowboy", "skate", "moon", "gogo"):
        draw_boot(c, p, look, side, style, motif)
    if p.get("sparkle"):
        c.circle(mx(67.8, side), 247.5, 0.9, "#FFFFFF", opacity=0.9)
        c.circle(mx(73.0, side), 250.0, 0.6, "#FFFFFF", opacity=0.9)


BOOT_TOPS = {"ankle": 232.0, "calf": 212.0, "knee": 191.0, "over": 178.0}


def draw_boot(c, p, look, side, style, motif):
    main = look.main
    S = lambda pts: pts_side(pts, side)
    top = BOOT_TOPS[p.get("height", "calf")]
    cx, hw = F.leg_at(top)
    widen = p.get("ease", 1.9)
    if style == "moon":
        widen = 4.2
    if style == "gogo":
        widen = 1.5
    heel = p.get("heel", style in ("cowboy",))
    if heel:
        c.shape(S([(72.6, 248.5, True), (76.6, 248.5, True), (76.2, 256, True), (73.0, 256, True)]),
                p.get("heelColour", shade(main, 0.6)))
    shaft_spine = [(cx, top, hw + widen), (F.leg_at(226)[0], 226.0, F.leg_at(226)[1] + widen),
                   (69.2, 241.0, 3.2 + widen + 0.6)]
    if p.get("slant"):
        shaft_spine[0] = (cx, top, hw + widen + 0.8)
    shaft = tube(shaft_spine, "flat", "flat")
    if p.get("slant"):  # the cowboy boot's dip at the front
        shaft[0] = (shaft[0][0], shaft[0][1] - 1.5, True)
        shaft[-1] = (shaft[-1][0], shaft[-1][1] - 1.5, True)
    if style == "skate":
        blade = [(63.6, 253.4, True), (77.0, 253.4, True), (77.4, 254.4, True), (77.2, 256, True), (63.8, 256, True)]
        c.shape(S([(66.0, 251.0, True), (67.0, 251.0, True), (67.0, 253.6, True), (66.0, 253.6, True)]), "#B8C0CA")
        c.shape(S([(74.0, 251.0, True), (75.0, 251.0, True), (75.0, 253.6, True), (74.0, 253.6, True)]), "#B8C0CA")
        c.shape(S(blade), "#DCE2EA", "#8D96A3", 0.8, shaded=False)
    c.shape(S(shaft), main, motif=motif)
    thick = p.get("sole", 4.0)
    sole_y = min(252.0, 256.6 - thick) if style != "skate" else 250.8
    toe = [(64.6, 241.4), (74.0, 241.4), (77.6, 247.4), (78.0, sole_y, True), (63.4, sole_y, True), (63.2, 246.2)]
    if style == "cowboy" or p.get("toe") == "pointed":
        toe = [(64.8, 241.4), (73.8, 241.4), (76.4, 247.0), (73.6, sole_y, True), (66.6, sole_y, True), (64.4, 246.8)]
    if style == "moon":
        toe = [(62.6, 240.0), (76.6, 240.0), (80.0, 247.0), (80.2, sole_y, True), (60.8, sole_y, True), (61.0, 246.0)]
    c.shape(S(toe), main, motif=motif)
    if style != "skate":
        xs = (toe[4][0] - 0.4, toe[3][0] + 0.4)
        c.shape(S([(xs[0], sole_y - 0.6, True), (xs[1], sole_y - 0.6, True), (xs[1], 256.0, True), (xs[0], 256.0, True)]),
                p.get("soleColour", shade(main, 0.55) if lightness(main) > 0.2 else "#3A3A3A"))
    line = outline_of(main)
    if p.get("cuff"):
        band = tube([(cx, top - 0.5, hw + widen + 0.8), (cx, top + 4.5, hw + widen + 0.6)], "flat", "flat")
        c.shape(S(band), p.get("cuffColour", shade(main, 0.85)))
    if p.get("fur"):
        for i in range(6):
            x = cx - hw - widen + i * (2 * (hw + widen)) / 5.0
            c.circle(mx(x, side), top + 0.5, 2.3, "#FFFFFF", "#D8D2C8", 0.6)
    if p.get("laces"):
        for i in range(int((241 - top) / 3.2)):
            y = top + 2 + i * 3.2
            cxl, _ = F.leg_at(y)
            c.line(S([(cxl - 2.0, y), (cxl + 2.0, y + 1.8)]), "#EDEDED", 0.7, smooth=False)
            c.line(S([(cxl + 2.0, y), (cxl - 2.0, y + 1.8)]), "#EDEDED", 0.7, smooth=False)
    if p.get("studs"):
        for i in range(int((238 - top) / 5.0)):
            y = top + 3 + i * 5.0
            cxs, hws = F.leg_at(y)
            c.circle(mx(cxs + hws + widen - 1.6, side), y, 0.95, "#D9DCE0", "#7E848C", 0.4)
            c.circle(mx(cxs - hws - widen + 1.6, side), y, 0.95, "#D9DCE0", "#7E848C", 0.4)
    if p.get("buckles"):
        for y in p.get("buckleAt", (top + 5, top + 14)):
            cxb, hwb = F.leg_at(y)
            w = hwb + widen + 0.3
            c.shape(S([(cxb - w, y - 1.2, True), (cxb + w, y - 1.2, True), (cxb + w, y + 1.2, True), (cxb - w, y + 1.2, True)]),
                    p.get("strapColour", shade(main, 0.7)))
            c.shape(S([(cxb + 0.5, y - 1.8, True), (cxb + 3.5, y - 1.8, True), (cxb + 3.5, y + 1.8, True), (cxb + 0.5, y + 1.8, True)]),
                    "none", "#E2C25A", 0.8, shaded=False)
    if p.get("stitch") or style == "cowboy":
        colour = p.get("stitchColour", look.trim)
        y0 = top + 5
        c.line(S([(cx - 2.6, y0 + 2), (cx, y0 - 1.5), (cx + 2.6, y0 + 2), (cx, y0 + 6), (cx - 2.6, y0 + 2)]), colour, 0.8)
        c.line(S([(cx, y0 + 6), (F.leg_at(230)[0], 236)]), colour, 0.7, dash="1.2 1.2")
    if p.get("fringe"):
        for i in range(5):
            y = top + 3 + i * 2.4
            xo = F.leg_at(y)[0] + F.leg_at(y)[1] + widen
            c.line(S([(xo, y), (xo + 4.2, y + 2.4)]), look.trim, 0.8, smooth=False)
    if p.get("quilt") or style == "moon":
        for i in range(1, 4):
            y = top + (252 - top) * i / 4.0
            cxq, hwq = F.leg_at(min(y, 240))
            w = hwq + widen + (3 if y > 240 else 0)
            c.line(S([(cxq - w + 0.6, y), (cxq + w - 0.6, y + 0.5)]), line, 0.7, smooth=False)
    if p.get("shine") or style == "gogo":
        c.line(S([(cx - hw - widen + 2.0, top + 3), (F.leg_at(232)[0] - 2.2, 236)]), "#FFFFFF", 1.4, opacity=0.7)
    if p.get("stars"):
        for y in (top + 8, top + 20):
            cxs, _ = F.leg_at(y)
            c.shape(star_points(mx(cxs, side), y, 2.6), p.get("starColour", look.accent))


# ---------------------------------------------------------------------------------------------
# Hats


def draw_hat(c, p, look):
    style = p.get("style", "cap")
    main, accent, trim = look.main, look.accent, look.trim
    motif = look.motif(c, p.get("patternScale", 1.0))
    if style == "sunhat":
        rx = p.get("brim", 36.0)
        c.ellipse(64, 25.5, rx, 7.6, main, outline_of(main), 1.2)
        if motif:
            c.ellipse(64, 25.5, rx, 7.6, motif)
        c.ellipse(64, 25.5, rx - 5, 4.8, "none", shade(main, 0.8), 0.6)
        crown = [(48.5, 25.0, True), (49.2, 13.0), (64, 7.5), (78.8, 13.0), (79.5, 25.0, True), (64, 27.2)]
        c.shape(crown, main, motif=motif)
        c.shape([(48.7, 19.8, True), (79.3, 19.8, True), (79.5, 24.6, True), (64, 26.4), (48.5, 24.6, True)],
                p.get("bandColour", accent))
        deco = p.get("ornament")
        if deco == "flowers":
            for x, colour in ((75.0, accent), (80.5, trim), (70.0, tint(accent, 0.4))):
                draw_print(c, "flower", colour, x, 22.0, 5.0)
        elif deco == "shell":
            c.circle(76.5, 22.2, 3.4, trim, outline_of(trim), 0.7)
            c.line([(74.5, 24.0), (76.5, 19.5), (78.5, 24.0)], outline_of(trim), 0.6)
    elif style in ("visor", "cap"):
        if style == "cap":
            crown = [(46.5, 28.0, True), (47.2, 17.5), (64, 9.6), (80.8, 17.5), (81.5, 28.0, True), (64, 29.2)]
            c.shape(crown, main, motif=motif)
            c.line([(64, 9.8), (64, 28.5)], outline_of(main), 0.6)
            c.circle(64, 10.2, 1.6, shade(main, 0.85))
        else:
            band = [(45.8, 23.6, True), (82.2, 23.6, True), (82.4, 28.6, True), (64, 29.6), (45.6, 28.6, True)]
            c.shape(band, main, motif=motif)
        bill = [(44.5, 27.4), (64, 26.0), (83.5, 27.4), (80.0, 33.2), (64, 35.4), (48.0, 33.2)]
        c.shape(bill, p.get("billColour", shade(main, 0.92)), motif=motif)
        if p.get("sweatband"):
            c.shape([(46.6, 25.2, True), (81.4, 25.2, True), (81.6, 28.4, True), (64, 29.2), (46.4, 28.4, True)], trim)
        if p.get("stripe"):
            c.line([(48.8, 31.0), (64, 33.0), (79.2, 31.0)], trim, 1.4)
    elif style == "crown":
        h = p.get("height", 14.0)
        pts = [(50.0, 22.5, True), (49.0, 22.5 - h, True), (54.5, 17.0 - h * 0.3, True), (58.0, 22.0 - h, True),
               (64, 17.0 - h * 0.5, True), (70.0, 22.0 - h, True), (73.5, 17.0 - h * 0.3, True), (79.0, 22.5 - h, True),
               (78.0, 22.5, True), (64, 23.8)]
        c.shape(pts, main)
        c.shape([(49.6, 19.0, True), (78.4, 19.0, True), (78.0, 22.5, True), (64, 23.8), (50.0, 22.5, True)],
                shade(main, 0.9))
        for x, y in ((49.0, 22.5 - h), (58.0, 22.0 - h), (70.0, 22.0 - h), (79.0, 22.5 - h)):
            c.circle(x, y, 1.5, tint(main, 0.4), outline_of(main), 0.5)
        c.circle(64, 14.5 - h * 0.15, 2.4, accent, "#FFFFFF", 0.6)
        for x in (56.0, 72.0):
            c.circle(x, 20.9, 1.4, p.get("jewel2", trim), "#FFFFFF", 0.4)
        c.circle(63.0, 13.8 - h * 0.15, 0.7, "#FFFFFF")
    elif style in ("veil", "flowerveil"):
        long_ = style == "veil"
        bottom = 176.0 if long_ else 118.0
        veil = [(64, 15.0), (76.0, 16.0), (87.0, 26.0), (92.0, 60.0), (97.0, bottom - 30), (100.0, bottom, True),
                (86.0, bottom + 3.0, True), (84.0, 80.0), (84.4, 40.0), (80.0, 24.0), (64, 20.0)]
        veil_fill = p.get("veilColour", "#FFFFFF")
        d, hull = curve(mirrored(veil))
        c.path(d, hull, veil_fill, opacity=0.55)
        c.path(d, hull, c.pattern("lace", shade(veil_fill, 0.78)), opacity=0.6)
        c.path(d, hull, "none", shade(veil_fill, 0.72), 0.7)
        for side in (1, -1):
            draw_scallops(c, mx(86.0, side) if side > 0 else mx(100.0, side), mx(100.0, side) if side > 0 else mx(86.0, side),
                          bottom + 1.5, 1.8, veil_fill)
        if long_:
            c.shape([(56.0, 17.0), (64, 14.0), (72.0, 17.0), (70.0, 20.0), (58.0, 20.0)], main)
            for x in (57.5, 60.8, 64.0, 67.2, 70.5):
                c.circle(x, 16.2 - 1.2 * (1 - ((x - 64) / 7) ** 2), 1.3, "#FFFFFF", "#CFC6B8", 0.5)
        else:
            colours = [accent, trim, tint(accent, 0.4)]
            for i in range(9):
                a = math.pi * (0.08 + 0.84 * i / 8.0)
                x = 64 - math.cos(a) * 19.0
                y = 24.5 - math.sin(a) * 9.0
                draw_print(c, "flower", colours[i % 3], x, y, 4.8)
                if i % 2:
                    c.ellipse(x + 2.4, y + 2.6, 1.8, 1.0, "#7FB069", rotate=30)
    elif style == "beanie":
        dome = [(45.6, 29.0, True), (46.4, 15.5), (64, 6.8), (81.6, 15.5), (82.4, 29.0, True), (64, 30.0)]
        c.shape(dome, main, motif=c.pattern("knit", shade(main, 0.8)))
        band = [(45.0, 22.5, True), (83.0, 22.5, True), (83.2, 30.0, True), (64, 31.2), (44.8, 30.0, True)]
        c.shape(band, p.get("bandColour", shade(main, 0.92)))
        for x in range(47, 82, 3):
            c.line([(x, 23.2), (x, 30.0)], outline_of(main), 0.5, smooth=False, opacity=0.6)
        if p.get("snowflake"):
            c.raw('<path d="M64 11.5 L64 20.5 M60.1 13.75 L67.9 18.25 M60.1 18.25 L67.9 13.75" stroke="%s" stroke-width="%s" '
                  'stroke-linecap="round"/>' % (trim, c.sw(1.1)), [(60, 11), (68, 21)])
        pom = p.get("pompom", True)
        if pom:
            for i in range(10):
                a = 2 * math.pi * i / 10
                c.circle(64 + math.cos(a) * 4.0, 5.8 + math.sin(a) * 3.6, 2.4, trim, outline_of(trim), 0.6)
            c.circle(64, 5.8, 4.2, trim)
    elif style == "furhat":
        for i in range(13):
            a = math.pi * (1.0 + i / 12.0)
            c.circle(64 + math.cos(a) * 18.0, 24.0 + math.sin(a) * 15.0, 5.2, main, outline_of(main), 0.8)
        c.shape([(45.2, 28.5, True), (46.0, 17.0), (64, 9.0), (82.0, 17.0), (82.8, 28.5, True), (64, 30.4)], main, None)
        for i in range(14):
            x = 45.0 + i * 2.9
            c.circle(x, 27.6 + (1 - ((x - 64) / 19.5) ** 2) * 1.2, 2.6, main, None)
        for x, y in ((56, 17), (64, 13), (72, 17), (60, 22), (68, 22)):
            c.line([(x, y), (x + 1.6, y + 1.6)], shade(main, 0.8), 0.6)
    elif style in ("cowboy", "rodeo"):
        brim = [(23.0, 12.5, True), (33.0, 24.5), (64, 31.5), (95.0, 24.5), (105.0, 12.5, True), (93.0, 18.5), (64, 21.0),
                (35.0, 18.5)]
        c.shape(brim, shade(main, 0.92), motif=motif)
        crown = [(47.0, 25.5, True), (46.0, 12.0), (51.0, 3.6), (58.0, 6.0), (64, 9.2), (70.0, 6.0), (77.0, 3.6),
                 (82.0, 12.0), (81.0, 25.5, True), (64, 27.4)]
        c.shape(crown, main, motif=motif)
        c.line([(64, 9.5), (64, 18.0)], outline_of(main), 0.7)
        c.shape([(46.6, 20.0, True), (81.4, 20.0, True), (81.1, 24.4, True), (64, 26.0), (46.9, 24.4, True)],
                p.get("bandColour", accent))
        if p.get("concho", True):
            c.circle(76.0, 22.4, 1.8, "#D9DCE0", "#7E848C", 0.6)
        if style == "rodeo":
            c.line([(30.0, 20.0), (64, 28.6), (98.0, 20.0)], trim, 0.7, dash="1.4 1.2")
    elif style == "pith":
        c.shape([(33.0, 29.0), (64, 22.5), (95.0, 29.0), (88.0, 32.4), (64, 30.6), (40.0, 32.4)], shade(main, 0.92))
        c.shape([(46.0, 26.5, True), (46.5, 15.0), (64, 5.0), (81.5, 15.0), (82.0, 26.5, True), (64, 28.6)], main)
        c.shape([(46.2, 22.0, True), (81.8, 22.0, True), (82.0, 26.0, True), (64, 27.8), (46.0, 26.0, True)], accent)
        c.line([(64, 5.5), (64, 21.5)], outline_of(main), 0.6)
        c.circle(64, 5.2, 1.6, shade(main, 0.85))
    elif style == "bush":
        c.shape([(36.0, 31.0), (46.0, 24.0, True), (82.0, 24.0, True), (92.0, 31.0), (64, 33.0)], main, motif=motif)
        c.shape([(47.0, 25.0, True), (48.5, 12.5), (64, 9.0), (79.5, 12.5), (81.0, 25.0, True), (64, 26.4)], main, motif=motif)
        c.shape([(47.4, 20.0, True), (80.6, 20.0, True), (80.9, 24.6, True), (64, 26.0), (47.1, 24.6, True)],
                p.get("bandColour", accent))
        c.line([(81.0, 22.5), (88.0, 14.0)], shade(main, 0.7), 1.0)
    elif style == "tricorn":
        pts = [(26.0, 12.0, True), (40.0, 16.0), (64, 8.0), (88.0, 16.0), (102.0, 12.0, True), (94.0, 24.0), (64, 31.5, True),
               (34.0, 24.0)]
        c.shape([(47.0, 22.0, True), (48.0, 8.0), (64, 1.8), (80.0, 8.0), (81.0, 22.0, True)], shade(main, 0.85))
        c.shape(pts, main, motif=motif)
        c.line([(27.6, 13.2), (40.0, 17.0), (64, 9.4), (88.0, 17.0), (100.4, 13.2)], trim, 1.4)
        c.line([(94.0, 24.0), (64, 30.4), (34.0, 24.0)], trim, 1.1)
        if p.get("feather", True):
            c.shape([(78.0, 12.0), (91.0, 2.0), (95.0, 3.0), (82.0, 14.0, True)], tint(accent, 0.2))
    elif style == "bubble":
        glass = c.gradient([(0, "#FFFFFF", 0.55), (0.55, "#CFE8FF", 0.18), (1, "#9CC8F0", 0.35)], 1.0, 1.0)
        c.circle(64, 39.0, 31.0, glass, "#9FB7CC", 1.4)
        c.path("M44 22 Q52 12.5 64 11.5", [(44, 11.5), (64, 22)], "none", "#FFFFFF", 2.4, opacity=0.85)
        c.circle(84.0, 26.0, 2.4, "#FFFFFF", opacity=0.7)
        ring = [(38.0, 62.0, True), (90.0, 62.0, True), (88.0, 71.0, True), (64, 74.0), (40.0, 71.0, True)]
        c.shape(ring, main, motif=None)
        c.line([(40.0, 66.5), (88.0, 66.5)], tint(main, 0.5), 1.0, smooth=False)
        c.circle(64, 68.5, 2.0, accent, outline_of(accent), 0.6)
    elif style == "antenna":
        c.path("M44.5 27 Q46 14.5 64 13.5 Q82 14.5 83.5 27", [(44.5, 13.5), (83.5, 27)], "none", outline_of(main), 4.4)
        c.path("M44.5 27 Q46 14.5 64 13.5 Q82 14.5 83.5 27", [(44.5, 13.5), (83.5, 27)], "none", main, 3.0)
        for side in (1, -1):
            c.line([(mx(70.0, side), 14.5), (mx(76.0, side), 4.5)], "#B8C0CA", 1.1)
            c.circle(mx(76.8, side), 3.6, 3.0, accent if side > 0 else trim, outline_of(accent), 0.7)
            c.ellipse(mx(76.8, side), 3.6, 5.4, 1.3, "none", tint(main, 0.4), 1.0, rotate=-20 * side)
    elif style == "fascinator":
        c.path("M46 28 Q50 18 62 15", [(46, 15), (62, 28)], "none", shade(main, 0.7), 1.2)
        for a, l in ((-75, 16), (-55, 19), (-35, 14)):
            x0, y0 = 75.0, 16.0
            x1 = x0 + l * math.cos(math.radians(a))
            y1 = y0 + l * math.sin(math.radians(a))
            c.shape([(x0, y0, True), (lerp_x(x0, x1, 0.5) - 2.4, lerp_x(y0, y1, 0.5)), (x1, y1, True),
                     (lerp_x(x0, x1, 0.5) + 2.4, lerp_x(y0, y1, 0.5))], tint(main, 0.15))
            c.line([(x0, y0), (x1, y1)], shade(main, 0.7), 0.5)
        c.ellipse(75.0, 17.5, 7.5, 4.2, main, outline_of(main), 0.9, rotate=-15)
        draw_print(c, "flower", accent, 73.0, 18.5, 4.4)
        c.path("M68 14 L82 12 L84 22 L70 23 Z", [(68, 12), (84, 23)], c.pattern("lace", shade(main, 0.6)), opacity=0.8)
    elif style == "headband":
        c.path("M45 30 Q46 15.5 64 14.5 Q82 15.5 83 30", [(45, 14.5), (83, 30)], "none", outline_of(main), 4.4)
        c.path("M45 30 Q46 15.5 64 14.5 Q82 15.5 83 30", [(45, 14.5), (83, 30)], "none", main, 3.0)
    elif style == "bandana":
        c.shape([(45.0, 27.0, True), (46.0, 15.0), (64, 9.5), (82.0, 15.0), (83.0, 27.0, True), (64, 25.0)], main, motif=motif)
        c.shape([(82.0, 24.0), (91.0, 30.0), (88.0, 33.0, True)], main)
        c.shape([(82.0, 24.0), (87.0, 36.0), (84.0, 37.0, True)], main)
    if p.get("shine"):
        c.circle(56.0, 14.0, 1.4, "#FFFFFF", opacity=0.8)


# ---------------------------------------------------------------------------------------------
# Hair


HAIR_LENGTH = {"ear": 40.0, "chin": 62.0, "shoulder": 86.0, "chest": 110.0, "waist": 134.0}


def hair_mass(length, volume, wave, asym=0.0):
    """The right half of a hair mass, from the crown to the lock's end and back up behind the face."""
    v = volume
    end = HAIR_LENGTH.get(length, length if isinstance(length, (int, float)) else 86.0)
    pts = [(64, 14.0 - v * 0.6), (77.5, 16.0 - v * 0.3), (85.6 + v * 0.4, 25.5), (87.8 + v, 38.0)]
    if end <= 42:
        pts += [(86.4 + v * 0.5, 41.5, True), (82.6, 40.5), (79.5, 36.0), (64, 35.0)]
        return pts
    steps = max(1, int((end - 40) / 11))
    for i in range(1, steps + 1):
        y = 38 + (end - 38) * i / (steps + 0.4)
        x = 88.6 + v + min(3.0, (y - 40) * 0.06) + (wave if i % 2 else -wave * 0.5)
        pts.append((x, y))
    pts.append((86.0 + v * 0.6, end, True))
    inner_x = 79.6 if end > 70 else 81.0
    pts += [(inner_x, end - 1.0, True)]
    if end > 66:
        for i in range(steps, 0, -1):
            y = 60 + (end - 60) * i / (steps + 1.0)
            pts.append((79.4 + (wave * 0.5 if i % 2 else 0), y))
        pts.append((79.2, 60.0))
    pts += [(78.4, 50.0), (72.0, 47.0), (64, 47.0)]
    return pts


FRINGES = {
    "straight": [(44.6, 28.5), (47.2, 20.5), (64, 16.6), (80.8, 20.5), (83.4, 28.5), (81.6, 32.0, True),
                 (76.0, 31.4), (72.4, 32.6, True), (69.2, 31.2), (64.0, 32.6, True), (59.2, 31.2), (55.6, 32.6, True),
                 (51.6, 31.4), (46.4, 32.0, True)],
    "side": [(44.2, 33.0), (45.8, 21.5), (64, 16.0), (81.8, 21.0), (84.0, 31.5), (81.4, 30.0), (76.0, 26.4),
             (68.0, 26.0), (58.0, 29.0), (50.5, 34.0), (46.0, 38.0, True)],
    "deepside": [(44.0, 36.0), (45.4, 21.5), (64, 15.8), (82.0, 21.0), (84.4, 33.0), (81.2, 29.4), (74.0, 25.4),
                 (63.0, 27.0), (54.0, 32.0), (48.5, 39.0), (45.0, 44.0, True)],
    "middle": [(44.6, 38.0), (46.0, 22.0), (64, 16.4), (82.0, 22.0), (83.4, 38.0, True), (80.6, 33.0), (75.6, 25.6),
               (64.0, 22.6, True), (52.4, 25.6), (47.4, 33.0)],
    "back": [(45.2, 31.0), (47.0, 21.0), (64, 16.6), (81.0, 21.0), (82.8, 31.0, True), (80.6, 28.0), (72.0, 24.6),
             (64.0, 24.0), (56.0, 24.6), (47.4, 28.0)],
    "messy": [(44.4, 30.0), (46.6, 20.0), (64, 15.6), (81.4, 20.0), (83.8, 30.0), (81.8, 33.0, True), (79.0, 28.4),
              (75.6, 31.8, True), (72.4, 27.4), (68.4, 31.2, True), (64.6, 26.6), (60.2, 31.6, True), (57.0, 27.2),
              (53.0, 31.4, True), (50.0, 27.6), (46.6, 32.6, True)],
    "pixie": [(44.0, 36.5), (45.4, 21.0), (64, 15.4), (82.4, 20.5), (84.6, 33.0), (81.4, 29.0, True), (77.2, 28.8),
              (72.6, 25.8, True), (66.8, 28.6), (60.4, 27.2, True), (55.0, 31.2), (50.0, 30.8, True), (47.4, 37.5, True)],
}


def draw_hair(c, p, look):
    colour = look.main
    style = p.get("style", "long")
    length = p.get("length", "shoulder")
    volume = p.get("volume", 1.0)
    wave = p.get("wave", 0.0)
    fringe = p.get("fringe", "side")
    fill = colour
    if p.get("ombre"):
        fill = c.gradient([(0, colour, 1.0), (0.45, colour, 1.0), (1, p["ombre"], 1.0)], 0.0, 1.0)
    line = outline_of(colour)
    hi = tint(colour, 0.35)
    lo = shade(colour, 0.78)

    # Behind-the-head pieces first: ponytails, buns and braids that stick out.
    extras = p.get("extras", [])
    for extra in extras:
        draw_hair_extra(c, extra, p, colour, fill, line, behind=True)

    if style == "mohawk":
        crest = [(64, -1.0), (69.0, 2.5, True), (67.8, 7.0), (73.0, 7.5, True), (71.0, 12.0), (76.5, 14.5, True),
                 (73.5, 18.0), (77.5, 23.5, True), (71.0, 24.5), (64, 23.0)]
        c.path(curve(mirrored([(64, 16.5), (77.5, 18.0), (83.0, 27.0), (83.6, 38.0, True), (81.0, 37.0), (64, 30.0)]))[0],
               [], lo, opacity=0.45)
        c.shape(mirrored(crest), fill, line, 1.1)
        c.line([(64, 2.0), (64, 21.0)], hi, 0.8, opacity=0.7)
        return
    if style != "none":
        mass = hair_mass(length, volume, wave)
        if p.get("short_left"):  # swept to the right: the left side is tucked behind the ear
            tucked = hair_mass("ear", volume, 0)
            outline = mass + [mirror_pt(q) for q in reversed(tucked) if abs(q[0] - CX) > 1e-6]
        else:
            outline = mirrored(mass)
        fx, fy, frx, fry = F.FACE
        ident = c.uid("face")
        c.defs[ident] = ('<mask id="%s" maskUnits="userSpaceOnUse" x="-20" y="-20" width="170" height="300">'
                         '<rect x="-20" y="-20" width="170" height="300" fill="#FFFFFF"/>'
                         '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000000"/>'
                         '<rect x="%s" y="%s" width="%s" height="40" fill="#000000"/></mask>'
                         % (ident, f(fx), f(fy), f(frx), f(fry), f(fx - frx * 0.62), f(fy + fry * 0.55), f(frx * 1.24)))
        d, hull = curve(outline)
        c.path(d, hull, line, line, 2.4, extra='mask="url(#%s)"' % ident)
        c.path(d, hull, fill, extra='mask="url(#%s)"' % ident)
        c.path(d, hull, c.gradient_shade(), extra='mask="url(#%s)"' % ident)
        # Strands down the locks.
        end = HAIR_LENGTH.get(length, 86.0)
        if end > 50:
            for side in ((1, -1) if not p.get("short_left") else (1,)):
                for dx in (2.2, 5.2):
                    c.line([(mx(81.4 + dx * 0.6, side), 44.0), (mx(82.0 + dx * 0.5 + wave * 0.4, side), (44 + end) / 2),
                            (mx(81.0 + dx * 0.6, side), end - 4.0)], lo, 0.7, opacity=0.8)
    shape = FRINGES.get(fringe)
    if shape:
        c.shape(shape, fill, line, 1.1)
        c.line([(55.0, 20.0), (64, 17.6), (73.0, 19.4)], hi, 1.4, opacity=0.6)
    for extra in extras:
        draw_hair_extra(c, extra, p, colour, fill, line, behind=False)


def mirror_pt(q):
    return (2 * CX - q[0], q[1]) + tuple(q[2:])


def draw_braid(c, spine, colour, line, tie=None, width=4.2):
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        w = width * (1 - 0.35 * i / max(1, n - 1))
        c.ellipse(x, y, w, w * 0.8, colour, line, 0.9, rotate=25 if i % 2 else -25)
    if tie:
        x, y = spine[-1]
        c.circle(x, y + 2.0, 1.6, tie)
        c.shape([(x - 2.2, y + 3.0), (x + 2.2, y + 3.0), (x + 1.2, y + 8.0, True), (x - 1.2, y + 8.0, True)], colour, line, 0.8)


def draw_hair_extra(c, extra, p, colour, fill, line, behind):
    kind = extra if isinstance(extra, str) else extra.get("kind")
    opts = {} if isinstance(extra, str) else extra
    accent = opts.get("colour", p.get("accentColour", "#E85D75"))
    if kind == "ponytail" and behind:
        spine = [(80.0, 17.0, 5.2), (91.0, 22.0, 6.0), (95.0, 40.0, 5.6), (94.0, 62.0, 4.6), (89.0, 84.0, 2.6)]
        if opts.get("curly"):
            for x, y, w in cut(spine, 0.1, 1.0, 0, 8):
                c.circle(x, y, w + 1.0, fill, line, 0.9)
            for x, y, w in cut(spine, 0.1, 1.0, 0, 8):
                c.circle(x, y, w + 0.2, fill)
        else:
            c.shape(tube(spine, "round", "round"), fill, line, 1.1)
    elif kind == "ponytail" and not behind:
        c.circle(80.5, 18.0, 2.4, accent, outline_of(accent), 0.6)
    elif kind == "lowtail" and not behind:
        spine = [(79.0, 58.0, 4.8), (84.0, 72.0, 5.4), (85.0, 92.0, 5.0), (83.0, 110.0, 3.2)]
        if opts.get("wave"):
            spine = [(x + (1.5 if i % 2 else -1.0), y, w) for i, (x, y, w) in enumerate(spine)]
        c.shape(tube(spine, "round", "round"), fill, line, 1.1)
        c.circle(79.5, 60.0, 2.2, accent, outline_of(accent), 0.6)
    elif kind == "pigtails" and behind:
        for side in (1, -1):
            spine = [(mx(83.0, side), 28.0, 4.0), (mx(92.0, side), 40.0, 5.4), (mx(95.0, side), 60.0, 5.0),
                     (mx(92.0, side), 84.0, 2.8)]
            c.shape(tube(spine, "round", "round"), fill, line, 1.1)
    elif kind == "pigtails" and not behind:
        for side in (1, -1):
            draw_bow(c, mx(85.0, side), 28.5, accent, 0.7)
    elif kind == "buns" and behind:
        for side in (1, -1):
            c.circle(mx(78.0, side), 12.5, 8.6, fill, line, 1.1)
            c.line([(mx(73.0, side), 9.0), (mx(80.0, side), 6.0), (mx(84.0, side), 12.0)], shade(colour, 0.8), 0.7)
    elif kind == "topknot" and behind:
        c.circle(64, 8.4, 7.6, fill, line, 1.1)
        for a in (-30, 20, 160, 200):
            c.line([(64 + math.cos(math.radians(a)) * 5.5, 8.4 + math.sin(math.radians(a)) * 5.5),
                    (64 + math.cos(math.radians(a + 25)) * 9.6, 8.4 + math.sin(math.radians(a + 25)) * 7.0)], line, 0.9)
    elif kind == "topknot" and not behind:
        c.shape([(56.6, 12.0, True), (71.4, 12.0, True), (70.6, 15.0, True), (57.4, 15.0, True)], accent)
    elif kind == "updo" and behind:
        c.shape(mirrored([(64, 3.0), (74.0, 5.0), (81.0, 13.0), (80.0, 22.0), (64, 20.0)]), fill, line, 1.1)
        c.line([(56.0, 8.0), (64, 5.0), (72.0, 8.0)], shade(colour, 0.8), 0.7)
        if opts.get("pearls"):
            for i in range(7):
                a = math.pi * (0.1 + 0.8 * i / 6.0)
                c.circle(64 - math.cos(a) * 15.0, 16.0 - math.sin(a) * 9.0, 1.3, "#FFFFFF", "#CFC6B8", 0.5)
        if opts.get("braid"):
            draw_braid(c, [(50.0 + i * 4.0, 15.0 - 4.5 * math.sin(math.pi * i / 7.0)) for i in range(8)],
                       tint(colour, 0.12), line, None, 3.0)
    elif kind == "beehive" and behind:
        c.shape(mirrored([(64, 0.5), (76.0, 2.5), (84.0, 12.0), (84.0, 22.0), (64, 20.0)]), fill, line, 1.1)
        c.path("M50 14 Q64 4 78 14", [(50, 4), (78, 14)], "none", tint(colour, 0.3), 1.2, opacity=0.7)
        c.path("M53 8 Q64 2 75 8", [(53, 2), (75, 8)], "none", shade(colour, 0.8), 0.8)
        if opts.get("band"):
            c.path("M46 22 Q64 12 82 22", [(46, 12), (82, 22)], "none", accent, 2.0)
    elif kind == "braids" and not behind:
        for side in (1, -1):
            spine = [(mx(81.0, side), 46.0 + i * 8.0) for i in range(8)]
            spine = [(x + (0 if i < 2 else side * 1.2), y) for i, (x, y) in enumerate(spine)]
            draw_braid(c, spine, fill if not p.get("ombre") else colour, line, accent)
    elif kind == "sidebraid" and not behind:
        spine = [(80.0, 56.0), (81.2, 63.0), (82.0, 70.0), (82.4, 77.0), (82.4, 84.0), (82.0, 91.0), (81.2, 98.0),
                 (80.4, 105.0)]
        draw_braid(c, spine, colour, line, accent, 4.6)
    elif kind == "crownbraid" and not behind:
        draw_braid(c, [(47.0 + i * 4.25, 22.0 - 7.5 * math.sin(math.pi * i / 8.0)) for i in range(9)],
                   tint(colour, 0.1), line, None, 3.3)
    elif kind == "lowbun" and behind:
        c.circle(83.5, 54.0, 7.0, fill, line, 1.1)
    elif kind == "lowbun" and not behind:
        c.path("M45 27 Q64 18 83 27", [(45, 18), (83, 27)], "none", outline_of(accent), 4.6)
        c.path("M45 27 Q64 18 83 27", [(45, 18), (83, 27)], "none", accent, 3.2)
        c.shape([(82.0, 26.0), (90.0, 34.0), (86.0, 36.0, True)], accent)
    elif kind == "headband" and not behind:
        c.path("M45.5 30 Q47 16.5 64 15.6 Q81 16.5 82.5 30", [(45.5, 15.6), (82.5, 30)], "none", outline_of(accent), 4.2)
        c.path("M45.5 30 Q47 16.5 64 15.6 Q81 16.5 82.5 30", [(45.5, 15.6), (82.5, 30)], "none", accent, 2.8)
    elif kind == "bandana" and not behind:
        c.shape([(44.6, 29.0, True), (45.8, 16.0), (64, 10.0), (82.2, 16.0), (83.4, 29.0, True), (64, 25.5)], accent,
                motif=c.pattern("dots", "#FFFFFF"))
        c.shape([(82.0, 26.0), (92.0, 31.0), (89.0, 35.0, True)], accent)
        c.shape([(82.0, 26.0), (88.0, 38.0), (84.5, 39.0, True)], accent)
    elif kind == "curls" and not behind:
        end = HAIR_LENGTH.get(p.get("length", "shoulder"), 86.0)
        for side in (1, -1):
            y = 44.0
            while y < end - 2:
                c.circle(mx(84.0 + p.get("volume", 1.0), side), y, 3.4, "none", shade(colour, 0.8), 0.8)
                y += 8.0


# ---------------------------------------------------------------------------------------------
# Decorations


def draw_necklace(c, p, look):
    kind = p.get("beads", "pearl")
    n = p.get("count", 13)
    depth = p.get("depth", 18.0)
    colour = look.main
    for i in range(n):
        t = i / (n - 1.0)
        x = 55.0 + 18.0 * t
        y = 71.5 + depth * math.sin(math.pi * t) * 0.9
        if kind == "pearl":
            c.circle(x, y, 1.6, colour, shade(colour, 0.75), 0.5)
            c.circle(x - 0.5, y - 0.5, 0.5, "#FFFFFF")
        elif kind == "shell":
            c.circle(x, y, 1.0, look.trim)
        elif kind == "diamond":
            c.shape([(x, y - 1.8, True), (x + 1.5, y, True), (x, y + 1.8, True), (x - 1.5, y, True)], colour, "#8FA3B8", 0.5)
    if kind in ("shell", "chain"):
        c.path("M55 71.5 Q64 %s 73 71.5" % f(71.5 + depth * 1.8), [(55, 71.5), (73, 71.5 + depth * 0.9)], "none",
               look.trim, 0.9)
    pendant = p.get("pendant")
    py = 71.5 + depth * 0.9 + 3.0
    if pendant == "shell":
        fan = [(64, py + 5.5, True)] + [(64 + 5.4 * math.cos(math.radians(a)), py - 4.4 * math.sin(math.radians(a)))
                                        for a in (200, 160, 125, 90, 55, 20, -20)]
        c.shape(fan, colour)
        for a in (150, 115, 90, 65, 30):
            c.line([(64, py + 5.5), (64 + 4.6 * math.cos(math.radians(a)), py - 3.6 * math.sin(math.radians(a)))],
                   outline_of(colour), 0.5, smooth=False)
    elif pendant == "jewel":
        c.shape([(64, py - 3.5, True), (67.5, py, True), (64, py + 5.0, True), (60.5, py, True)], look.accent, "#FFFFFF", 0.7)
        c.circle(63.2, py - 0.6, 0.7, "#FFFFFF")
    elif pendant == "diamond":
        c.shape([(60.5, py - 1.5, True), (67.5, py - 1.5, True), (64, py + 4.5, True)], "#E9F4FF", "#8FA3B8", 0.7)
        c.line([(60.5, py - 1.5), (64, py + 4.5), (67.5, py - 1.5)], "#B9CFE4", 0.4)


def draw_deco(c, p, look):
    item = p.get("item", "necklace")
    main, accent, trim = look.main, look.accent, look.trim
    line = outline_of(main)
    hx, hy = F.HAND_CENTRE
    if item == "necklace":
        draw_necklace(c, p, look)
    elif item == "choker":
        c.shape(tube([(57.0, 66.6, 2.2), (64, 67.6, 2.2), (71.0, 66.6, 2.2)], "flat", "flat"), main)
        for x in (58.4, 61.2, 64.0, 66.8, 69.6):
            c.circle(x, 67.3 - (0.5 if abs(x - 64) > 4 else 0), 0.9, p.get("studColour", "#D9DCE0"), "#7E848C", 0.4)
        if p.get("ring"):
            c.circle(64, 71.5, 2.2, "none", "#D9DCE0", 0.9)
    elif item == "briefcase":
        x0, y0 = hx - 11.0, hy + 3.0
        c.path("M%s %s Q%s %s %s %s" % (f(hx - 3.5), f(y0 + 0.5), f(hx), f(y0 - 6), f(hx + 3.5), f(y0 + 0.5)),
               [(hx - 4, y0 - 6), (hx + 4, y0 + 1)], "none", shade(main, 0.7), 1.6)
        c.shape([(x0, y0, True), (x0 + 22.0, y0, True), (x0 + 22.0, y0 + 16.0, True), (x0, y0 + 16.0, True)], main)
        c.line([(x0, y0 + 5.0), (x0 + 22.0, y0 + 5.0)], shade(main, 0.7), 0.8, smooth=False)
        c.shape([(hx - 1.6, y0 + 3.6, True), (hx + 1.6, y0 + 3.6, True), (hx + 1.6, y0 + 6.6, True), (hx - 1.6, y0 + 6.6, True)],
                "#E2C25A")
    elif item == "glasses":
        for side in (1, -1):
            x = mx(F.EYE[0], side)
            c.ellipse(x, F.EYE[1], 5.2, 4.3, "#FFFFFF", main, 1.3, opacity=0.3)
            c.ellipse(x, F.EYE[1], 5.2, 4.3, "none", main, 1.3)
            c.line([(mx(F.EYE[0] - 2.6, side), F.EYE[1] - 1.6), (mx(F.EYE[0] - 0.6, side), F.EYE[1] - 3.0)], "#FFFFFF", 0.8)
        c.line([(61.2, 41.0), (64, 40.0), (66.8, 41.0)], main, 1.1)
        c.line([(76.4, 40.6), (82.2, 39.6)], main, 1.1, smooth=False)
        c.line([(51.6, 40.6), (45.8, 39.6)], main, 1.1, smooth=False)
    elif item == "eyepatch":
        c.line([(45.0, 33.0), (70.0, 24.0), (83.0, 30.0)], "#1A1A1A", 1.0)
        c.line([(45.0, 45.0), (50.0, 42.0)], "#1A1A1A", 1.0, smooth=False)
        c.ellipse(56.8, 41.8, 5.2, 4.6, main, "#000000", 0.8)
        c.circle(55.4, 40.4, 0.8, tint(main, 0.3))
    elif item == "mask":
        c.line([(44.8, 28.0), (83.2, 28.0)], shade(main, 0.8), 1.0, smooth=False)
        for side in (1, -1):
            c.ellipse(mx(71.2, side), 27.6, 7.4, 4.8, main, line, 1.0)
        c.shape(star_points(60.5, 26.6, 2.6), accent)
        c.shape(star_points(74.0, 27.2, 1.8), accent)
    elif item == "bouquet":
        x, y = 64.0, 122.0
        c.shape([(60.0, y + 2.0), (68.0, y + 2.0), (65.6, y + 22.0, True), (62.4, y + 22.0, True)], "#6A994E")
        c.shape([(58.0, y + 6.0), (70.0, y + 6.0), (66.0, y + 14.0, True), (62.0, y + 14.0, True)], trim)
        for dx, dy, r, colour in ((-6, -2, 4.2, main), (6, -2, 4.2, main), (0, -6, 4.6, accent), (-3, 2.5, 4.0, accent),
                                  (3.5, 2.5, 4.0, main), (0, -1, 3.8, tint(main, 0.3))):
            c.circle(x + dx, y + dy, r, colour, outline_of(colour), 0.7)
            c.path("M%s %s q1.5 -1.5 3 0" % (f(x + dx - 1.5), f(y + dy)), [], "none", outline_of(colour), 0.6)
        for dx in (-9.5, 9.5):
            c.ellipse(x + dx, y + 3, 3.4, 1.7, "#7FB069", rotate=-30 if dx < 0 else 30)
    elif item == "surfboard":
        board = [(108.0, 58.0), (114.5, 90.0), (115.5, 160.0), (110.0, 222.0), (105.0, 222.0), (101.0, 160.0),
                 (102.0, 90.0)]
        c.shape(board, main, motif=c.pattern("vstripes", tint(main, 0.4), None, 1.0) if p.get("stripes") else None)
        c.line([(108.2, 62.0), (108.4, 218.0)], trim, 1.6)
        c.shape([(104.5, 205.0), (112.0, 205.0), (108.2, 214.0, True)], accent)
    elif item == "guitar":
        c.line([(50.0, 74.0), (76.0, 140.0)], "#1A1A1A", 1.8, smooth=False)
        neck = [(83.0, 78.0, True), (86.0, 80.0, True), (68.0, 120.0, True), (65.0, 118.0, True)]
        c.shape(neck, "#8B5A2B")
        c.shape([(81.5, 73.0, True), (88.5, 76.5, True), (86.5, 81.5, True), (80.0, 78.5, True)], "#2A2A2A")
        body = [(58.0, 110.0), (68.0, 114.0), (72.0, 124.0), (67.0, 134.0), (70.0, 143.0), (60.0, 150.0), (48.0, 146.0),
                (46.0, 134.0), (52.0, 126.0), (50.0, 116.0)]
        c.shape(body, main)
        c.shape([(53.0, 126.0), (60.0, 124.0), (63.0, 132.0), (56.0, 138.0), (50.0, 134.0)], trim)
        for i in range(2):
            c.shape([(56.0 + i * 3.0, 129.0 + i * 3.0, True), (60.0 + i * 3.0, 131.0 + i * 3.0, True),
                     (59.0 + i * 3.0, 132.6 + i * 3.0, True), (55.0 + i * 3.0, 130.6 + i * 3.0, True)], "#D9DCE0")
        c.line([(66.5, 119.0), (55.0, 140.0)], "#E9E9E9", 0.4, smooth=False)
    elif item == "wand":
        x, y = 2 * CX - hx, hy
        c.line([(x + 0.5, y + 3.0), (x - 6.0, y - 30.0)], trim, 1.6, smooth=False)
        c.shape(star_points(x - 6.6, y - 33.0, 7.0), main)
        c.circle(x - 8.4, y - 35.0, 1.1, "#FFFFFF")
        for dx, dy in ((-13, -40), (2, -42), (-14, -26)):
            c.shape(star_points(x + dx, y + dy, 1.6), tint(main, 0.4))
    elif item == "clutch":
        x, y = 2 * CX - hx, hy + 1.0
        c.shape([(x - 8.0, y - 3.0), (x + 8.0, y - 3.0), (x + 7.0, y + 7.0, True), (x - 7.0, y + 7.0, True)], main,
                motif=c.pattern("sequins", tint(main, 0.4), shade(main, 0.8)))
        c.shape([(x - 8.2, y - 3.4), (x + 8.2, y - 3.4), (x, y + 2.0, True)], shade(main, 0.9))
        c.circle(x, y + 1.4, 1.2, accent, "#FFFFFF", 0.4)
    elif item == "binoculars":
        c.path("M56 70 Q64 98 72 70", [(56, 70), (72, 98)], "none", "#4A3B2A", 1.0)
        for dx in (-3.8, 3.8):
            c.shape([(64 + dx - 3.0, 95.0, True), (64 + dx + 3.0, 95.0, True), (64 + dx + 3.4, 106.0, True),
                     (64 + dx - 3.4, 106.0, True)], main)
            c.ellipse(64 + dx, 106.0, 3.4, 1.6, "#2A3540", outline_of(main), 0.7)
        c.shape([(61.0, 97.0, True), (67.0, 97.0, True), (67.0, 101.0, True), (61.0, 101.0, True)], shade(main, 0.7))
    elif item == "satchel":
        c.line([(75.0, 72.0), (54.0, 118.0), (49.5, 128.0)], shade(main, 0.75), 2.2, smooth=False)
        x, y = 44.0, 126.0
        c.shape([(x - 9.0, y, True), (x + 9.0, y, True), (x + 9.0, y + 15.0), (x - 9.0, y + 15.0)], main,
                motif=look.motif(c))
        c.shape([(x - 9.4, y - 0.4, True), (x + 9.4, y - 0.4, True), (x + 9.0, y + 7.0, True), (x - 9.0, y + 7.0, True)],
                shade(main, 0.9), motif=look.motif(c))
        c.circle(x, y + 7.0, 1.3, "#E2C25A")
    elif item == "backpack":  # slung over the right shoulder, the bag at the side
        colour = main
        c.shape(tube([(77.0, 72.0, 2.2), (84.0, 86.0, 2.2), (92.0, 98.0, 2.0)], "flat", "round"), shade(colour, 0.85))
        bag = [(90.0, 94.0), (106.0, 92.0), (109.5, 104.0), (108.5, 128.0, True), (91.0, 129.0, True), (88.5, 108.0)]
        c.shape(bag, colour, motif=look.motif(c))
        c.shape([(90.6, 94.5), (106.0, 92.6), (108.6, 103.0), (98.6, 106.5, True), (89.2, 104.0)], shade(colour, 0.88),
                motif=look.motif(c))
        c.shape([(92.5, 113.0, True), (106.0, 112.5, True), (105.6, 124.0, True), (92.8, 124.4, True)], shade(colour, 0.92))
        c.line([(99.0, 106.0), (99.5, 111.0)], "#D9DCE0", 0.7, smooth=False)
        c.shape(star_points(99.6, 115.5, 4.8), accent)
    elif item == "teddy":
        x, y = 2 * CX - hx - 4.0, hy + 8.0
        bear = "#B07A4A" if not p.get("colour") else main
        for dx in (-5.2, 5.2):
            c.circle(x + dx, y - 13.6, 2.8, bear, outline_of(bear), 0.7)
        c.ellipse(x, y + 2.0, 7.0, 8.0, bear, outline_of(bear), 0.8)
        c.circle(x, y - 9.0, 6.6, bear, outline_of(bear), 0.8)
        c.ellipse(x, y - 7.0, 3.0, 2.2, tint(bear, 0.45))
        c.circle(x, y - 7.8, 0.9, "#2A2323")
        c.circle(x - 2.4, y - 10.6, 0.8, "#2A2323")
        c.circle(x + 2.4, y - 10.6, 0.8, "#2A2323")
        c.ellipse(x, y + 3.0, 4.0, 4.6, tint(bear, 0.35))
        draw_bow(c, x, y - 2.6, accent, 0.45)
    elif item == "hairbow":
        draw_bow(c, 77.0, 16.0, main, 1.25)
    elif item == "earrings":
        for side in (1, -1):
            x = mx(F.EAR[0] - 0.5, side)
            c.line([(x, F.EAR[1] + 3.5), (x, F.EAR[1] + 7.0)], "#D9DCE0", 0.7, smooth=False)
            draw_mirror_ball(c, x, F.EAR[1] + 10.0, 3.6)
    elif item == "headphones":
        c.path("M44 44 Q43 12 64 11 Q85 12 84 44", [(43, 11), (85, 44)], "none", outline_of(main), 4.6)
        c.path("M44 44 Q43 12 64 11 Q85 12 84 44", [(43, 11), (85, 44)], "none", main, 3.2)
        for side in (1, -1):
            c.ellipse(mx(84.2, side), 44.0, 4.6, 7.0, main, outline_of(main), 1.0)
            c.ellipse(mx(84.8, side), 44.0, 2.2, 4.2, accent)
        c.path("M44 44 Q43 12 64 11 Q85 12 84 44", [(43, 11), (85, 44)], "none",
               c.pattern("sequins", "#FFFFFF", accent, 0.8), 2.8)
    elif item == "scarf":
        colour = main
        wrap = tube([(54.0, 66.0, 4.6), (64, 70.5, 5.0), (74.0, 66.0, 4.6)], "round", "round")
        c.shape(wrap, colour, motif=look.motif(c))
        tail = [(68.0, 70.0, True), (75.0, 70.0), (76.5, 104.0, True), (69.5, 104.0, True)]
        c.shape(tail, colour, motif=look.motif(c))
        for x in (70.0, 72.0, 74.0, 76.0):
            c.line([(x, 104.0), (x + 0.2, 108.0)], colour, 1.0, smooth=False)
        c.line([(69.8, 98.0), (76.3, 98.0)], look.trim, 1.2, smooth=False)
    elif item == "mittens":
        for side in (1, -1):
            x, y = mx(hx, side), hy
            c.ellipse(x, y + 0.5, 5.0, 6.6, main, outline_of(main), 1.0)
            c.ellipse(mx(hx - 4.6, side), y - 1.5, 2.2, 3.4, main, outline_of(main), 0.9, rotate=25 * side)
            c.shape([(mx(hx - 4.8, side), y - 7.4, True), (mx(hx + 4.4, side), y - 7.8, True), (mx(hx + 4.2, side), y - 4.6, True),
                     (mx(hx - 4.6, side), y - 4.2, True)], trim)
            c.raw('<path d="M%s %s l0 4 M%s %s l3.4 2 M%s %s l-3.4 2" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                  % (f(x), f(y - 1.5), f(x - 1.7), f(y - 0.5), f(x + 1.7), f(y - 0.5), trim, c.sw(0.8)), [])
    elif item == "bracelet":
        x, y = 2 * CX - 93.6, 136.0
        for i in range(6):
            a = 2 * math.pi * i / 6
            c.circle(x + math.cos(a) * 3.8, y + math.sin(a) * 1.6, 1.5, [main, accent, trim][i % 3])
        draw_print(c, "flower", main, x, y + 1.6, 4.2)
    elif item == "parasol":
        tip, left, right = (105.0, 26.0), (83.0, 56.0), (125.0, 46.0)
        c.line([(hx - 0.5, hy + 2.0), (104.5, 51.5)], "#8B6A4E", 1.4, smooth=False)
        c.path("M%s %s q-1 4 -4 3" % (f(hx - 0.5), f(hy + 2.0)), [(hx - 5, hy), (hx, hy + 6)], "none", "#8B6A4E", 1.4)
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(left[0]), f(left[1]), f(86.0), f(30.0), f(tip[0]), f(tip[1]), f(122.0),
                                                  f(24.0), f(right[0]), f(right[1]))
        n = 6
        for i in range(n, 0, -1):
            x0 = left[0] + (right[0] - left[0]) * i / n
            y0 = left[1] + (right[1] - left[1]) * i / n
            x1 = left[0] + (right[0] - left[0]) * (i - 1) / n
            y1 = left[1] + (right[1] - left[1]) * (i - 1) / n
            d += " Q%s %s %s %s" % (f((x0 + x1) / 2 + 0.8), f((y0 + y1) / 2 + 4.2), f(x1), f(y1))
        d += " Z"
        hull = [left, right, tip, (86, 30), (122, 24), (104, 56)]
        c.fill_path(d, hull, main, motif=c.pattern("lace", shade(main, 0.78)))
        for i in range(1, n):
            x0 = left[0] + (right[0] - left[0]) * i / n
            y0 = left[1] + (right[1] - left[1]) * i / n
            c.line([tip, (x0, y0)], shade(main, 0.75), 0.6, smooth=False)
        c.circle(tip[0], tip[1] - 0.8, 1.4, accent, outline_of(accent), 0.5)
    elif item == "parrot":
        x, y = 84.0, 66.0
        c.shape([(x - 2.0, y + 2.0), (x + 3.0, y + 4.0), (x + 7.0, y + 24.0, True), (x + 2.0, y + 20.0)], "#2E86DE")
        c.ellipse(x + 1.0, y + 2.0, 5.4, 8.0, main, outline_of(main), 0.9, rotate=-10)
        c.circle(x + 1.0, y - 7.0, 4.6, main, outline_of(main), 0.9)
        c.shape([(x + 4.6, y - 8.6), (x + 8.6, y - 6.0), (x + 5.0, y - 3.2, True)], "#F6C945")
        c.circle(x + 2.4, y - 8.0, 1.2, "#FFFFFF")
        c.circle(x + 2.6, y - 8.0, 0.6, "#1A1A1A")
        c.ellipse(x - 1.0, y + 3.0, 2.6, 5.6, "#F6C945", rotate=-12)
    elif item == "neckerchief":
        c.shape([(55.0, 68.0, True), (73.0, 68.0, True), (64, 90.0, True)], main, motif=look.motif(c))
        c.circle(64, 71.0, 2.4, main, outline_of(main), 0.8)
    elif item == "crossbelt":
        c.line([(78.0, 74.0), (50.0, 128.0)], main, 3.4, smooth=False)
    if p.get("sparkle"):
        c.circle(60.0, 80.0, 0.9, "#FFFFFF")


FAMILIES = {
    "top": draw_top,
    "dress": draw_dress,
    "bikini": draw_bikini,
    "onesie": draw_onesie,
    "pants": draw_pants,
    "skirt": draw_skirt,
    "shoes": draw_shoes,
    "hat": draw_hat,
    "hair": draw_hair,
    "deco": draw_deco,
}
