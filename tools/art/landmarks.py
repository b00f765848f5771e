"""The sights of Hà Nội that the rooms are named after, each standing on its origin."""

from motifs import lantern, lotus, roof, star
from palette import BLACK, CREAM, GOLD, INDIGO, JADE, LACQUER, LEAF, WHITE, darker, lighter
from scenery import arch, arches, lily_pad, pavilion, red_bridge, ripples, spaced, tree, turtle_tower
from svg import across, circle, ellipse, line, linear, mirrored, path, place, rect

OCHRE = "#F2C55C"
BRICK = "#B9714B"
STONE = "#B4AE9F"
SLATE = "#4C5868"
SHADE = "#3B2A22"
GLASS = "#5FB4D6"
POND = "#4FB5C4"


def wall(colour):
    """Lit from the left."""
    return across(lighter(colour, 0.14), (0.55, colour), darker(colour, 0.2))


def block(width, foot, height, colour, x=0):
    """A storey with a cornice."""
    return [
        rect(x - width / 2, foot - height, width, height, wall(colour), stroke=darker(colour, 0.45), stroke_width=0.7),
        rect(
            x - width / 2 - 2,
            foot - height - 1.5,
            width + 4,
            3,
            lighter(colour, 0.45),
            stroke=darker(colour, 0.35),
            stroke_width=0.5,
        ),
    ]


def plaza(half_width, paving="#E6D7B0"):
    return [
        ellipse(0, 0, half_width, 13, darker(paving, 0.3)),
        ellipse(0, -2.5, half_width, 13, paving),
        ellipse(6, -2, half_width * 0.8, 7, BLACK, opacity=0.14),
    ]


def pond(half_width, depth, water=POND):
    return [
        ellipse(0, 12 - depth, half_width, depth, "#E6D7B0"),
        ellipse(0, 12 - depth, half_width - 4, depth - 3.5, linear(darker(water, 0.2), water)),
    ]


def flag(x, y, height):
    return place(
        x,
        y,
        line(f"M0 0V{-height}", SHADE, 1.2),
        place(
            0,
            -height,
            path("M0 0q6-3 11 0t11 0v14q-5 3-11 0t-11 0z", "#DA251D"),
            place(11, 7, star(4.6, 1.8, 5, "#FFE23D")),
        ),
    )


def grove(*spots):
    return [place(x, y, tree(), scale=size) for x, y, size in spots]


def flag_tower():
    terraces = ((128, 0, 16), (92, -17, 19), (54, -37, 17))
    return [
        plaza(76),
        [block(*terrace, BRICK) for terrace in terraces],
        arches(3, 40, 0, 10, 12, SHADE),
        arch(0, -17, 12, 15, SHADE),
        arch(0, -37, 9, 12, SHADE),
        path("M-13-55L-9-104H9L13-55Z", wall(BRICK), stroke=darker(BRICK, 0.45), stroke_width=0.7),
        line("M-4.5-56L-3-104M4.5-56L3-104", darker(BRICK, 0.3), 0.7),
        [circle(0, y, 1.5, SHADE) for y in (-66, -79, -92)],
        block(24, -104, 12, BRICK),
        arches(3, 7, -106, 4, 7, SHADE),
        flag(0, -117, 22),
        grove((-64, 6, 0.7), (64, 7, 0.6)),
    ]


def cathedral():
    tower = [
        block(25, 0, 84, STONE, 29),
        [arch(29 + dx, y, 5.5, 15, SHADE) for dx in (-4.5, 4.5) for y in (-64, -42)],
        arch(29, 0, 12, 22, SHADE),
        line("M17-60H41M17-36H41", darker(STONE, 0.35), 1.4),
        path("M15-85l2.5-8 2.5 8zM26.5-85l2.5-5 2.5 5zM38-85l2.5-8 2.5 8z", darker(STONE, 0.2)),
    ]
    front = [
        path("M-18 0V-56L0-72L18-56V0Z", wall(lighter(STONE, 0.1)), stroke=darker(STONE, 0.4)),
        line("M0-72v-12M-4-80h8", SHADE, 1.8),
        mirrored(tower),
        circle(0, -42, 9, INDIGO, stroke=CREAM, stroke_width=1.5),
        place(0, -42, star(8, 2.5, 8, GOLD)),
        circle(0, -59, 3.2, CREAM, stroke=SHADE),
        path("M-9 0V-16Q-8-24 0-29Q8-24 9-16V0Z", SHADE, stroke=CREAM, stroke_width=1.2),
    ]
    return [plaza(72), grove((-52, -2, 0.9), (53, -2, 0.85)), place(0, 0, front, scale=(1, 0.91))]


