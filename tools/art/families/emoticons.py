"""The emoticons, by number: a resting pose and, for most, a second one (`_b`) that the clip alternates with."""

import faces as f
from faces import PEN, PINK, RED, WATER, YELLOW, ball, drop, face, hand, heart, pen, sign, solid
from motifs import coin, lantern, lotus, sparkle, star, trophy
from palette import CREAM, GOLD, GOLD_DARK, HAIR, INDIGO, JADE, LACQUER, LEAF, WHITE, WOOD_LIGHT
from svg import Picture, circle, ellipse, mirrored, place, polar, rect

SIZE = 28
HUG = 6
BALLOON = 60
ANGRY = "#F2603F"
GREEN = "#9CCB4A"
COLD = "#8FD0F2"


def arms(reach):
    return mirrored(pen(f"M9 4L{reach} 2", 2.2, GOLD_DARK), hand(reach, 1, 50))


def note(x, y):
    return place(x, y, pen("M1.6 0v-6l3 1.4", 1.1, INDIGO), ellipse(0, 0, 2, 1.5, INDIGO))


def steam(y, bend):
    return pen("".join(f"M{x} {y}q{bend} -2 0 -3.5t0 -3.5" for x in (-4, 0, 4)), 1.1, "#9AA3AD")


def card(x, y, rotate, scale=1):
    body = rect(-4.5, -6.5, 9, 13, WHITE, 1.4, stroke=PEN, stroke_width=0.6)
    return place(x, y, body, heart(0, 0, 6), rotate=rotate, scale=scale)


def confetti(turn):
    colours = (RED, JADE, WATER, PINK)
    return [circle(*polar(12.6, turn + 45 * i), 1.2, colours[i % 4]) for i in range(8)]


def poses(first, second, *extras, **style):
    """Two faces, each given as "eyes/mouth", with the same extras."""
    return [face(*pose.split("/"), *extras, **style) for pose in (first, second)]


def moving(eyes, mouth, extra, *values, **style):
    """One face, with an extra that is drawn for each of the values."""
    return [face(eyes, mouth, extra(value), **style) for value in values]


def thumb(rotate):
    outline = "M-6 0L-1-6Q0-13 3-11 5-9 3-3H9Q12-2 10.6 1 12 3 10 5 10.6 8 8.6 8.6 8 11 5 11H-6Z"
    return [place(0, 0, solid(outline, YELLOW), rect(-12, -1, 5.4, 13, INDIGO, 1), pen("M6 1h4M6 5h3.6", 0.7), rotate=rotate)]


def flower(petal, middle):
    petals = [place(0, 0, solid("M0 0C-9-8-4-13 0-12 4-13 9-8 0 0Z", petal), rotate=72 * i) for i in range(5)]
    return [[petals, ball(0, 0, 3, middle)]]


def cup(bend):
    return [
        steam(-5, bend),
        circle(9, 2, 3.4, stroke=JADE, stroke_width=1.8),
        solid("M-10-3H8C8 13-10 13-10-3Z", "#5DBB94"),
        ellipse(-1, -3, 9, 1.8, WOOD_LIGHT),
        pen("M-10 10.6H8", 1.8, JADE),
    ]


def noodles(bend):
    return [
        steam(-5, bend),
        solid("M-10-1C-8-7 8-7 10-1Z", CREAM),
        [circle(x, -3, 1.5, colour) for x, colour in ((-4, LEAF), (0, WOOD_LIGHT), (3.6, RED))],
        pen("M4-2L13-11M6-1L13.4-8", 1, WOOD_LIGHT),
        solid("M-12-1H12Q11 8 5 10v2H-5v-2Q-11 8-12-1Z", "#E8F1FA"),
        pen("M-10 3H10", 1.6, INDIGO),
    ]


def firework(reach):
    colours = (RED, GOLD, WATER)
    spark = [pen(f"M0-4V-{reach - 3}", 1.6, colour) for colour in colours]
    return [place(0, 0, spark[i % 3], circle(0, -reach, 1.3, colours[i % 3]), rotate=30 * i) for i in range(12)]


