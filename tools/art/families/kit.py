"""The skins of the shared controls: frames, buttons, inputs, lists and bars."""

from functools import partial

from icons import icon
from motifs import bronze_drum, cloud
from palette import (
    BLACK,
    CREAM,
    FLAT_GREY,
    GILT,
    GOLD,
    GOLD_BRIGHT,
    GOLD_DARK,
    GOLD_LEAF,
    GOLD_LIGHT,
    GREY,
    GREY_DARK,
    INK,
    JADE,
    JADE_DARK,
    JADED,
    LACQUER,
    LACQUER_COAT,
    LACQUER_DARK,
    LACQUER_DEEP,
    LACQUERED,
    PAPER,
    PAPER_DARK,
    PAPER_EDGE,
    WHITE,
    WOOD,
    WOOD_DEEP,
    WOOD_LIGHT,
    WOODEN,
    darker,
    lighter,
)
from shapes import caption, captioned_button, fret_corners, gold_edge, in_states, lacquer_panel, paper, round_button
from svg import Picture, circle, ellipse, line, linear, mirrored, path, place, radial, rect

TEXT_BUTTONS = {
    "btn_zelk_small": (100, 34, JADED),
    "btn_zelk_medium": (130, 42, GILT),
    "btn_zelk_big": (200, 58, GILT),
    "qz_btn2": (140, 46, GILT),
}
LOCKED_PAPER = "#DDD8CE"


def popup_frame():
    """It is stretched without a grid, so it holds nothing round."""
    return Picture(
        600,
        400,
        rect(0, 0, 600, 400, WOOD_DEEP, 20),
        lacquer_panel(1, 1, 598, 398, 19, linear(LACQUER, (0.2, "#961D17"), LACQUER_DARK), 3.5),
        rect(9, 9, 582, 382, radius=12, stroke=LACQUER_DEEP, stroke_width=1.5, opacity=0.6),
        fret_corners(12, 12, 576, 376, 13, weight=1.3, opacity=0.9),
    )


def inner_panel(width, height):
    return Picture(
        width,
        height,
        rect(0, 0, width, height, GOLD_LEAF, 11),
        paper(2, 2, width - 4, height - 4, 9, edge=GOLD_DARK),
        fret_corners(9, 9, width - 18, height - 18, 12, PAPER_EDGE, 1.2, 0.7),
    )


def ribbon():
    outline = "M20 1H236Q240 9 247 10Q246 18 255 24Q246 30 247 38Q240 39 236 47H20Q16 39 9 38Q10 30 1 24Q10 18 9 10Q16 9 20 1Z"
    return Picture(
        256,
        48,
        path(outline, GOLD_BRIGHT, stroke="#6B400C", stroke_width=1.6),
        line("M22 4.5H234", WHITE, 1.2, opacity=0.8),
        line("M22 43H234", GOLD_DARK, 1.2),
        place(128, 24, mirrored(path("M110 0l4-4 4 4-4 4z", LACQUER))),
    )


def scroll_roller():
    """The rod at either end of a popup that hangs like a paper scroll. Its middle, (50, 15, 289, 15), is stretched:
    the bands run the whole length and the ornaments keep to the ends."""
    rod = linear(LACQUER_DEEP, (0.18, LACQUER_DARK), (0.38, "#C9352A"), (0.55, LACQUER), (0.85, LACQUER_DARK), LACQUER_DEEP)
    collar = [rect(26, 2, 7, 41, GOLD_LEAF), line("M29.5 3V42", GOLD_DARK, 1), rect(36, 4, 3, 37, GOLD_LEAF, opacity=0.8)]
    knob = [
        ellipse(8, 22.5, 8.5, 17, linear(WOOD_LIGHT, (0.5, WOOD), WOOD_DEEP)),
        ellipse(6, 15, 3, 7, GOLD_LIGHT, opacity=0.35),
        rect(14, 0, 9, 45, GOLD_LEAF, 3, stroke=GOLD_DARK, stroke_width=1),
        circle(18.5, 22.5, 2.2, LACQUER_DARK),
    ]
    return Picture(
        389,
        45,
        rect(20, 3, 349, 42, BLACK, opacity=0.22),
        rect(20, 1, 349, 40, rod),
        line("M20 2.5H369", GOLD_LIGHT, 1.2, opacity=0.7),
        line("M20 6H369M20 36H369", GOLD, 1.6),
        line("M20 8.5H369", LACQUER_DEEP, 0.8, opacity=0.5),
        line("M20 40H369", GOLD_DARK, 1.2),
        [[place(x, 0, collar, flip=x > 194), place(x, 0, knob, flip=x > 194)] for x in (0, 389)],
        [place(x, 0, path("M45 16L49.5 21L45 26L40.5 21Z", GOLD_LEAF, stroke=GOLD_DARK, stroke_width=0.8), flip=x > 194)
         for x in (0, 389)],
    )