def market():
    def hall(x, height):
        return place(
            x,
            0,
            path(
                f"M-25 0V{-height}L-9 {-height - 12}Q0 {-height - 22} 9 {-height - 12}L25 {-height}V0Z",
                wall("#F1DDA6"),
                stroke="#A5793C",
                stroke_width=1.6,
            ),
            arch(0, -29, 34, height - 24, "#6D4A2C", stroke=CREAM, stroke_width=1.5),
            line(f"M-8-29V{-height}M0-29V{-height - 4}M8-29V{-height}M-17-38H17", CREAM, 1),
            arches(3, 14, 0, 10, 17, SHADE),
        )

    def parasol(x, colour):
        return place(
            x,
            7,
            line("M0 0V-14", SHADE),
            rect(-8, -5, 16, 5, "#B98544"),
            path("M-13-12Q0-25 13-12Z", colour),
            path("M-4-12Q0-25 4-12Z", CREAM),
        )

    return [
        plaza(98),
        path("M-84-40l14-24H70l14 24z", "#A6452D"),
        block(168, 0, 40, OCHRE),
        hall(-51, 54),
        hall(51, 54),
        hall(0, 66),
        rect(-78, -27, 156, 6, LACQUER),
        [parasol(*stall) for stall in ((-72, JADE), (-30, "#E2608A"), (32, INDIGO), (74, LACQUER))],
    ]


def old_quarter():
    def shop(x, height, colour, awning):
        floors = range(-34, -height + 8, -20)
        return place(
            x,
            0,
            block(33, 0, height, colour),
            place(0, -height + 1, roof(42, 13, "#9C4229", "#6B2A1A")),
            [
                [rect(dx - 4, y - 6, 8, 12, "#2E6B50", stroke=CREAM, stroke_width=0.8) for dx in (-7.5, 7.5)]
                for y in floors
            ],
            rect(-11, -17, 22, 17, SHADE),
            path("M-14-23h28l3 8h-34z", awning),
            place(11, -16, lantern(cord=2), scale=0.2),
        )

    return [
        plaza(79),
        shop(-51, 52, OCHRE, JADE),
        shop(51, 50, "#9CC7C0", LACQUER),
        shop(-17, 72, "#F3E3C0", LACQUER),
        shop(17, 62, "#EBA06A", INDIGO),
    ]


def long_bien_bridge():
    steel = "#7A3B24"
    outline = ((0, 46), (11, 58), (22, 46), (33, 30), (44, 20))
    chord = "M0-70" + "".join(f"L{x} {-30 - y}" for x, y in outline[1:])
    web = (
        "".join(f"M{x} -30V{-30 - y}L{x + (11 if x < 44 else 0)} -30" for x, y in outline[1:]) + "M0-70L11-30M0-70V-30"
    )
    truss = mirrored(line(web, steel, 1.3), line(chord, steel, 2.8))
    train = [
        [rect(x, -43, 24, 11, colour, 2), line(f"M{x + 4} -39h17", CREAM, 2.6, stroke_dasharray="1,4.5")]
        for x, colour in ((-40, INDIGO), (-14, INDIGO), (12, LACQUER))
    ]
    return [
        [
            [ellipse(x, 2, 17, 4, WHITE, opacity=0.4), path(f"M{x - 11} 2l3-30h16l3 30z", wall(STONE))]
            for x in spaced(3, 88)
        ],
        train,
        [place(x, 0, truss) for x in spaced(3, 88)],
        rect(-134, -32, 268, 6, darker(steel), 1),
    ]


def water_tower():
    return [
        plaza(72),
        grove((-56, -3, 0.85), (57, -2, 0.75)),
        path(
            "M-42-2V-64H42V-2Q0 9-42-2Z",
            across(darker(STONE, 0.1), (0.3, lighter(STONE, 0.25)), darker(STONE, 0.35)),
            stroke=darker(STONE, 0.5),
        ),
        [
            [
                arch(x, y - abs(x) / 10, width, 14, SHADE, stroke=lighter(STONE, 0.4))
                for x, width in ((-36, 4), (-21, 7), (0, 8), (21, 7), (36, 4))
            ]
            for y in (0, -21, -42)
        ],
        line("M-43-22Q0-12 43-22M-43-43Q0-33 43-43", darker(STONE, 0.35), 2),
        path("M-48-64L0-88L48-64Q0-53-48-64Z", wall("#8A5A44"), stroke=SHADE),
        line("M0-88L-26-60M0-88V-59M0-88L26-60M0-88v-5", SHADE, 0.9),
    ]