def rain(low):
    cloud = solid("M-8 3C-15 3-14-6-7-5-6-13 6-13 7-5 14-6 15 3 8 3Z", "#B9C4D2")
    return [cloud, [drop(x, 8 + (low if x else 2 - low), 0.8) for x in (-7, 0, 7)]]


def flame(lean):
    return [
        solid(f"M{lean}-13C3-6 10-4 10 4 10 15-10 15-10 4-10 0-7-2-6-6L-3-2Z", "#F4701F"),
        solid(f"M{-lean} 0C8 7 4 11.6 0 11.6S-8 7 {-lean} 0Z", YELLOW, 0),
    ]


def balloon(colour):
    return [pen("M0 7q-3 3 0 4t-1 2.6", 0.8), solid("M0 5l-2 3h4Z", colour), ball(0, -3.6, 9.4, colour)]


FACES = {
    1: poses("dot/smile", "happy/smile"),
    2: poses("sad/frown", "shut/frown"),
    3: poses("dot flat/smirk", "dot/smile"),
    4: poses("dot/grin", "happy/grin"),
    5: poses("lash/small", "lash_shut/small"),
    HUG: moving("happy", "smile", arms, 13, 7),
    7: poses("dot half/slant", "half dot/wavy", sign("?", 10.4, -4, 12, INDIGO)),
    8: poses("tight/laugh", "happy/laugh", mirrored(drop(10.6, 1))),
    9: poses("heart/smile", "heart/laugh"),
    10: poses("angry/frown", "angry/teeth", skin=ANGRY),
    11: poses("wide/gape", "wide/o"),
    12: poses("tight/wail", "shut/wail", f.TEARS),
    13: poses("dot/tongue", "tight dot/tongue"),
    14: poses("dot/smirk", "dot/smile", f.SHADES),
    15: moving("shut", "kiss", lambda y: heart(9.6, y, 7), 5, -1),
    16: poses("star/laugh", "star/grin"),
    17: poses("shut/small", "dot/small", f.BLUSH),
    18: moving("shut", "o", lambda size: sign("z", 9.6, -5, size, INDIGO), 14, 9),
    19: poses("half/flat", "flat/flat"),
    20: poses("up/slant", "half/slant", hand(3, 10, 70, finger=True)),
    21: moving("happy", "small", lambda x: [f.BLUSH, hand(x, 6.6)], 0, 1),
    22: poses("happy/smile", "dot/smile", f.LEAF_HAT),
    23: moving("sad", "wavy", lambda y: drop(9, y, 1.2), -7, -2),
    24: poses("coin/grin", "coin/tongue"),
    25: poses("shut/smile", "happy/small", f.HALO),
    26: poses("spiral/wavy", "spiral/o"),
    27: poses("angry/grin", "angry/smirk", f.HORNS, skin="#B57BE0"),
    28: poses("tight/wavy", "cross/tongue", skin=GREEN),
    29: poses("dot/small", "up/grin", f.GLASSES),
    30: moving("up", "o", lambda y: note(8.6, y), 7, 1),
    31: poses("dot/zip", "out/zip"),
    32: poses("plead/frown", "plead/wavy", drop(-8, 3.4, 0.7)),
    33: poses("half/smirk", "shut/smile", f.CROWN),
    34: [face("happy", "laugh", confetti(turn)) for turn in (20, 42)],
    35: poses("tight/gape", "half/o", hand(6, 9, -20)),
    36: moving("dot", "smile", lambda turn: place(9, 6, hand(0, 0, turn), scale=1.2), 15, -25),
    37: poses("shut/frown", "flat/wavy", hand(-3, -6, 25), hand(4.6, -6, -25)),
    38: poses("in/tongue", "out/laugh"),
    39: moving("happy", "grin", lambda x: mirrored(hand(x, 9.6, -20)), 7, 3),
    40: poses("happy/lick", "shut/lick", f.BLUSH),
    41: poses("wide/teeth", "wide/teeth", skin=COLD),
    42: poses("angry/wail", "angry/wail", mirrored(place(9.4, -8.6, flame(1), scale=0.36)), skin=RED),
    43: poses("wide/wail", "wide/wail", mirrored(hand(9.8, 6, -15)), skin="#E9E4C8"),
    44: poses("half/none", "out/none", card(-4, 7, -20, 0.9), card(0, 6.4, 0, 0.9), card(4, 7, 20, 0.9)),
    45: poses("shut/small", "happy/o", f.HEADPHONES),
    46: poses("angry/smile", "angry/laugh", f.HEADBAND),
    47: poses("dot/none", "shut/none", f.MASK),
    48: poses("cross/flat", "cross/tongue", skin="#C4C8CC"),
    49: poses("dot/none", "half/none", hand(1.4, 9, 0, finger=True)),
    50: poses("half/none", "happy/none", f.MOUSTACHE),
    51: poses("happy/small", "dot/smile", f.SCHOLAR_CAP),
    52: poses("half/wavy", "flat/laugh", f.BLUSH, skin="#FFA86B"),
}

