"""The parts of an emoticon's face. The head is a disc of radius 11.5 about the origin."""

from motifs import sparkle, suit
from palette import GOLD, GOLD_DARK, HAIR, LACQUER, LACQUER_DARK, PAPER_DARK, WHITE, darker, lighter
from svg import circle, ellipse, line, mirrored, path, place, radial, rect, text

YELLOW = "#FFC933"
PEN = "#4A2408"
WATER = "#3FA9F5"
PINK = "#F2668B"
RED = "#E0302A"


def pen(data, width=1.3, colour=PEN):
    return line(data, colour, width)


def solid(data, fill, width=0.8):
    """A shape with an outline of its own colour, darker."""
    return path(data, fill, stroke=darker(fill, 0.45), stroke_width=width, stroke_linejoin="round")


def ball(x, y, radius, colour):
    shading = radial(lighter(colour, 0.55), (0.55, colour), darker(colour, 0.12), centre=(0.38, 0.3), radius=0.75)
    return circle(x, y, radius, shading, stroke=darker(colour, 0.45), stroke_width=0.8)


def heart(x, y, size, colour=RED):
    return suit(3, x, y, size, colour)


def drop(x, y, scale=1):
    return place(x, y, solid("M0-3.5C3.6 1 2.2 3 0 3S-3.6 1 0-3.5Z", WATER, 0.5), scale=scale)


def hand(x, y, rotate=0, finger=False):
    fist = "M-3 3V-2Q-3-3.4-1.6-3.4H2Q3.2-3.4 3.2-2V3Q0 5-3 3Z"
    index = solid("M-2.6-2V-7.5Q-1.4-9.2-.2-7.5V-2", WHITE, 0.7) if finger else None
    return place(x, y, solid(fist, WHITE, 0.7), index, pen("M-.8-3v2.2M1.2-3v2.2", 0.5, "#8C8C8C"), rotate=rotate)


def sign(words, x, y, size, colour):
    return text(words, x, y, size, colour)


def _white(dx, dy, radius=3):
    return [circle(0, 0, radius, WHITE, stroke=PEN, stroke_width=0.6), circle(dx, dy, 1.4, PEN)]


# The eye on the viewer's right, about its own middle; the other is its mirror image.
EYES = {
    "dot": [ellipse(0, 0, 1.5, 2.2, PEN), circle(-0.4, -0.8, 0.5, WHITE)],
    "happy": pen("M-2.2 1Q0-2.6 2.2 1"),
    "shut": pen("M-2.2 0Q0 2.2 2.2 0"),
    "flat": pen("M-2.2 0h4.4"),
    "tight": pen("M2-2L-2 0 2 2"),
    "wide": _white(0, 0, 3.4),
    "up": _white(0, -1.5),
    "in": _white(-1.4, 0.3),
    "out": _white(1.4, 0.3),
    "half": [path("M-1.7 0a1.7 2 0 0 0 3.4 0Z", PEN), pen("M-2.6-.2h5.2")],
    "angry": [ellipse(0, 0.8, 1.4, 1.7, PEN), pen("M-2.8-1L2.6-3.4", 1.6)],
    "sad": [ellipse(0, 0.6, 1.4, 1.9, PEN), pen("M-2-3.8L2.6-2")],
    "lash": [_white(0, 0.2, 2.7), pen("M-.6-2.8l-.2-2M1.2-2.5l.9-1.8M2.4-1.3l1.7-1", 0.9)],
    "lash_shut": [pen("M-2.4 0Q0 2 2.4 0"), pen("M-1.2 1l-.5 1.8M.5 1.1l.3 1.8M2 .5l1.2 1.4", 0.9)],
    "cross": pen("M-2-2l4 4M2-2l-4 4"),
    "spiral": pen("M0 0a.8.8 0 0 1 1.4.6 1.6 1.6 0 0 1-3.1-.4 2.4 2.4 0 0 1 4.6-.8", 0.9),
    "heart": heart(0, 0, 7.5),
    "star": sparkle(0, 0, 4.4, "#D9480F"),
    "coin": [circle(0, 0, 3.2, "#2E9E5B", stroke=PEN, stroke_width=0.6), rect(-1.1, -1.1, 2.2, 2.2, WHITE)],
    "plead": [circle(0, 0.4, 3.1, PEN), circle(-0.9, -0.8, 1.2, WHITE), circle(1, 1.6, 0.6, WHITE)],
}

_TONGUE = solid("M-2.4 5.2h5.2v3a2.6 2.8 0 0 1-5.2 0Z", PINK, 0.6)

