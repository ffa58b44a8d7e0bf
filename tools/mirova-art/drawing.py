"""Drawing helpers of the art tool: a canvas that collects SVG elements and their bounds, smooth
outlines through points (Catmull-Rom turned into cubic Beziers), limbs drawn as tubes along a spine,
colour arithmetic and the motif patterns the themes share."""

import hashlib
import math

CX = 64.0  # the figure's centre line in the paper-doll frame


def f(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


# ---------------------------------------------------------------------------------------------
# Colours


def rgb(colour):
    text = colour.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def hexc(values):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in values)


def shade(colour, factor):
    """Darker (factor < 1) towards black."""
    return hexc(tuple(v * factor for v in rgb(colour)))


def tint(colour, amount):
    """Lighter by `amount` (0..1) towards white."""
    return hexc(tuple(v + (255 - v) * amount for v in rgb(colour)))


def mix(a, b, amount):
    return hexc(tuple(x + (y - x) * amount for x, y in zip(rgb(a), rgb(b))))


def lightness(colour):
    r, g, b = rgb(colour)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0


def outline_of(colour):
    """The outline drawn around a fill: darker, or lighter for near-black fills so shapes still read."""
    return tint(colour, 0.28) if lightness(colour) < 0.16 else shade(colour, 0.58)


def contrast(colour, amount=0.35):
    """A colour for details drawn on `colour`: lighter on dark fills, darker on light ones."""
    return tint(colour, amount + 0.1) if lightness(colour) < 0.45 else shade(colour, 1 - amount)


# ---------------------------------------------------------------------------------------------
# Geometry


def mirror(x):
    return 2 * CX - x


def mirrored(points):
    """A closed outline from its right half, given from the top of the centre line down to the
    bottom of it (points on the line itself are not doubled)."""
    right = list(points)
    left = []
    for p in reversed(right):
        if abs(p[0] - CX) < 1e-6:
            continue
        left.append((mirror(p[0]), p[1]) + tuple(p[2:]))
    return right + left


def flip(points):
    return [(mirror(p[0]), p[1]) + tuple(p[2:]) for p in points]


def curve(points, closed=True, tension=1.0):
    """A smooth path through the points; a point (x, y, True) is a corner. Answers (d, every
    point and control point, for the bounds)."""
    pts = [(p[0], p[1]) for p in points]
    corner = [len(p) > 2 and bool(p[2]) for p in points]
    n = len(pts)
    out = ["M%s %s" % (f(pts[0][0]), f(pts[0][1]))]
    hull = list(pts)
    segments = n if closed else n - 1
    t = tension / 6.0
    for i in range(segments):
        p1, p2 = pts[i], pts[(i + 1) % n]
        p0 = pts[(i - 1) % n] if (closed or i > 0) else p1
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        if corner[i]:
            c1 = (p1[0] + (p2[0] - p1[0]) / 3.0, p1[1] + (p2[1] - p1[1]) / 3.0)
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        if corner[(i + 1) % n]:
            c2 = (p2[0] - (p2[0] - p1[0]) / 3.0, p2[1] - (p2[1] - p1[1]) / 3.0)
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        out.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
        hull += [c1, c2]
    if closed:
        out.append("Z")
    return " ".join(out), hull


def polyline(points, closed=False):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else ""), list(points)


def lerp(a, b, t):
    return a + (b - a) * t


def along(spine, t):
    """The point (x, y, w) at fraction t of a spine's length."""
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(spine, spine[1:])]
    target = sum(lengths) * max(0.0, min(1.0, t))
    for (a, b), length in zip(zip(spine, spine[1:]), lengths):
        if target <= length or length == 0:
            u = target / length if length else 0
            return tuple(lerp(a[i], b[i], u) for i in range(3))
        target -= length
    return spine[-1]