BUFFALO_HORNS = mirrored(solid("M5-9Q12-8 10-13.4 17-7 9-3Z", CREAM))
MUZZLE = [ellipse(0, 5.6, 6.4, 4.4, "#F2B8B0", stroke=PEN, stroke_width=0.5), mirrored(circle(2.4, 5.4, 1.1, PEN))]
CAT_EARS = mirrored(solid("M3-10L11.6-13.4 11-3Z", "#F59A3C"))
WHISKERS = [mirrored(pen("M7 2l6-1M7 4.4l6 1.4", 0.7), pen("M0 3q1 4 3.6 1.6", 1)), circle(0, 2.4, 1.3, PINK)]
BEAK = solid("M-3.6 2.6L0 .4 3.6 2.6 0 6.6Z", "#F4701F")

CREATURES = {
    100: poses("dot/none", "shut/none", MUZZLE, skin="#8A8F99", behind=BUFFALO_HORNS),
    101: poses("dot/none", "happy/none", WHISKERS, skin="#FFB866", behind=CAT_EARS),
    102: poses("dot/none", "tight/none", MUZZLE, skin="#FF9DB5", behind=mirrored(ball(9, -8.6, 4, PINK))),
    103: poses("dot/none", "dot/none", BEAK, skin="#FFF3B0", behind=[ball(x, -11, 2.4, RED) for x in (-3, 3, 0)]),
    106: poses("up/smile", "half/tongue", skin="#5DBB63", behind=mirrored(ball(6.6, -9, 4, "#5DBB63"))),
    107: poses("wide/laugh", "in/kiss", skin="#C98B55", behind=mirrored(ball(10.6, -1, 3, "#F2B8B0"))),
    108: poses("dot/tongue", "happy/tongue", circle(0, 2, 2, HAIR), mirrored(ellipse(10.6, -2, 2.8, 7, PEN)), skin=CREAM),
}