def scroll_paper():
    """The body between the rollers, which hide its top 7 and bottom 15. Corners of 50 x 26 are kept, the rest is
    stretched, so the ornaments of the corners keep within them."""
    lozenge = path("M0 -4L4 0L0 4L-4 0Z", GOLD_LEAF, stroke=GOLD_DARK, stroke_width=0.6)
    return Picture(
        430,
        312,
        rect(0, 0, 430, 312, LACQUER_DARK),
        line("M1 0V312M429 0V312", LACQUER_DEEP, 2),
        paper(7, 0, 416, 312, 0, edge=GOLD),
        rect(17, 11, 396, 283, stroke=GOLD_DARK, stroke_width=1.2, opacity=0.55),
        rect(21, 14.5, 388, 276, stroke=PAPER_EDGE, stroke_width=0.8, opacity=0.7),
        [place(x, y, lozenge) for x in (21, 409) for y in (14.5, 290.5)],
    )


def full_screen_frame():
    return Picture(
        960,
        620,
        rect(0, 0, 960, 620, radial(LACQUER, LACQUER_DEEP, centre=(0.5, 0.1), radius=0.9)),
        [place(x, 42, cloud("none", GOLD, 0.35), flip=x > 480, scale=0.9) for x in (250, 710)],
        gold_edge(4, 4, 952, 612, 10),
        paper(16, 80, 928, 524, 10, edge=GOLD),
        place(480, 345, bronze_drum(PAPER_EDGE, 0.16), scale=2.3),
    )


def frames():
    yield "popup", popup_frame()
    yield "popup_top", ribbon()
    yield "bgpopup", inner_panel(750, 450)
    yield "sum_up_bg", inner_panel(600, 300)
    yield "qz_popup_top", scroll_roller()
    yield "qz_popup_bg", scroll_paper()
    yield "qz_popup_new_bg", full_screen_frame()


def close_button(state):
    """Popups are centred on the assumption that it is 100 wide."""
    return Picture(100, 50, place(12, 0, round_button(48, LACQUERED, state, "close", 3.4).content))


def buttons():
    for name, (width, height, finish) in TEXT_BUTTONS.items():
        yield from in_states(name, partial(captioned_button, width, height, finish))
    yield from in_states("btn_close_popup", close_button)
    yield "btn_exit", round_button(48, LACQUERED, "up", "close", 3.4)
    yield "btn_exit_dis", round_button(48, LACQUERED, "down", "close", 3.4)
    for name, symbol in (("buttontru", "minus"), ("buttoncong", "plus")):
        for suffix, state in (("up", "up"), ("over", "over"), ("dis", "disabled")):
            yield f"{name}_{suffix}", round_button(33, GILT, state, symbol, 3.6)


def check_box(checked, fill, edge, tick):
    return Picture(
        30,
        25,
        rect(3.5, 1.5, 22, 22, fill, 5.5, stroke=edge, stroke_width=1.8),
        icon("tick", 14.5, 12.5, 19, tick, 3.8) if checked else None,
    )


def radio(checked, locked):
    return Picture(
        28,
        28,
        circle(14, 14, 11.8, LOCKED_PAPER if locked else CREAM, stroke=GREY if locked else GOLD_DARK, stroke_width=2),
        circle(14, 14, 7, GREY_DARK if locked else LACQUER_COAT) if checked else None,
    )


def knob(x, y, radius, locked):
    edge = GREY_DARK if locked else darker(GOLD_DARK)
    return [
        circle(x, y + 1, radius, BLACK, opacity=0.3),
        circle(x, y, radius - 0.5, LOCKED_PAPER if locked else GOLD_BRIGHT, stroke=edge),
        circle(x, y, radius * 0.55, stroke=GREY if locked else GOLD_DARK, stroke_width=1.2),
    ]


def switch(on, locked):
    track = GREY_DARK if locked else linear(JADE_DARK, JADE) if on else linear(WOOD, WOOD_LIGHT)
    return Picture(
        82,
        35,
        rect(1, 2, 80, 31, track, 15.5, stroke=GREY if locked else GOLD_LEAF, stroke_width=2),
        caption("BẬT" if on else "TẮT", 29 if on else 54, 18.5, 14, CREAM),
        knob(64 if on else 18, 17, 14.5, locked),
    )


def selectors():
    for word, checked in (("check", True), ("uncheck", False)):
        yield f"cb_{word}", check_box(checked, linear(JADE, JADE_DARK) if checked else CREAM, GOLD_DARK, CREAM)
        yield f"cb_{word}_login", check_box(checked, GOLD_BRIGHT if checked else LACQUER_DEEP, GOLD_LIGHT, INK)
        yield f"cb_{word}_lock", check_box(checked, LOCKED_PAPER, GREY, GREY_DARK)
        yield f"radio_{word}", radio(checked, False)
        yield f"radio_{word}_lock", radio(checked, True)
    for word, on in (("on", True), ("off", False)):
        yield f"cb_{word}", switch(on, False)
        yield f"cb_{word}_lock", switch(on, True)
    yield "thumb_up", Picture(31, 31, knob(15.5, 15, 14.5, False))
    yield "thumb_lock", Picture(31, 31, knob(15.5, 15, 14.5, True))