MOUTHS = {
    "none": None,
    "smile": pen("M-5.5 3.6Q0 9.4 5.5 3.6"),
    "small": pen("M-2.6 5Q0 7.2 2.6 5"),
    "frown": pen("M-4.4 7Q0 2.6 4.4 7"),
    "flat": pen("M-4 5.6h8"),
    "slant": pen("M-3.6 7L4 4.4"),
    "smirk": pen("M-3.4 6Q2.6 7.4 5.4 3.2"),
    "wavy": pen("M-5 6q1.25-2 2.5 0t2.5 0 2.5 0 2.5 0"),
    "grin": [solid("M-7 2.4H7C6 10.6-6 10.6-7 2.4Z", WHITE), pen("M-3 2.6v5M0 2.6v5.8M3 2.6v5", 0.5, "#999999")],
    "teeth": [
        rect(-5.5, 3.2, 11, 4.6, WHITE, 2, stroke=PEN, stroke_width=0.8),
        pen("M-5 5.5H5M-2.6 3.4v4M0 3.4v4M2.6 3.4v4", 0.5),
    ],
    "laugh": [solid("M-6 2.2H6C5.6 11.4-5.6 11.4-6 2.2Z", LACQUER_DARK), ellipse(0, 7.3, 2.8, 1.5, PINK)],
    "wail": [solid("M-5 8.4C-5 .6 5 .6 5 8.4Z", LACQUER_DARK), ellipse(0, 7.3, 2.4, 1, PINK)],
    "o": ellipse(0, 5.8, 1.7, 2, LACQUER_DARK),
    "gape": ellipse(0, 6, 3, 3.9, LACQUER_DARK),
    "tongue": [_TONGUE, pen("M-5 4Q0 6.6 5 4")],
    "lick": [place(2, 9.4, _TONGUE, scale=(0.8, -0.8)), pen("M-5 4Q0 7.6 5 4")],
    "kiss": pen("M0 3q3.6 1.2.4 2.6Q4 7 0 8.2", 1.4, LACQUER),
    "zip": pen("M-5.5 5.6h11M-4 4v3.2M-1.3 4v3.2M1.3 4v3.2M4 4v3.2", 1.1, "#555B66"),
}


def face(eyes, mouth, *extras, skin=YELLOW, behind=None):
    """`eyes` names both eyes, or the left and the right one: "dot shut"."""
    left, right = (eyes.split() * 2)[:2]
    return [
        behind,
        ball(0, 0, 11.5, skin),
        place(-4.3, -2.6, EYES[left], flip=True),
        place(4.3, -2.6, EYES[right]),
        MOUTHS[mouth],
        extras,
    ]


BLUSH = mirrored(ellipse(7.2, 2, 2.6, 1.7, PINK, opacity=0.75))
TEARS = mirrored(line("M5.6-.6Q7.4 4 7 10", WATER, 2.8))
SHADES = [mirrored(path("M.8-5.4H9.6C9.8 2.4 1.2 2.4.8-5.4Z", HAIR), pen("M3-3.8h2", 0.8, WHITE)), pen("M-11-5H11")]
GLASSES = [mirrored(circle(4.6, -2.4, 4, stroke=HAIR, stroke_width=1.2)), pen("M-.8-3h1.6")]
HORNS = mirrored(solid("M5-10Q10-10 11-13.4 13.6-8 9-6Z", LACQUER_DARK))
HALO = ellipse(0, -11.2, 8, 2, stroke="#4FC3F7", stroke_width=1.5)
LEAF_HAT = [solid("M-13.6-5L0-13.6 13.6-5Q0-2.6-13.6-5Z", PAPER_DARK), pen("M-7-8.6Q0-7.4 7-8.6", 0.5, GOLD_DARK)]
CROWN = [solid("M-8-7L-9.4-13-4-10 0-13.6 4-10 9.4-13 8-7Z", GOLD), circle(0, -9.2, 1.3, RED)]
SCHOLAR_CAP = [solid("M-9-6.6C-9-15 9-15 9-6.6Z", "#2B3F8C"), mirrored(ellipse(11, -8, 2.8, 1.3, "#2B3F8C"))]
HEADBAND = [solid("M-9.4-8H9.4L11-4.8H-11Z", RED), solid("M10-6.4l3.6-3.6v6.6Z", RED)]
MOUSTACHE = mirrored(path("M0 2C4-.6 5 4 9.4 1.4 8 6.4 2 6 0 3.6Z", HAIR))
MASK = [rect(-7, 1, 14, 8.4, "#BFE6F5", 3, stroke="#3B86A8", stroke_width=0.6), pen("M-4 4h8M-4 6.4h8", 0.5, "#3B86A8")]
HEADPHONES = [pen("M-11-1C-12-16 12-16 11-1", 2, HAIR), mirrored(rect(9.4, -4, 4.2, 8.4, RED, 2))]
