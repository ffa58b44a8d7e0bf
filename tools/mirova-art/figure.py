"""The paper-doll figure every on-body sprite is drawn on: a slim cartoon model about 240 px tall
in a 128 x 256 frame, feet at the bottom centre, facing the viewer. Its landmarks (torso outline,
arm and leg spines, head, eyes) are what the wearable pieces are cut to, so that every piece lines
up on the same figure. The model's right side is drawn at x > 64 and mirrored.

Skin, eyes and eyebrows are drawn white or light grey on the body sprites: the game tints them by
the character's skin, eye and eyebrow materials. Icons pass real colours instead."""

from drawing import CX, flip, mirrored, shade, tint, tube

FRAME = (128, 256)

# The right half of the torso, neck base to crotch.
TORSO = [(64, 69.5), (69.2, 69.8), (76.5, 73.8), (81.6, 78.2), (82.6, 85), (80.6, 94), (80.2, 101),
         (77.2, 111), (75.4, 118), (77.6, 127), (81.4, 136), (81.2, 145), (74, 150), (64, 150.5)]
# Spines (x, y, half width) of the right arm and leg.
ARM = [(79.2, 82.5, 4.9), (83.6, 99, 4.2), (87.4, 113, 3.6), (91.2, 127, 3.1), (94, 137, 2.6)]
LEG = [(72, 138, 9.0), (71.2, 160, 7.8), (70.2, 188, 5.0), (69.8, 206, 5.2), (69.3, 226, 3.8), (69.0, 244, 3.0)]
HAND = [(92, 137.5), (97, 137.8), (99, 143), (97.3, 148.3), (93.5, 148), (91.8, 143)]
FOOT = [(66.6, 242.5), (73.2, 242.5), (76.4, 249.6), (74.8, 254.9), (67.4, 255.0), (64.9, 250.6)]
# On tiptoe (the body variant for heels): a narrower foot standing on its toes.
TIPTOE = [(66.9, 240.5), (72.8, 240.5), (74.4, 248.2), (72.6, 254.9), (68.0, 254.9), (66.0, 248.2)]
HEAD = [(64, 18.5), (75.5, 21.5), (81.8, 31), (82.3, 41), (79.5, 51), (72.5, 59), (64, 62.3)]
NECK = [(64, 55, 5.2), (64, 73.5, 5.6)]
EAR = (82.8, 43.0, 2.7, 4.3)
EYE = (71.2, 41.5)  # the right eye's centre
BROW_Y = 33.5
HAND_CENTRE = (95.3, 143.0)
FOOT_CENTRE = (70.6, 250.0)
WAIST_Y = 118.0
HIP_Y = 136.0
CROTCH_Y = 152.0
KNEE_Y = 188.0
# The face window long hair keeps clear of.
FACE = (64.0, 46.5, 17.6, 20.0)

# The outer edge of the right half of the figure (torso, then leg) by height, for cutting clothes.
SILHOUETTE = [(66, 69.5), (70, 70.5), (74, 77.5), (79, 82), (85, 82.6), (94, 80.6), (101, 80.2),
              (111, 77.2), (118, 75.4), (127, 77.6), (136, 81.4), (145, 81.2), (160, 79), (188, 75.2),
              (206, 75), (226, 73.1), (244, 72)]


def interpolate(table, y):
    if y <= table[0][0]:
        return table[0][1]
    for (y0, x0), (y1, x1) in zip(table, table[1:]):
        if y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return table[-1][1]


def outer_x(y):
    """The x of the figure's right outer edge at height y."""
    return interpolate(SILHOUETTE, y)


def leg_at(y):
    """(centre x, half width) of the right leg at height y."""
    table_x = [(p[1], p[0]) for p in LEG]
    table_w = [(p[1], p[2]) for p in LEG]
    return interpolate(table_x, y), interpolate(table_w, y)


class Skin:
    """The colours a figure is drawn in: white for the tinted body sprites, real ones for icons."""

    def __init__(self, fill="#FFFFFF", line=None):
        self.fill = fill
        self.line = line or ("#BCA79C" if fill.upper() == "#FFFFFF" else shade(fill, 0.62))
        self.shadow = "#EADFD8" if fill.upper() == "#FFFFFF" else shade(fill, 0.9)


def shaped(shape):
    """The torso, arm and leg of a body shape ("hips", "bust", "shoulders", "waist", "limbs": px)."""
    shape = shape or {}
    torso = []
    for x, y in TORSO:
        grow = 0.0
        if y < 88:
            grow += shape.get("shoulders", 0) * (1.0 if y > 76 else 0.5)
        elif y < 107:
            grow += shape.get("bust", 0)
        elif y < 123:
            grow += shape.get("waist", 0)
        else:
            grow += shape.get("hips", 0) * (0.6 if y > 148 else 1.0)
        torso.append((x + grow if x > CX else x, y))
    limbs = shape.get("limbs", 0)
    arm = [(x + shape.get("shoulders", 0) * 0.8, y, w + limbs * 0.6) for x, y, w in ARM]
    thigh = shape.get("hips", 0)
    leg = [(x + thigh * 0.4 * (1 - i / 5.0), y, w + limbs + thigh * 0.35 * (1 - i / 3.0 if i < 3 else 0))
           for i, (x, y, w) in enumerate(LEG)]
    return torso, arm, leg


def body_parts(shape=None, tiptoe=False):
    """The outlines the body is made of, back to front."""
    torso, arm, leg = shaped(shape)
    parts = []
    for side in (1, -1):
        for pts in (tube(leg, "flat", "round"), TIPTOE if tiptoe else FOOT, tube(arm, "round", "round"), HAND):
            parts.append(pts if side > 0 else flip(pts))
    parts.append(tube(NECK, "flat", "flat"))
    parts.append(mirrored(torso))
    return parts


