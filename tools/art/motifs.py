"""Ornaments, each drawn around its own origin and positioned with `svg.place`."""

from palette import (
    GOLD,
    GOLD_BRIGHT,
    GOLD_DARK,
    GOLD_LEAF,
    GOLD_LIGHT,
    LACQUER,
    LACQUER_DARK,
    LOTUS,
    WOOD,
    darker,
    lighter,
)
from shapes import fret_corners, glow
from svg import circle, ellipse, group, line, linear, mirrored, path, place, polar, polygon, radial, rect

# Spades, clubs, diamonds, hearts: the order of the suits in a card's value. Each fills about 20 x 21.
SUIT_OUTLINES = (
    "M0-10.5C3-5.5 9.5-2.5 9.5 2.8C9.5 7.8 3.5 8.8 1 4.8Q1.3 8.5 3.8 10.5H-3.8"
    "Q-1.3 8.5-1 4.8C-3.5 8.8-9.5 7.8-9.5 2.8C-9.5-2.5-3-5.5 0-10.5Z",
    "M2.6-1.7A4.8 4.8 0 1 1 1 4.2Q1.2 8.5 3.8 10.5H-3.8Q-1.2 8.5-1 4.2" "A4.8 4.8 0 1 1-2.6-1.7A4.8 4.8 0 1 1 2.6-1.7Z",
    "M0-11Q3.6-4.8 8.8 0Q3.6 4.8 0 11Q-3.6 4.8-8.8 0Q-3.6-4.8 0-11Z",
    "M0 10.5C-3 5.5-10 1.5-10-4.3C-10-11-1.8-11.8 0-5.2C1.8-11.8 10-11 10-4.3C10 1.5 3 5.5 0 10.5Z",
)


def suit(index, x, y, size, colour, rotate=0):
    return place(x, y, path(SUIT_OUTLINES[index], colour), scale=size / 21, rotate=rotate)


def star(radius, inner, rays, fill, **style):
    return polygon([polar(inner if i % 2 else radius, i * 180 / rays) for i in range(rays * 2)], fill, **style)


def sparkle(x, y, size, colour=GOLD_LIGHT):
    return place(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), scale=size / 10)


def cloud(fill, curl, opacity=None):
    """A curling cloud with a tail, about 120 x 40."""
    body = (
        "M-44 14C-62 14-62-8-44-8C-44-24-20-28-13-15C-4-30 22-24 21-7C34-12 42-2 40 4C50 8 58 6 66 2C58 16 40 15 28 14Z"
    )
    curls = "M-44-8c12-1 14 13 4 13-5 0-5-6-1-6M-13-15c8 9 2 20-7 17-6-3-2-10 3-7M21-7c-2 12-16 12-15 4 1-4 6-4 6-1"
    return [path(body, fill, opacity=opacity), line(curls + body, curl, 1.4, opacity=opacity)]


def bronze_drum(colour, opacity=None):
    """The face of a Đông Sơn drum, radius 100: a sun, rings of marks and a flight of Lạc birds."""
    bird = path("M-17 1L-6-1Q-4-4-1-1L3-8L12-9L7-1L18-2L15 2L7 2L11 8L3 7L-1 2Z", colour)
    teeth = polygon([polar(96 if i % 2 else 89, i * 3.75) for i in range(96)], stroke=colour, stroke_width=0.8)
    ticks = "".join("M{} {}L{} {}".format(*polar(50, a), *polar(56, a)) for a in range(0, 360, 6))
    return group(
        star(30, 11, 14, colour),
        [
            circle(0, 0, r, stroke=colour, stroke_width=w)
            for r, w in ((33, 1.2), (36, 0.6), (47, 0.6), (50, 1), (56, 1), (59, 0.6), (84, 0.6), (87, 1.2), (99, 2))
        ],
        [circle(*polar(41.5, a), 2.4, colour) for a in range(0, 360, 15)],
        line(ticks, colour, 0.8),
        teeth,
        [place(*polar(71.5, a), bird, rotate=a) for a in range(0, 360, 36)],
        opacity=opacity,
    )


def lantern(colour=LACQUER, cord=30, lit=True):
    """A silk lantern, 44 wide, hanging `cord` below the origin."""
    silk = radial("#FFE7A0", (0.45, lighter(colour, 0.15)), darker(colour, 0.15), radius=0.62)
    return [
        line(f"M0 0V{cord}", WOOD, 1.2),
        place(
            0,
            cord + 26,
            glow(0, 0, 62, 62, "#FFB84D", 0.5) if lit else None,
            path("M-8-23C-30-18-26 10-6 24H6C26 10 30-18 8-23Z", silk),
            line("M-5-23C-17-14-15 10-3 24M5-23C17-14 15 10 3 24M0-23V24", darker(colour, 0.35), 0.8, opacity=0.6),
            rect(-9, -27, 18, 5, GOLD_LEAF, 1.5),
            rect(-7, 23, 14, 4, GOLD_LEAF, 1.5),
            line("M0 27v6", GOLD, 1.2),
            path("M-2 32h4l2 17h-8z", colour),
            circle(0, 32, 2.2, GOLD),
        ),
    ]


