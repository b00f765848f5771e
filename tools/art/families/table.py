"""The card table: felt, seats, the action bar and the titles of the summary."""

from functools import partial

from icons import icon
from motifs import bronze_drum, cloud, coin, lotus, rooster, sparkle, star
from palette import (
    BLACK,
    CREAM,
    GILT,
    GOLD,
    GOLD_BRIGHT,
    GOLD_DARK,
    GOLD_LEAF,
    GOLD_LIGHT,
    INDIGO,
    JADE,
    JADED,
    LACQUER,
    LACQUER_DEEP,
    LACQUERED,
    PAPER_EDGE,
    WHITE,
    WOOD_DEEP,
    WOOD_LIGHT,
    WOODEN,
    darker,
    lighter,
)
from shapes import (
    caption,
    face_middle,
    glow,
    gold_edge,
    in_states,
    lacquer_panel,
    lettering,
    raised,
    round_button,
    smoked_glass,
)
from svg import Picture, circle, line, linear, mirrored, path, place, radial, rect

# By zone: teal, jade, indigo, plum, crimson. White text reads on all of them.
FELTS = ("#12757F", "#187A4E", "#2C4C9A", "#6E3277", "#962330")

# Width, height, finish, caption, caption size. Arrange and Ù share a row as wide as Discard.
BUTTONS = {
    "btn_draw": (104, 46, GILT, "BỐC", 22),
    "btn_eat": (140, 52, GILT, "ĂN", 24),
    "btn_danh": (140, 52, GILT, "ĐÁNH", 24),
    "btn_ha": (140, 52, JADED, "HẠ", 24),
    "btn_arrange": (76, 52, WOODEN, "XẾP", 21),
    "btn_u": (54, 52, LACQUERED, "Ù", 25),
    "btn_gui": (63, 34, GILT, "GỬI", 16),
    "btn_xem_noc": (118, 36, JADED, "Xem nọc", 17),
    "btn_chia_bai": (190, 60, GILT, "CHIA BÀI", 27),
}

# Caption, colour of the ribbon, colour of the lettering, number of stars.
TITLES = {
    "nhat": ("NHẤT", LACQUER, GOLD_LIGHT, 3),
    "nhi": ("NHÌ", INDIGO, WHITE, 2),
    "ba": ("BA", JADE, CREAM, 1),
    "bet": ("BÉT", "#5D626E", "#E4E7EC", 0),
    "mom": ("MÓM", "#5B3A6B", "#E9DDF0", 0),
    "u": ("Ù", "#D3241C", GOLD_LIGHT, 5),
    "tongket": ("TỔNG KẾT", WOOD_LIGHT, GOLD_LIGHT, 0),
}


def background(felt):
    """Drawn for 16:9; narrower canvases lose the two ends."""

    def oval(inset, fill="none", drop=0, **style):
        return rect(76 + inset, 50 + inset + drop, 950 - 2 * inset, 552 - 2 * inset, fill, 180 - inset, **style)

    planks = "".join(
        f"M0 {y}H1102" + "".join(f"M{x + y * 37 % 260} {y}v44" for x in range(0, 1102, 260)) for y in range(0, 620, 44)
    )
    thread = lighter(felt, 0.55)
    return Picture(
        1102,
        620,
        rect(0, 0, 1102, 620, radial("#5A3219", (0.7, "#2E180C"), "#140905", radius=0.75)),
        line(planks, BLACK, 1.4, opacity=0.3),
        [oval(-spread, BLACK, 10, opacity=0.16) for spread in (14, 8, 3)],
        oval(0, WOOD_DEEP, 7),
        oval(0, linear("#96582A", "#6A3919", "#55290F")),
        oval(7, stroke="#D79A5B", stroke_width=5, opacity=0.22),
        [
            oval(inset, stroke=WOOD_DEEP, stroke_dasharray=dashes, opacity=0.3)
            for inset, dashes in ((4, "180,50"), (13, "90,30,240,60"), (18, "300,80"))
        ],
        oval(23, GOLD_LEAF),
        oval(26, radial(lighter(felt, 0.06), (0.5, felt), darker(felt, 0.52), radius=0.62)),
        [oval(26 + weight / 2, stroke=BLACK, stroke_width=weight, opacity=0.12) for weight in (4, 9, 16)],
        oval(56, stroke=GOLD, stroke_width=1.4, opacity=0.35),
        oval(61, stroke=GOLD, stroke_width=0.7, opacity=0.25),
        place(
            551,
            318,
            place(0, 0, bronze_drum(thread, 0.12), scale=1.72),
            mirrored(place(275, 10, cloud("none", thread, 0.16), scale=1.15)),
        ),
    )