def temple_of_literature():
    return [
        plaza(96),
        grove((-70, -14, 1.3), (70, -14, 1.2)),
        block(164, 0, 17, BRICK),
        rect(-30, -38, 60, 38, "#6E8F4E"),
        [block(11, 0, 38, "#F0E8D4", x) for x in (-26, 26)],
        [block(7, 0, 38, "#D5CCB6", x) for x in (-13, 13)],
        place(0, -41, pavilion(56, 30, inside="#A3231A")),
        circle(0, -58, 8.5, SHADE, stroke=GOLD, stroke_width=2),
        place(0, -58, star(8, 2, 8, GOLD)),
        place(0, -69, roof(104, 14)),
        rect(-22, -89, 44, 7, LACQUER),
        place(0, -87, roof(76, 18)),
    ]


def stadium():
    lamp = [line("M74-22V-74", SLATE, 2.2), rect(65, -83, 18, 10, "#FFF8D0", 2, stroke=SLATE, stroke_width=1.4)]
    return [
        plaza(90),
        mirrored(lamp),
        path("M-80-40L-74-12Q0 22 74-12L80-40Z", wall("#E4E1D8"), stroke=SLATE, stroke_width=0.8),
        [arch(x, 3 - x * x / 330, 8, 12, SLATE) for x in spaced(9, 16)],
        ellipse(0, -40, 80, 27, WHITE, stroke=SLATE),
        ellipse(0, -40, 69, 21, "#2F6FB5", stroke="#DA4A3A", stroke_width=9, stroke_dasharray="17,2"),
        ellipse(0, -37, 56, 16, "#C8663E"),
        path("M-34-48H34L42-27H-42Z", "#4DB050", stroke=WHITE, stroke_width=0.9),
        line("M0-48V-27", WHITE, 0.9),
        ellipse(0, -38, 8, 3.5, stroke=WHITE),
        line("M-62-56Q0-100 62-56", WHITE, 3),
        line("M-40-68l4 5M-20-76l2 10M0-78v11M20-76l-2 10M40-68l-4 5", WHITE, 1),
    ]


def television_tower():
    rungs = [(y, 17 + y * 0.135) for y in range(0, -111, -14)]
    lattice = "".join(f"M{-a} {y}L{b} {top}H{-b}L{a} {y}" for (y, a), (top, b) in zip(rungs, rungs[1:]))
    mast = [
        line(lattice, WHITE, 1.1),
        mirrored(line("M17 0L3-104", "#D5342A", 2.4)),
        line("M0-104V-128", "#D5342A", 2),
        rect(-11, -76, 22, 7, WHITE, 3, stroke=SLATE),
        rect(-7, -106, 14, 5, WHITE, 2, stroke=SLATE),
        mirrored(line("M7-126q4 5 0 10M13-130q7 9 0 18", "#FFF2A8", 1.6)),
    ]
    return [
        plaza(74),
        place(-30, 0, mast),
        block(46, 0, 62, "#E4E1D8", 22),
        block(80, 2, 24, "#F3EFE4", 18),
        [rect(4, y, 36, 6, GLASS) for y in (-56, -46, -36)],
        rect(-16, -15, 68, 9, GLASS),
        place(
            26,
            -72,
            line("M0 0L-4 9H6Z", SLATE, 1.4),
            path("M-11-9Q-13 9 9 8Z", WHITE, stroke=SLATE),
            line("M-2 0L6-8", SLATE),
        ),
        grove((-58, 6, 0.65)),
    ]


def shark_jaw():
    def deck(y, half):
        return [
            rect(-half + 6, y - 10, half * 2 - 12, 13, wall("#2F5670")),
            line("".join(f"M{x} {y - 9}v10" for x in spaced(9, half / 5)), "#FFE7A0", 2),
            path(
                f"M{-half} {y - 14}Q0 {y - 10} {half} {y - 14}l-3 6Q0 {y + 1} {-half + 3} {y - 8}Z",
                wall("#F3EFE4"),
                stroke=SLATE,
                stroke_width=0.7,
            ),
        ]

    return [
        plaza(82),
        [deck(y, half) for y, half in ((-3, 46), (-17, 52), (-31, 58), (-45, 50))],
        block(40, -57, 9, "#E4E1D8"),
        place(
            -62,
            5,
            ellipse(0, 0, 16, 5, POND, stroke=CREAM, stroke_width=2),
            mirrored(line("M0 0Q2-24 10-5", WHITE, 1.4)),
        ),
        grove((64, 4, 0.75)),
    ]