def roof(width, height, colour="#B5482A", ridge=GOLD, tiles=True):
    """A tiled roof with upswept eaves; the origin is the middle of its lower edge."""
    half, top = width / 2, width * 0.29
    outline = (
        f"M{-top} {-height}H{top}Q{half * 0.72} {-height * 0.2} {half} {-height * 0.5}Q{half * 0.95} 0 {half * 0.72} 0"
        f"H{-half * 0.72}Q{-half * 0.95} 0 {-half} {-height * 0.5}Q{-half * 0.72} {-height * 0.2} {-top} {-height}Z"
    )
    rows = max(int(width / 14), 2)
    grooves = "".join(f"M{top * i / rows} {-height}L{half * 0.76 * i / rows} -1" for i in range(-rows, rows + 1))
    crest = f"M0 {-height}H{top}q4 0 3-4M{top} {-height}Q{half * 0.72} {-height * 0.2} {half} {-height * 0.5}q1-3-1-4"
    return [
        path(outline, linear(lighter(colour, 0.12), darker(colour, 0.22)) if tiles else colour),
        line(grooves, darker(colour, 0.4), 0.7, opacity=0.55) if tiles else None,
        mirrored(line(crest, ridge, 1.8)),
    ]


def lotus(petal=LOTUS, vein=None):
    """An open lotus, about 64 x 40, standing on the origin."""
    fill = linear(petal, lighter(petal, 0.7))
    leaf = path("M0 0C-13-10-10-28 0-38C10-28 13-10 0 0Z", fill, stroke=vein or darker(petal, 0.25), stroke_width=0.8)
    return [
        [place(0, 0, leaf, rotate=side * angle, scale=size) for side in (-1, 1)]
        for angle, size in ((74, 0.85), (48, 0.92), (24, 0.97))
    ] + [leaf]


def coin(radius):
    """A cash coin with a square hole."""
    return place(
        0,
        0,
        circle(0, 0, 19.3, GOLD_LEAF, stroke="#7A4E0E", stroke_width=1.4),
        circle(0, 0, 14.8, GOLD_BRIGHT, stroke=GOLD_DARK, stroke_width=1.2),
        rect(-4.5, -4.5, 9, 9, "#6B400C", 1, stroke=GOLD_DARK, stroke_width=1.5),
        line("M-2.5-10h5M-2.5 10h5M-10-2.5v5M10-2.5v5", GOLD_DARK, 2),
        scale=radius / 20,
    )


def trophy():
    """A gold cup, 52 x 48, centred on the origin."""
    rim = {"stroke": "#6B400C", "stroke_width": 1.2}
    return [
        mirrored(line("M14-17h10c0 12-5 17-14 18", "#6B400C", 5.4), line("M14-17h10c0 12-5 17-14 18", GOLD, 3.2)),
        path("M-3 6h6v6l7 5h-20l7-5z", GOLD_LEAF, **rim),
        rect(-14, 17, 28, 7, LACQUER_DARK, 2, stroke=GOLD),
        path("M-16-23h32c1 19-5 31-16 31s-17-12-16-31z", GOLD_BRIGHT, **rim),
        place(0, -10, star(8, 3.4, 5, LACQUER)),
        ellipse(-11, -14, 1.5, 6, "#FFFFFF", opacity=0.7),
    ]


def rooster():
    """The mark of the kitty (gà, "chicken"), 36 x 36, centred on the origin."""
    tail = (("M-5 0Q-7-17-15-12", "#1F8A62"), ("M-6 2Q-14-11-16.5-3", LACQUER), ("M-6 4Q-15-3-15 6", "#2F6FB5"))
    return [
        [line(feather, colour, 3.6) for feather, colour in tail],
        line("M0 10v6h3M5 10v6h3", "#E58A1F", 1.5),
        path("M4-11C1-17 6-18 7-15C8-19 12-18 11-14C15-16 15-11 12-10ZM12-7c4 4 0 8-2 4z", "#E0342A"),
        path("M13-10l4.5 2-4.5 2z", "#E58A1F"),
        path(
            "M-9-2Q0 1 3-7C4-15 14-14 13-6C12-2 14 0 13 4C10 15-9 15-9-2Z",
            GOLD_BRIGHT,
            stroke="#7A4E0E",
            stroke_width=0.9,
        ),
        path("M-4 3Q2 1 7 3Q4 11-4 3Z", "#D9761C"),
        circle(9.5, -8.5, 1.1, WOOD),
    ]


def card_back():
    """The back of a playing card, 173 x 226, from its top left corner."""
    return [
        rect(0.75, 0.75, 171.5, 224.5, "#FFFDF6", 12, stroke="#8F8064", stroke_width=1.5),
        rect(8, 8, 157, 210, radial("#C42E24", LACQUER_DARK, radius=0.7), 7),
        rect(14, 14, 145, 198, radius=3, stroke=GOLD, stroke_width=2),
        fret_corners(20, 20, 133, 186, 15, weight=2),
        place(
            86.5,
            113,
            bronze_drum(GOLD),
            [place(0, 0, place(0, -108, lotus(GOLD, LACQUER_DARK), scale=0.85), rotate=turn) for turn in (0, 180)],
            scale=0.64,
        ),
    ]


def card_fan(spread=18):
    """Four aces, each 44 x 62, fanned upwards from the origin."""
    inks = ("#1B1A22", "#1B1A22", "#D0161B", "#D0161B")
    return [
        place(
            0,
            0,
            rect(-22, -72, 44, 62, "#FFFDF6", 5, stroke=GOLD_DARK, stroke_width=1.2),
            suit(index, -13, -62, 11, inks[index]),
            suit(index, 1, -41, 24, inks[index]),
            rotate=(turn - 1.5) * spread,
        )
        for turn, index in enumerate((0, 2, 1, 3))
    ]