def move_button(name, width, height, finish, words, size, state, symbol=None):
    """A move that is not on offer sinks into the background, or vanishes where its button would cover cards. A symbol
    stands before the caption, and the two are centred together."""
    if state == "disabled" and name in ("btn_draw", "btn_gui"):
        return Picture(width, height)
    symbol_size = height * 0.5
    shift = height * 0.35 if symbol else 0
    if state != "disabled":
        body = raised(width, height, finish, state)
        colour = finish.in_state(state).lettering
    else:
        body = rect(1, 1, width - 2, height - 4, "#2B1D15", 13, stroke="#5E4B3A", stroke_width=1.5)
        colour = "#83725F"
    middle = face_middle(height, state)
    return Picture(
        width,
        height,
        body,
        icon(symbol, width / 2 - shift, middle, symbol_size, colour) if symbol else None,
        caption(words, width / 2 + shift * 0.7, middle, size, colour),
    )


def invite_button(state):
    return Picture(
        90,
        110,
        rect(
            3,
            8,
            84,
            84,
            BLACK,
            14,
            fill_opacity=0.5 if state == "over" else 0.35,
            stroke=GOLD,
            stroke_width=2,
            stroke_dasharray="7,5",
        ),
        icon("invite", 46, face_middle(88, state), 44, GOLD_LIGHT, 1.8),
        lettering("Mời chơi", 45, 78, 15),
    )


def accuse_button(state):
    return Picture(
        42,
        42,
        place(1.5, 0, raised(39, 42, LACQUERED, state, 19.5)),
        lettering("BÁO", 21, face_middle(42, state) + 1, 13, outline=LACQUER_DEEP),
    )


def bubble(tail):
    """The tail lies in a corner cell of the nine-slice grid, so it never stretches."""
    left = "M18 31L3 15L22 20Q25 17 30 17H98Q110 17 110 29V56Q110 68 98 68H30Q18 68 18 56Z"
    right = "M30 17H95Q99 17 102 19L115 13L107 31V56Q107 68 95 68H30Q18 68 18 56V29Q18 17 30 17Z"
    outline = left if tail == "left" else right
    return Picture(
        116,
        86,
        place(0, 3, path(outline, BLACK, opacity=0.3)),
        path(outline, "#FFFDF6", stroke=GOLD_DARK, stroke_width=1.6, stroke_linejoin="round"),
    )


def seats():
    yield "seat_frame", Picture(
        98, 98, rect(2.5, 2.5, 93, 93, radius=11, stroke=WOOD_DEEP, stroke_width=5), gold_edge(1, 1, 96, 96, 12.5, 3.2)
    )
    yield "seat_plate", Picture(100, 22, smoked_glass(0, 0, 100, 22, 11))
    yield "bo_cuoc", Picture(
        90,
        90,
        rect(0, 0, 90, 90, BLACK, 9, opacity=0.6),
        place(
            45, 45, lacquer_panel(-42, -13, 84, 26, 5), lettering("BỎ CUỘC", 0, 0, 15, outline=LACQUER_DEEP), rotate=-14
        ),
    )
    yield "mc_on_u_rival_border", Picture(
        120,
        120,
        [rect(14, 14, 92, 92, radius=11, stroke="#FFC83D", stroke_width=w, opacity=0.2) for w in (24, 16, 10)],
        rect(14, 14, 92, 92, radius=11, stroke=GOLD_LIGHT, stroke_width=4),
        [sparkle(x, y, size, WHITE) for x, y, size in ((16, 16, 14), (105, 30, 9), (103, 104, 13), (14, 86, 8))],
    )
    yield from in_states("btn_moi_choi", invite_button, ("up", "over", "down"))
    yield from in_states("btn_bat_bao", accuse_button)
    for tail in ("left", "right"):
        yield f"bubble_{tail}", bubble(tail)
    yield "time_counter_bg", Picture(
        76, 76, circle(38, 38, 36, WOOD_DEEP, fill_opacity=0.8, stroke=GOLD_LEAF, stroke_width=3)
    )