def water_park():
    spokes = [
        place(0, 0, line("M0 0V-34", WHITE, 1), circle(0, -34, 5, colour, stroke=WHITE), rotate=i * 45)
        for i, colour in enumerate((LACQUER, OCHRE, INDIGO, "#E2608A") * 2)
    ]

    def slide(course, colour):
        return [
            line(course, darker(colour, 0.3), 8.5),
            line(course, colour, 6),
            line(course, lighter(colour, 0.5), 1.5),
        ]

    return [
        place(
            52,
            -72,
            line("M-18 50L0 0L18 50", SLATE, 3),
            circle(0, 0, 34, stroke=WHITE, stroke_width=2),
            spokes,
            circle(0, 0, 4, GOLD),
        ),
        pond(98, 24, "#4CC9E8"),
        line("M-66-16V-74M-48-18V-74M-66-30l18-14-18-14 18-12", SLATE, 2),
        rect(-71, -76, 28, 5, OCHRE),
        path("M-74-86L-57-102L-40-86Z", LACQUER),
        line("M-67-86v10M-47-86v10", SLATE, 1.4),
        slide("M-46-72C10-74 8-50-18-50C-44-48-34-26 14-14", "#F2B824"),
        slide("M-66-60C-100-50-84-30-62-30C-44-28-44-14-34-8", "#E8503A"),
        ellipse(20, -11, 11, 3.5, WHITE, opacity=0.8),
        ellipse(-30, -5, 10, 3, WHITE, opacity=0.8),
        ellipse(56, -8, 7, 3.5, stroke="#E2608A", stroke_width=3.4),
    ]


def sword_lake():
    return [
        grove((-84, -46, 1), (-50, -58, 0.9), (56, -58, 0.9)),
        pond(124, 40),
        ripples(3, 14, -90, -40, 60, 0),
        place(66, -30, red_bridge(72)),
        ellipse(-18, -14, 46, 10, darker(LEAF)),
        ellipse(-18, -16, 44, 9, LEAF),
        place(-18, -16, turtle_tower(), scale=1.12),
        grove((106, -22, 0.95), (-108, -8, 0.9)),
        lily_pad(52, -6, 9),
        lily_pad(68, -11, 7),
    ]


def opera_house():
    wing = [
        path("M40-52Q42-76 58-80Q74-76 76-52Z", wall(SLATE)),
        line("M58-80v-6", SLATE, 1.6),
        circle(58, -63, 3.5, CREAM),
        block(38, 0, 52, OCHRE, 58),
        arch(58, -26, 14, 20, SHADE, stroke=WHITE, stroke_width=1.6),
        arch(58, -3, 12, 16, SHADE, stroke=WHITE),
    ]
    return [
        plaza(96),
        path("M-44-58L-30-82H30L44-58Z", wall(SLATE)),
        path("M-26-80L0-95L26-80Z", OCHRE, stroke=WHITE, stroke_width=1.6),
        block(82, 0, 56, OCHRE),
        arches(5, 15, -25, 9, 22, SHADE),
        arches(5, 15, -4, 9, 14, SHADE),
        [rect(x - 2, -52, 4, 29, WHITE) for x in spaced(6, 15)],
        mirrored(wing),
        rect(-78, -24, 156, 3, WHITE),
        line("M-40-61H40", WHITE, 4, stroke_dasharray="0.5,6"),
        path("M-42-4H42l8 8H-50z", "#D8D2C2"),
        line("M-44-1H44M-47 2H47", STONE, 0.8),
    ]


def one_pillar_pagoda():
    return [
        grove((-58, -26, 1.25), (60, -26, 1.1)),
        pond(80, 22, "#4AA89A"),
        rect(-8, -46, 16, 38, wall(STONE), 2),
        mirrored(line("M7-22Q24-28 28-46M6-32Q13-36 14-46", "#6B2A1A", 3.2)),
        place(0, -47, pavilion(54, 29)),
        arch(0, -55, 9, 15, GOLD),
        place(0, -73, roof(112, 29)),
        circle(0, -106, 3.4, GOLD),
        mirrored(line("M5-103q4-6 8-1t8-2", GOLD, 1.6)),
        [lily_pad(*pad) for pad in ((-44, -8, 13), (40, -6, 14), (14, 1, 9), (-20, 0, 9))],
        place(-44, -9, lotus(), scale=0.34),
        place(42, -7, lotus(), scale=0.38),
    ]
