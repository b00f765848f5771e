"""Pieces of landscape. Whatever stands on the ground has its origin at the middle of its foot."""

import random

from motifs import lantern, lotus, roof
from palette import BLACK, GOLD, LACQUER, LEAF, WHITE, WOOD, WOOD_LIGHT, darker, lighter
from svg import circle, ellipse, line, linear, path, place, rect, smooth

# Wide enough for 16:9; a narrower canvas loses the two ends.
BACKDROP = (1102, 620)


def arch(x, y, width, height, fill, **style):
    """A round-headed opening standing on (x, y)."""
    half = width / 2
    return path(f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {width} 0V{y}Z", fill, **style)


def spaced(count, step):
    """Offsets for `count` things in a row centred on 0."""
    return [(i - (count - 1) / 2) * step for i in range(count)]


def arches(count, step, y, width, height, fill, **style):
    return [arch(x, y, width, height, fill, **style) for x in spaced(count, step)]


def tree(colour=LEAF):
    """About 34 x 38."""
    return [
        ellipse(2, 0, 14, 4, BLACK, opacity=0.18),
        rect(-2, -12, 4, 12, WOOD_LIGHT),
        path("M-10-9a8 8 0 0 1-3-15a9 9 0 0 1 10-11a9 9 0 0 1 15 8a9 9 0 0 1-2 18z", darker(colour, 0.18)),
        path("M-9-16a6 6 0 0 1-3-9a8 8 0 0 1 9-9a8 8 0 0 1 13 7a7 7 0 0 1-7 9a8 8 0 0 1-12 2z", colour),
        ellipse(-3, -28, 5, 3.5, lighter(colour, 0.25)),
    ]


def house(wall, tiles="#B5482A"):
    """About 40 x 28."""
    return [
        ellipse(3, 0, 21, 4, BLACK, opacity=0.18),
        rect(-15, -14, 21, 14, wall),
        path("M6 0V-14l6-11 6 9V-3z", darker(wall)),
        path("M-18-13l6-13H12L6-13z", tiles),
        line("M-12-26H12l7 11", darker(tiles, 0.3), 1.6),
        path("M-7 0v-9h5v9zM-13-9h3.5v4H-13zM.5-9H4v4H.5z", WOOD),
    ]


def boat(sail="#B5482A"):
    """A junk, about 56 x 50."""
    return [
        ellipse(0, 2, 32, 3, WHITE, opacity=0.3),
        path("M-2-8V-50Q20-40 22-10ZM-6-10V-36Q-20-28-21-12Z", sail),
        line("M-2-50V-4M-2-39L13-39M-2-29L19-27M-2-19L21-18M-6-36V-4", WOOD, 0.9),
        path("M-28-9Q0-1 29-11Q24 2 12 2H-14Q-24 1-28-9Z", WOOD),
    ]


def karsts(seed, horizon, height, fill, width=BACKDROP[0]):
    """A range of steep limestone hills standing on the horizon."""
    dice = random.Random(seed)
    points, x = [], -40
    while x < width + 60:
        span, peak = height * dice.uniform(0.7, 1.2), height * dice.uniform(0.35, 1)
        points += [
            (round(x), round(horizon - peak * 0.12)),
            (x + span * 0.28, horizon - peak * 0.85),
            (x + span * 0.5, horizon - peak),
            (x + span * 0.72, horizon - peak * 0.6),
        ]
        x += span
    return path(smooth(points) + f"V{horizon}H-40Z", fill)


def ripples(seed, count, left, top, right, bottom, colour=WHITE, opacity=0.3):
    dice = random.Random(seed)
    strokes = (
        f"M{dice.uniform(left, right):.0f} {dice.uniform(top, bottom):.0f}h{dice.uniform(8, 34):.0f}"
        for _ in range(count)
    )
    return line("".join(strokes), colour, 1.6, opacity=opacity)


def lily_pad(x, y, size, colour="#2F7D4B"):
    return place(
        x,
        y,
        path(
            "M0 0L14 8.5C-8 14-30 8-30 0C-30-13 30-13 30 0Q30 4 23 6.5Z", linear(lighter(colour, 0.1), darker(colour))
        ),
        line("M0 0L-22-4M0 0L-18 6M0 0L-4-8M0 0L18-6", lighter(colour, 0.3), 0.6),
        scale=size / 30,
    )


def lotus_bed():
    """Flowers and pads, about 240 wide."""
    return [
        [lily_pad(*pad) for pad in ((-70, -22, 44), (30, -30, 36), (88, -6, 40), (-14, 0, 54))],
        line("M-40-10q-6-30 0-52M40-8q5-14 2-26", "#2F7D4B", 3),
        place(-40, -60, lotus(), scale=1.15),
        place(42, -32, lotus(), scale=0.85),
    ]


def lantern_string(width, sag, colours, scale=0.6):
    """Lanterns along a cord that hangs from the origin to (width, 0)."""
    shares = [(i + 0.5) / len(colours) for i in range(len(colours))]
    return [
        line(f"M0 0Q{width / 2} {sag * 2} {width} 0", WOOD, 1.6),
        [
            place(t * width, 4 * sag * t * (1 - t), lantern(colour, 10), scale=scale)
            for t, colour in zip(shares, colours)
        ],
    ]


def pavilion(width, height, posts=LACQUER, inside="#4A2412"):
    """An open timber room with a railing."""
    half = width / 2
    return [
        rect(-half, -height, width, height, inside),
        [rect(x - 1.8, -height, 3.6, height, posts) for x in spaced(4, width / 3)],
        line(f"M{-half - 4} -7H{half + 4}" + "".join(f"M{x} -7V0" for x in spaced(11, (width + 8) / 10)), GOLD, 1.1),
        rect(-half - 6, -1, width + 12, 3.5, darker(posts, 0.3)),
    ]


def turtle_tower(stone="#CFC6AE", opening="#4A4538"):
    """The tower of the Sword Lake, 64 x 82."""
    storeys = ((0, 58, 24, 3), (-26, 46, 20, 3), (-48, 24, 17, 0))
    return [
        [
            [
                rect(
                    -width / 2, y - height, width, height, linear(lighter(stone, 0.15), darker(stone, 0.2), to=(1, 0.3))
                ),
                arches(doors, width / 3.2, y, width / 5.5, height * 0.72, opening),
                place(0, y - height + 1, roof(width + 12, 4, darker(stone, 0.3), darker(stone, 0.3), tiles=False)),
            ]
            for y, width, height, doors in storeys
        ],
        circle(0, -56, 4, opening),
        place(0, -66, roof(36, 10, darker(stone, 0.4), darker(stone, 0.3), tiles=False)),
    ]


def red_bridge(span, colour="#D5342A"):
    """An arched timber footbridge."""
    rise = span * 0.13
    deck = f"M{-span / 2} -6Q0 {-6 - rise * 2} {span / 2} -6"
    posts = "".join(f"M{x} {-15 - rise * (1 - (2 * x / span) ** 2)}V2" for x in spaced(9, span / 8.3))
    return [line(posts, darker(colour), 1.6), line(deck, colour, 3.6), place(0, -7, line(deck, colour, 1.5))]