def cut(spine, t0, t1, widen=0.0, steps=None):
    """The part of a spine between fractions t0 and t1, widths grown by `widen`."""
    count = steps or max(2, int(round((t1 - t0) * (len(spine) - 1))) + 2)
    return [tuple(p[:2]) + (p[2] + widen,) for p in (along(spine, lerp(t0, t1, i / (count - 1.0)))
                                                     for i in range(count))]


def tube(spine, start_cap="round", end_cap="round"):
    """The outline around a spine of (x, y, half width): an arm, a leg, a sleeve, a boot shaft."""
    left, right = [], []
    n = len(spine)
    for i, (x, y, w) in enumerate(spine):
        a = spine[max(0, i - 1)]
        b = spine[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        flat = (i == 0 and start_cap == "flat") or (i == n - 1 and end_cap == "flat")
        left.append((x + nx * w, y + ny * w, flat))
        right.append((x - nx * w, y - ny * w, flat))
    points = list(left)
    if end_cap == "round":
        x, y, w = spine[-1]
        dx, dy = x - spine[-2][0], y - spine[-2][1]
        length = math.hypot(dx, dy) or 1.0
        points.append((x + dx / length * w * 0.95, y + dy / length * w * 0.95))
    points += list(reversed(right))
    if start_cap == "round":
        x, y, w = spine[0]
        dx, dy = spine[1][0] - x, spine[1][1] - y
        length = math.hypot(dx, dy) or 1.0
        points.append((x - dx / length * w * 0.95, y - dy / length * w * 0.95))
    return points


def star_points(cx, cy, r, inner=0.45, arms=5, rotate=-90.0):
    out = []
    for i in range(arms * 2):
        a = math.radians(rotate + i * 180.0 / arms)
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a), True))
    return out


# ---------------------------------------------------------------------------------------------
# Canvas


class Box:
    def __init__(self):
        self.x0 = self.y0 = float("inf")
        self.x1 = self.y1 = float("-inf")

    def add(self, points, pad=0.0):
        for p in points:
            self.x0 = min(self.x0, p[0] - pad)
            self.y0 = min(self.y0, p[1] - pad)
            self.x1 = max(self.x1, p[0] + pad)
            self.y1 = max(self.y1, p[1] + pad)

    def empty(self):
        return self.x0 > self.x1