THINGS = {
    55: [rain(0), rain(2)],
    56: [flame(2), flame(-2)],
    57: [[solid("M-11-11H11V11H-11Z", LEAF), pen("M-4-11v22M4-11v22M-11-4h22M-11 4h22", 1.2, CREAM)]],
    58: [[solid("M-13-4H13C11 14-11 14-13-4Z", JADE), solid("M-10.6-4H10.6C9 10-9 10-10.6-4Z", RED, 0),
          [ellipse(x, y, 0.7, 1.1, HAIR) for x, y in ((-5, -1), (0, 2.6), (5, -1), (0, -1.6))]]],
    59: [[heart(0, 0, 25, "#8E4A6B"), pen("M0-7l-3 5 5 3-3 4 1 5", 1.6, WHITE)]],
    61: [[star(13.4, 9, 12, "#F4701F"), place(0, 0, face("happy", "smile"), scale=0.72)]],
    62: [[solid("M3-12A12 12 0 1 0 12 5 10 10 0 0 1 3-12Z", "#FFE27A"), sparkle(8, -5, size, GOLD)] for size in (4, 2)],
    63: [[rect(-9, -12, 18, 24, RED, 2), pen("M-9-9L0-3 9-9", 1, GOLD), place(0, 2, coin(5))]],
    64: [[ball(-1, 3, 9.6, "#454A54"), pen("M4-5q2-5 5-4", 1.6, WOOD_LIGHT), sparkle(9.6, -9, size, RED)] for size in (4, 2)],
    65: [noodles(2), noodles(-2)],
    66: flower("#FFD43B", "#E8590C"),
    67: [[solid("M-10-3H10V12H-10Z", JADE), solid("M-12-7H12V-2H-12Z", JADE), rect(-2, -7, 4, 19, GOLD),
          mirrored(pen("M0-7C3-16 12-9 0-7", 1.6, GOLD))]],
    68: [[pen("M-3 5q-8 1-4 4t-6 4", 1, INDIGO), solid("M12-12L9 3-4 6-3-7Z", WATER), pen("M12-12L-4 6M-3-7L9 3", 0.8, WHITE)]],
    69: flower("#FF9DB5", LACQUER),
    70: [[solid("M3-13L-9 2H-1L-4 13 9-3H1Z", YELLOW)]],
    71: [[ball(0, 0, 12, WHITE), star(5, 4, 5, HAIR), [circle(*polar(9.4, 72 * i), 2.3, HAIR) for i in range(5)]]],
    76: [[rect(-10, -10, 20, 20, WHITE, 4, stroke=PEN), [circle(4.6 * x, 4.6 * y, 2, RED) for x, y in pips]]
         for pips in (((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)), ((-1, 1), (1, -1)))],
    77: [[pen("M-9 13V-12", 1.6, WOOD_LIGHT), solid(f"M-8-11q5 {bend} 10 0t10 0V3q-5 {bend} -10 0t-10 0Z", WHITE)] for bend in (-3, 3)],
    78: [[solid("M5 0L13-7V7Z", "#F4701F"), solid("M-13 0C-7-11 4-9 8 0 4 9-7 11-13 0Z", "#FF922B"),
          circle(-7, -1.6, 1.4, PEN), pen("M-2-5q3 5 0 10M2-4q2 4 0 8", 0.8, CREAM)]],
    79: [[mirrored(ball(7.6, -8.6, 3.6, GOLD)), ball(0, 1.6, 10.6, RED), circle(0, 1.6, 8, WHITE), pen("M0-4v5.6l4 2")]],
    104: [cup(2), cup(-2)],
    105: thumb(0),
    109: [[heart(0, 0, 25), pen("M-8-4q1-4 4-3.4", 1.4, WHITE)]],
    110: [[place(0, 8, lotus(), scale=0.42)]],
    111: thumb(180),
    112: [[place(0, 0, trophy(), scale=0.5)]],
    113: [firework(12), firework(8)],
    114: [[coin(12)]],
    115: [[place(0, -11, lantern(cord=2, lit=False), scale=0.4)]],
}


def picture(content, width=SIZE):
    return Picture(width, SIZE, place(width / 2, SIZE / 2, content))


def pictures():
    for number, drawings in {**FACES, **CREATURES, **THINGS}.items():
        for suffix, drawing in zip(("", "_b"), drawings):
            if not suffix or picture(drawing).markup() != picture(drawings[0]).markup():
                yield f"emot{number}{suffix}", picture(drawing, 36 if number == HUG else SIZE)
    for name, colour in {"yelo": YELLOW, "green": GREEN, "orange": "#FF922B"}.items():
        yield f"emot{BALLOON}_{name}", picture(balloon(colour))