def time_bar():
    yield "my_timmer_bg", Picture(420, 44, lacquer_panel(0, 4, 420, 36, 18))
    yield "time_bar_bg", Picture(388, 18, rect(0, 0, 388, 18, WOOD_DEEP, 9))
    yield "time_bar", Picture(384, 14, rect(0, 0, 384, 14, linear("#B6F58A", "#4CC23E", "#238A2C"), 7))
    yield "time_bar_flare", Picture(40, 40, glow(20, 20, 20, 20, "#FFF2A8", 1), sparkle(20, 20, 15, WHITE))


def markers():
    yield "noc_counter_bg", Picture(30, 30, circle(15, 15, 14, CREAM, stroke=GOLD_DARK, stroke_width=2))
    # The arrow turns about x = 12 of its top edge.
    yield "ha_dau", Picture(
        40,
        101,
        path("M12 99L1 82H7V68H17V82H23Z", GOLD_BRIGHT, stroke="#6B400C", stroke_width=1.2, stroke_linejoin="round"),
    )
    yield "play_card_placeholder", Picture(
        87,
        113,
        rect(
            1.5, 1.5, 84, 110, WHITE, 8, fill_opacity=0.14, stroke=GOLD_LIGHT, stroke_width=2.5, stroke_dasharray="8,6"
        ),
        icon("down", 43.5, 56, 40, GOLD_LIGHT),
    )
    yield "ga", Picture(36, 36, place(18, 18, rooster()))
    yield "coin", Picture(26, 26, place(13, 13, coin(13)))
    yield "coin_tour", Picture(
        26,
        26,
        circle(13, 13, 12, linear("#4E7FE0", INDIGO), stroke=GOLD_LEAF, stroke_width=2),
        place(13, 13.4, star(8.5, 3.7, 5, GOLD_LIGHT)),
    )
    yield "img_line", Picture(575, 2, rect(0, 0, 575, 1, PAPER_EDGE), rect(0, 1, 575, 1, CREAM))


def title(words, colour, ink, stars):
    banner = "M-122-24Q0-44 122-24V30Q0 10-122 30Z"
    tail = [
        path(
            "M104-10L176-6L158 17L178 42L104 42Z",
            darker(colour, 0.25),
            stroke=GOLD,
            stroke_width=2,
            stroke_linejoin="round",
        ),
        path("M104 42V27L122 30Z", darker(colour, 0.6)),
    ]
    offsets = [i - (stars - 1) / 2 for i in range(stars)]
    return Picture(
        370,
        130,
        place(
            185,
            78,
            glow(0, -14, 180, 64, "#FFC83D", 0.8) if stars >= 3 else None,
            None if stars else place(0, -30, lotus(lighter(colour, 0.3)), scale=0.95),
            [
                place(
                    i * 40,
                    -53 + i * i * 2.5,
                    star(19 - abs(i) * 2.5, 9 - abs(i), 5, GOLD_BRIGHT, stroke="#6B400C", stroke_width=1.4),
                    rotate=i * 10,
                )
                for i in offsets
            ],
            mirrored(tail),
            path(
                banner,
                linear(lighter(colour, 0.15), darker(colour, 0.2)),
                stroke=GOLD_LEAF,
                stroke_width=3,
                stroke_linejoin="round",
            ),
            mirrored(place(88, -1, cloud("none", GOLD, 0.8), scale=0.38)) if len(words) < 5 else None,
            lettering(words, 0, -3, 35, ink, darker(colour, 0.6)),
        ),
    )


def pictures():
    for zone, felt in enumerate(FELTS):
        yield f"bg{zone}", background(felt)
    for name, (width, height, finish, words, size) in BUTTONS.items():
        yield from in_states(name, partial(move_button, name, width, height, finish, words, size))
    # The lay-down button's second look, for the zones that do not sort hands: its states in the scene "1".
    width, height, finish, words, size = BUTTONS["btn_ha"]
    draw = partial(move_button, "btn_ha", width, height, finish, words, size, symbol="lay_down")
    for name, picture in in_states("btn_ha", draw):
        yield f"{name}1", picture
    yield from in_states("btn_chat", partial(round_button, 52, LACQUERED, symbol="chat", weight=2.1))
    for part in (seats, time_bar, markers):
        yield from part()
    for name, design in TITLES.items():
        yield f"title_{name}", title(*design)