def draw_body(c, skin, shape=None, tiptoe=False):
    """Neck, torso, arms, hands, legs and feet (no head), as one outlined silhouette: every part's
    outline is laid down first, then every fill over it."""
    parts = body_parts(shape, tiptoe)
    for pts in parts:
        c.shape(pts, skin.line, skin.line, 2.4, shaded=False)
    for pts in parts:
        c.shape(pts, skin.fill, None, shaded=False)
    # The arms lie over the torso's sides: a crease where each one starts.
    for side in (1, -1):
        pts = [(81.6, 88.5), (80.9, 94.5)]
        c.line(pts if side > 0 else flip(pts), skin.line, 0.9)
    # Soft shadow under the chin and a hint of the knees.
    c.ellipse(CX, 65.2, 4.6, 1.8, skin.shadow)
    for side in (1, -1):
        x = 69.9 if side > 0 else 2 * CX - 69.9
        c.line([(x - 2.0, KNEE_Y + 1), (x, KNEE_Y + 2.0), (x + 2.0, KNEE_Y + 1)], skin.shadow, 0.9)


def draw_head(c, skin, face=True, round_face=0.0, freckles=False):
    """The head with its ears and a friendly face (mouth, nose, cheeks); eyes and brows are their
    own sprites."""
    ex, ey, erx, ery = EAR
    for side in (1, -1):
        x = ex if side > 0 else 2 * CX - ex
        c.ellipse(x, ey, erx, ery, skin.fill, skin.line, 1.1)
        c.ellipse(x - 0.6 * side, ey, erx * 0.45, ery * 0.55, skin.shadow)
    head = [(x + (round_face if x > CX + 5 and y > 35 else 0), y) for x, y in HEAD]
    c.shape(mirrored(head), skin.fill, skin.line, 1.2, shaded=False)
    if not face:
        return
    mouth = "#C9706E" if skin.fill.upper() == "#FFFFFF" else shade("#E07A7A", 0.85)
    c.path("M59.6 51.6 Q64 56.2 68.4 51.6 Q64 53.4 59.6 51.6 Z", [(59.6, 51.6), (68.4, 56.2)], mouth, mouth, 1.0)
    c.line([(62.8, 46.8), (64, 47.5), (65.2, 46.8)], skin.line, 0.9)
    for side in (1, -1):
        x = 73.4 if side > 0 else 2 * CX - 73.4
        c.ellipse(x, 48.6, 3.3, 2.0, "#F4A9A0", opacity=0.45)
    if freckles:
        for dx, dy in ((-1.6, -0.6), (0, 0.5), (1.5, -0.4)):
            for side in (1, -1):
                c.circle(CX + side * (9.6 + dx), 46.6 + dy, 0.45, skin.line, opacity=0.8)


def draw_eyes(c, iris="#D6D6D6", lash="#2A2323", highlight="#FFFFFF"):
    """Both eyes: a tintable iris, a dark pupil and lash line, a highlight."""
    ex, ey = EYE
    for side in (1, -1):
        x = ex if side > 0 else 2 * CX - ex
        c.ellipse(x, ey, 3.1, 3.7, iris, lash, 0.6)
        c.ellipse(x + 0.2 * side, ey + 0.5, 1.6, 2.0, "#1E1A1A")
        c.circle(x + 1.0 * side, ey - 1.1, 0.95, highlight)
        c.circle(x - 0.9 * side, ey + 1.5, 0.45, highlight, opacity=0.8)
        c.line([(x - 3.9 * side, ey - 1.2), (x - 0.5 * side, ey - 4.2), (x + 3.4 * side, ey - 2.3), (x + 4.6 * side, ey - 3.6)],
               lash, 1.25)


BROW_STYLES = {
    # inner end, top of the arch, outer end, thickness
    "soft_arch": ((67.2, 34.8), (71.5, 31.8), (76.6, 33.4), 1.7),
    "straight": ((67.0, 33.8), (71.8, 32.9), (76.8, 33.4), 1.6),
    "bold": ((66.8, 34.6), (71.4, 31.6), (77.0, 33.2), 2.6),
    "thin_high_arch": ((67.4, 34.2), (71.0, 30.6), (76.4, 33.0), 1.0),
    "feathered": ((67.0, 34.4), (71.8, 32.0), (76.8, 33.4), 1.9),
    "rounded": ((67.0, 34.6), (71.6, 31.4), (76.4, 34.4), 1.7),
}


def draw_brows(c, colour="#E4E4E4", style="soft_arch"):
    inner, top, outer, thick = BROW_STYLES.get(style, BROW_STYLES["soft_arch"])
    for side in (1, -1):
        def at(p, lift=0.0):
            return (p[0] if side > 0 else 2 * CX - p[0], p[1] - lift)
        pts = [at(inner, thick * 0.5), at(top, thick * 0.55), at(outer, 0.15), at(outer, -0.2, ), at(top, -thick * 0.45),
               at(inner, -thick * 0.5)]
        pts[2] = pts[2] + (True,)
        c.shape(pts, colour, shade(colour, 0.8), 0.5, shaded=False)
        if style == "feathered":
            for i in range(4):
                t = 0.2 + i * 0.2
                x0 = inner[0] + (outer[0] - inner[0]) * t
                y0 = inner[1] + (top[1] - inner[1]) * min(1, t * 2) - 0.2
                a, b = at((x0, y0 + 0.8)), at((x0 + 1.4, y0 - 1.0))
                c.line([a, b], tint(colour, 0.3), 0.5)


def draw_figure(c, skin, shape=None, tiptoe=False, round_face=0.0, freckles=False):
    draw_body(c, skin, shape, tiptoe)
    draw_head(c, skin, True, round_face, freckles)