class Canvas:
    """Collects a sprite's elements, its definitions and the bounds of what it draws. `k` scales
    outline widths (icons are drawn zoomed in and keep their outlines from growing too heavy)."""

    def __init__(self, k=1.0):
        self.k = k
        self.items = []
        self.defs = {}
        self.box = Box()
        self.count = 0
        self.bounded = True  # off while drawing guides that must not widen the bounds

    def uid(self, stem):
        self.count += 1
        return "%s%d" % (stem, self.count)

    def raw(self, text, points=(), pad=0.0):
        self.items.append(text)
        if self.bounded:
            self.box.add(points, pad)

    def sw(self, width):
        return f(width * self.k)

    def path(self, d, hull, fill="none", stroke=None, width=1.3, opacity=None, extra=""):
        attrs = ['d="%s"' % d, 'fill="%s"' % fill]
        if stroke:
            attrs.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                         % (stroke, self.sw(width)))
        if opacity is not None:
            attrs.append('opacity="%s"' % f(opacity))
        if extra:
            attrs.append(extra)
        self.raw("<path %s/>" % " ".join(attrs), hull, (width * self.k / 2.0) if stroke else 0.0)

    def shape(self, points, fill, stroke="auto", width=1.3, motif=None, shaded=True, opacity=None,
              closed=True, tension=1.0):
        """A filled outline through `points`, with its motif, soft shading and outline."""
        d, hull = curve(points, closed, tension)
        self.fill_path(d, hull, fill, stroke, width, motif, shaded, opacity)
        return d

    def fill_path(self, d, hull, fill, stroke="auto", width=1.3, motif=None, shaded=True, opacity=None):
        self.path(d, hull, fill, opacity=opacity)
        if motif:
            for layer in motif if isinstance(motif, list) else [motif]:
                self.path(d, hull, layer)
        if shaded:
            self.path(d, hull, self.gradient_shade())
        if stroke:
            self.path(d, hull, "none", outline_of(fill) if stroke == "auto" else stroke, width)

    def line(self, points, stroke, width=1.0, smooth=True, opacity=None, dash=None):
        d, hull = curve(points, closed=False) if smooth and len(points) > 2 else polyline(
            [(p[0], p[1]) for p in points])
        extra = 'stroke-dasharray="%s"' % dash if dash else ""
        self.path(d, hull, "none", stroke, width, opacity, extra)

    def circle(self, x, y, r, fill, stroke=None, width=1.0, opacity=None):
        attrs = 'cx="%s" cy="%s" r="%s" fill="%s"' % (f(x), f(y), f(r), fill)
        if stroke:
            attrs += ' stroke="%s" stroke-width="%s"' % (stroke, self.sw(width))
        if opacity is not None:
            attrs += ' opacity="%s"' % f(opacity)
        self.raw("<circle %s/>" % attrs, [(x - r, y - r), (x + r, y + r)], width * self.k / 2 if stroke else 0)

    def ellipse(self, x, y, rx, ry, fill, stroke=None, width=1.0, opacity=None, rotate=0.0):
        attrs = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(x), f(y), f(rx), f(ry), fill)
        if rotate:
            attrs += ' transform="rotate(%s %s %s)"' % (f(rotate), f(x), f(y))
        if stroke:
            attrs += ' stroke="%s" stroke-width="%s"' % (stroke, self.sw(width))
        if opacity is not None:
            attrs += ' opacity="%s"' % f(opacity)
        a = math.radians(rotate)
        hw = math.sqrt((rx * math.cos(a)) ** 2 + (ry * math.sin(a)) ** 2)
        hh = math.sqrt((rx * math.sin(a)) ** 2 + (ry * math.cos(a)) ** 2)
        self.raw("<ellipse %s/>" % attrs, [(x - hw, y - hh), (x + hw, y + hh)], width * self.k / 2 if stroke else 0)

    def clipped(self, d, draw):
        """Runs `draw()` with everything it adds clipped to the outline `d` (bounds unchanged)."""
        ident = self.uid("clip")
        self.defs[ident] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (ident, d)
        self.items.append('<g clip-path="url(#%s)">' % ident)
        bounded, self.bounded = self.bounded, False
        draw()
        self.bounded = bounded
        self.items.append("</g>")

    def gradient_shade(self):
        ident = "shade"
        if ident not in self.defs:
            self.defs[ident] = (
                '<linearGradient id="shade" x1="0" y1="0" x2="1" y2="0.25">'
                '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.22"/>'
                '<stop offset="0.42" stop-color="#FFFFFF" stop-opacity="0"/>'
                '<stop offset="0.7" stop-color="#000000" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#000000" stop-opacity="0.16"/></linearGradient>')
        return "url(#shade)"

    def gradient(self, stops, x2=0.0, y2=1.0, x1=0.0, y1=0.0):
        key = "grad:" + repr((stops, x1, y1, x2, y2))
        for ident, text in self.defs.items():
            if text.startswith("<!--%s-->" % key):
                return "url(#%s)" % ident
        ident = self.uid("g")
        body = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "")
                       for o, c, a in stops)
        self.defs[ident] = '<!--%s--><linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            key, ident, f(x1), f(y1), f(x2), f(y2), body)
        return "url(#%s)" % ident

    def pattern(self, kind, colour, second=None, size=1.0):
        """A motif fill (transparent between its marks), shared by every shape that asks for it."""
        key = (kind, colour, second, size)
        ident = hashlib.md5(repr(key).encode("utf-8")).hexdigest()[:8]
        name = "pat_%s_%s" % (kind, ident)
        if name not in self.defs:
            self.defs[name] = motif_pattern(name, kind, colour, second, size)
        return "url(#%s)" % name

    def svg(self, width, height, view_box, pivot=None):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s"' % (width, height, view_box)
        if pivot:
            head += ' data-pivot="%s %s"' % (f(pivot[0]), f(pivot[1]))
        defs = "".join(text.split("-->", 1)[1] if text.startswith("<!--") else text for text in self.defs.values())
        return head + "><defs>" + defs + "</defs>" + "".join(self.items) + "</svg>\n"