def combo_box(width, height, finish):
    divider = width - height
    return Picture(
        width,
        height,
        rect(
            0.75,
            0.75,
            width - 1.5,
            height - 1.5,
            linear(finish.top, finish.bottom),
            7,
            stroke=finish.rim,
            stroke_width=1.5,
        ),
        line(f"M{divider} 6V{height - 6}", finish.rim, 1, opacity=0.5),
        icon("down", divider + height / 2, height / 2, height * 0.58, lighter(finish.rim, 0.4), 3.2),
    )


def combo_row(width, height, fill):
    return Picture(
        width, height, rect(0, 0, width, height, darker(GOLD_DARK, 0.25)), rect(1, 0, width - 2, height - 1, fill)
    )


def combo_boxes():
    locked = FLAT_GREY._replace(top=GREY_DARK, bottom=GREY_DARK, rim=GREY)
    for prefix, size, finish in (("cbb", (210, 33), WOODEN), ("room_cbb", (300, 45), LACQUERED)):
        yield f"{prefix}_box_up", combo_box(*size, finish)
        yield f"{prefix}_box_hover", combo_box(*size, finish.in_state("over"))
        yield f"{prefix}_box_lock", combo_box(*size, locked)
        yield f"{prefix}_item_up", combo_row(*size, WOOD)
        yield f"{prefix}_item_hover", combo_row(*size, LACQUER_COAT)
    for direction in ("up", "down"):
        yield f"cbb_arrow_{direction}", Picture(
            15, 15, rect(0, 0, 15, 15, WOOD_DEEP), icon(direction, 7.5, 7.5, 14, GOLD, 3.4)
        )
    # The room selector uses the picture named thumb as its track, and the other way round.
    yield "cbb_thumb_up", Picture(15, 60, rect(0, 0, 15, 60, WOOD_DEEP))
    yield "cbb_track_up", Picture(15, 60, rect(3, 1, 9, 58, GOLD, 4))
    yield "txt_loaigd", Picture(170, 32, paper(0, 0, 170, 32, 6, "#FFFBF0", GOLD_DARK))
    yield "cbo_loaigd", Picture(170, 160, paper(0, 0, 170, 160, 4, "#FFFBF0", GOLD_DARK))
    yield "cbo_muiten", Picture(14, 10, path("M1 1h12L7 9z", LACQUER_DARK))
    yield "cbo_select", Picture(170, 32, rect(1, 1, 168, 30, LACQUER_COAT, 3))
    yield "cbo_select_web", Picture(170, 26, rect(1, 1, 168, 24, LACQUER_COAT, 3))


def bars():
    for name, width, height, fill, opacity in (
        ("thumb_bg", 6, 169, GOLD_DARK, None),
        ("track_bg", 6, 487, WOOD, 0.25),
        ("concuon_1", 8, 20, GOLD_DARK, None),
        ("concuon_hover_1", 8, 20, LACQUER, None),
        ("thanhcuon_1", 6, 51, WOOD, 0.25),
    ):
        yield name, Picture(width, height, rect(0, 0, width, height, fill, width / 2, opacity=opacity))
    for name, colour in (("level_bar", JADE), ("vip_bar", "#C9701A")):
        yield name, Picture(
            175,
            17,
            rect(0, 0, 175, 17, linear(lighter(colour, 0.3), colour, darker(colour, 0.25))),
            rect(0, 1.5, 175, 4, WHITE, opacity=0.2),
        )


def player_rows():
    for state, fill, edge in (
        ("up", linear("#FFFBF0", PAPER), PAPER_EDGE),
        ("over", linear(WHITE, CREAM), GOLD_DARK),
        ("down", linear(PAPER, PAPER_DARK), JADE),
    ):
        yield f"bg_kick_{state}", Picture(234, 58, paper(0, 0, 234, 58, 10, fill, edge))
    for name, finish in (("invite", JADED), ("kick", LACQUERED)):
        yield f"{name}_up", round_button(44, finish, "up", name, 2.2)
        yield f"{name}_done", round_button(44, GILT, "up", "tick", 3.4)
        yield f"{name}_dis", round_button(44, finish, "disabled", name, 2.2)


def pictures():
    for part in (frames, buttons, selectors, combo_boxes, bars, player_rows):
        yield from part()
    yield "bg_field", Picture(300, 44, paper(0, 0, 300, 44, 9, linear(PAPER_DARK, (0.14, "#FFFBF0"), WHITE), GOLD_DARK))
    yield "btn_display_pass_up", Picture(32, 28, icon("eye", 16, 14, 24, WOOD_LIGHT, 2))
    yield "btn_display_pass_dis", Picture(32, 28, icon("eye_shut", 16, 14, 24, LACQUER, 2))
    yield "chat_counter_bg", Picture(
        35, 35, circle(17.5, 17.5, 13.5, linear("#D9362B", LACQUER_DARK), stroke=CREAM, stroke_width=2)
    )