# ---------------------------------------------------------------------------------------------
# Motifs: each a tile of marks in the motif colour on a transparent ground


def motif_pattern(name, kind, c, second, size):
    s = size
    second = second or c

    def tile(w, h, body, transform=None):
        extra = ' patternTransform="%s"' % transform if transform else ""
        return ('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s"%s>%s</pattern>'
                % (name, f(w), f(h), extra, body))

    if kind == "stripes":  # horizontal bands
        return tile(8 * s, 8 * s, '<rect y="0" width="%s" height="%s" fill="%s"/>' % (f(8 * s), f(3.2 * s), c))
    if kind == "vstripes":
        return tile(8 * s, 8 * s, '<rect x="0" width="%s" height="%s" fill="%s"/>' % (f(3 * s), f(8 * s), c))
    if kind == "pinstripe":
        return tile(4.2 * s, 4, '<rect x="0" width="%s" height="4" fill="%s" opacity="0.8"/>' % (f(0.55 * s), c))
    if kind == "dots":
        return tile(8 * s, 8 * s, '<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                    % (f(2 * s), f(2 * s), f(1.25 * s), c, f(6 * s), f(6 * s), f(1.25 * s), c))
    if kind == "plaid":
        return tile(12 * s, 12 * s,
                    '<rect x="0" width="%s" height="%s" fill="%s" opacity="0.45"/>'
                    '<rect y="0" width="%s" height="%s" fill="%s" opacity="0.45"/>'
                    '<rect x="%s" width="%s" height="%s" fill="%s" opacity="0.7"/>'
                    '<rect y="%s" width="%s" height="%s" fill="%s" opacity="0.7"/>'
                    % (f(4 * s), f(12 * s), c, f(12 * s), f(4 * s), c, f(8 * s), f(0.8 * s), f(12 * s), second,
                       f(8 * s), f(12 * s), f(0.8 * s), second))
    if kind == "gingham":
        return tile(6 * s, 6 * s,
                    '<rect width="%s" height="%s" fill="%s" opacity="0.5"/><rect width="%s" height="%s" fill="%s" opacity="0.5"/>'
                    % (f(3 * s), f(6 * s), c, f(6 * s), f(3 * s), c))
    if kind == "sequins":
        return tile(4 * s, 3.6 * s,
                    '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.85"/><circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.55"/>'
                    '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.7"/>'
                    % (f(1 * s), f(0.9 * s), f(0.95 * s), c, f(3 * s), f(2.7 * s), f(0.95 * s), second,
                       f(0.7 * s), f(0.6 * s), f(0.35 * s)))
    if kind == "stars":
        a = star_path(4 * s, 4 * s, 2.2 * s)
        b = star_path(12 * s, 11 * s, 1.6 * s)
        return tile(16 * s, 14 * s, '<path d="%s" fill="%s"/><path d="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                    % (a, c, b, second, f(11 * s), f(3 * s), f(0.6 * s), c))
    if kind == "snowflakes":
        return tile(14 * s, 14 * s, flake(4 * s, 4 * s, 2.6 * s, c) + flake(11 * s, 11 * s, 1.8 * s, second))
    if kind == "flowers":
        return tile(14 * s, 14 * s, flower(4 * s, 4 * s, 2.2 * s, c, second) + flower(11 * s, 10.5 * s, 1.6 * s, c, second))
    if kind == "leopard":
        return tile(10 * s, 10 * s,
                    '<path d="M%s %s q1.6 -1.2 2.8 0.2 q-0.2 1.6 -1.6 1.7 q-1.5 0 -1.2 -1.9z" fill="none" stroke="%s" stroke-width="%s"/>'
                    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                    '<path d="M%s %s q1.4 -1 2.4 0.3 q-0.4 1.2 -1.4 1.2z" fill="none" stroke="%s" stroke-width="%s"/>'
                    % (f(1.5 * s), f(2.2 * s), c, f(0.8 * s), f(2.9 * s), f(2.9 * s), f(0.55 * s), f(0.45 * s), second,
                       f(6.2 * s), f(7 * s), c, f(0.8 * s)))
    if kind == "shells":
        return tile(12 * s, 11 * s, shell(4 * s, 4 * s, 2.4 * s, c) + shell(10 * s, 9.5 * s, 1.8 * s, second))
    if kind == "knit":
        return tile(4 * s, 3.2 * s, '<path d="M0 0 L%s %s L%s 0" fill="none" stroke="%s" stroke-width="%s" opacity="0.55"/>'
                    % (f(2 * s), f(1.8 * s), f(4 * s), c, f(0.7 * s)))
    if kind == "lace":
        return tile(6 * s, 6 * s,
                    '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/><circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                    % (f(3 * s), f(3 * s), f(1.6 * s), c, f(0.45 * s), f(0), f(0), f(0.55 * s), c))
    if kind == "denim":
        return tile(3 * s, 3 * s, '<path d="M0 %s L%s 0" stroke="%s" stroke-width="%s" opacity="0.35"/>'
                    % (f(3 * s), f(3 * s), c, f(0.5 * s)), None)
    if kind == "shine":
        return tile(14 * s, 14 * s, '<path d="M0 %s L%s 0 L%s 0 L0 %s Z" fill="%s" opacity="0.35"/>'
                    % (f(5 * s), f(5 * s), f(8 * s), f(8 * s), c))
    if kind == "studs":
        return tile(7 * s, 7 * s, '<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.8"/>'
                    % (f(3.5 * s), f(3.5 * s), f(1.0 * s), c, f(3.2 * s), f(3.2 * s), f(0.35 * s)))
    if kind == "hearts":
        return tile(10 * s, 10 * s, '<path d="M%s %s c-1 -1.4 -3 -0.4 -2 1.2 l2 2 l2 -2 c1 -1.6 -1 -2.6 -2 -1.2z" fill="%s"/>'
                    % (f(5 * s), f(4 * s), c))
    if kind == "checks":
        return tile(5 * s, 5 * s, '<rect width="%s" height="%s" fill="%s"/><rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                    % (f(2.5 * s), f(2.5 * s), c, f(2.5 * s), f(2.5 * s), f(2.5 * s), f(2.5 * s), c))
    raise ValueError("no motif %r" % kind)


def star_path(cx, cy, r):
    return curve(star_points(cx, cy, r), closed=True)[0]


def flake(cx, cy, r, c):
    parts = []
    for i in range(3):
        a = math.radians(i * 60 + 90)
        dx, dy = math.cos(a) * r, math.sin(a) * r
        parts.append("M%s %s L%s %s" % (f(cx - dx), f(cy - dy), f(cx + dx), f(cy + dy)))
    return '<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (" ".join(parts), c, f(r * 0.3))


def flower(cx, cy, r, petal, centre):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + math.cos(a) * r * 0.6), f(cy + math.sin(a) * r * 0.6),
                                                                  f(r * 0.45), petal))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.33), centre))
    return "".join(out)


def shell(cx, cy, r, c):
    d = "M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (f(cx), f(cy + r * 0.8), f(cx - r), f(cy - r * 0.1), f(r), f(r * 0.9),
                                                f(cx + r), f(cy - r * 0.1))
    ribs = " ".join("M%s %s L%s %s" % (f(cx), f(cy + r * 0.8), f(cx + r * math.sin(a) * 0.9), f(cy - r * math.cos(a) * 0.8))
                    for a in (-0.9, -0.3, 0.3, 0.9))
    return ('<path d="%s" fill="%s"/><path d="%s" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="%s"/>'
            % (d, c, ribs, f(r * 0.12)))
