"""The player-information popup and the avatar's choice and editor."""

from functools import partial

from icons import icon
from motifs import coin, rooster, star, suit
from palette import (
    CREAM,
    GILT,
    GOLD,
    GOLD_DARK,
    GOLD_LEAF,
    GOLD_LIGHT,
    INK,
    JADED,
    LACQUER,
    LACQUER_COAT,
    LACQUERED,
    darker,
)
from shapes import captioned_button, face_middle, fret_corners, in_states, lettering, paper, raised
from svg import Picture, circle, line, linear, path, place, rect, text

# Six bands of three levels; each band has its seal's colour.
LEVEL_BANDS = ("#8C6A4A", "#4E9A4A", "#2B7FB8", "#7B4BB0", "#B3261E", "#E2A332")
VIP_COLOURS = ("#8C8C8C", "#9C6B3C", "#B8B8C8", "#E2B24A", "#3FA0A0", "#4A7CD0", "#9050C0", "#D04A7A", "#C0302A", "#1A1A1A")

PENCIL = "M5 19l1-4L16 5l3 3L9 18zM14 7l3 3"


def panel(width, height):
    return Picture(width, height, paper(0, 0, width, height, 10), fret_corners(4, 4, width - 8, height - 8, 12, GOLD_DARK))


def level_icon(level):
    band = LEVEL_BANDS[(level - 1) // 3]
    rank = (level - 1) % 3 + 1
    return Picture(
        56,
        56,
        place(28, 28, star(27, 23, 16, GOLD_LEAF), circle(0, 0, 21, linear(band, darker(band, 0.55)), stroke=GOLD_LIGHT)),
        [place(28 + (i - (rank - 1) / 2) * 9, 13, star(4, 1.8, 5, GOLD_LIGHT)) for i in range(rank)],
        lettering(str(level), 28, 32, 18, CREAM),
    )


def vip_badge(grade):
    colour = VIP_COLOURS[grade]
    shield = "M0 -25L21 -17V2C21 15 10 22 0 27C-10 22 -21 15 -21 2V-17Z"
    return Picture(
        56,
        60,
        place(28, 29, path(shield, linear(colour, darker(colour, 0.5)), stroke=GOLD_LEAF, stroke_width=2.5)),
        lettering("VIP", 28, 22, 11, GOLD_LIGHT),
        lettering(str(grade), 28, 40, 20, CREAM),
    )


def stat(symbol):
    return Picture(56, 56, circle(28, 28, 26, linear("#FFF4D6", "#EAD2A0"), stroke=GOLD_DARK, stroke_width=2), symbol)


def level_bg():
    return Picture(60, 22, rect(0, 0, 60, 22, LACQUER_COAT, 11, stroke=GOLD, stroke_width=1.5))


def gender_button(state):
    paint = JADED.in_state(state)
    return Picture(
        26,
        26,
        place(0.5, 0, raised(25, 26, JADED, state, 12)),
        icon_pencil(13, face_middle(26, state), paint.lettering),
    )


def icon_pencil(x, y, colour):
    return place(x - 8, y - 8, line(PENCIL, colour, 2.4), scale=16 / 24)


def wide_button(words, symbol, state, finish=GILT):
    return captioned_button(230, 56, finish, state, words, 17, symbol)


def editor_button(words, symbol, finish, state):
    paint = finish.in_state(state)
    middle = face_middle(96, state)
    return Picture(
        96,
        96,
        place(1.5, 0, raised(93, 96, finish, state, 46)),
        icon(symbol, 48, middle - 10, 34, paint.lettering, 3),
        text(words, 48, middle + 27, 17, paint.lettering),
    )


def pictures():
    yield "panel_top", panel(655, 132)
    yield "panel_middle", panel(655, 102)
    yield "panel_bottom", panel(655, 166)
    yield "level_bg", level_bg()
    for level in range(1, 19):
        yield f"level_icon_{level}", level_icon(level)
    for grade in range(10):
        yield f"vip_{grade + 1}", vip_badge(grade)
    yield "stat_u", stat(place(28, 28, star(17, 8, 5, linear("#F7CF62", GOLD_DARK), stroke=INK)))
    yield "stat_u_tron", stat([circle(28, 28, 15, stroke=LACQUER, stroke_width=5), circle(28, 28, 5, LACQUER)])
    yield "stat_u_dong_hoa", stat(
        [suit(0, 20, 22, 13, INK), suit(1, 36, 22, 13, LACQUER), suit(2, 20, 37, 13, LACQUER), suit(3, 36, 37, 13, INK)]
    )
    yield "stat_bat_ga", stat(place(28, 31, rooster(), scale=0.62))
    yield "stat_thang_lon", stat([place(22, 32, coin(11)), place(34, 25, coin(11)), place(30, 38, coin(9))])
    yield from in_states("btn_gender", gender_button)
    yield from in_states("btn_from_gallay", partial(wide_button, "Chọn ảnh từ thư viện", "camera"))
    yield from in_states("btn_from_default", partial(wide_button, "Dùng ảnh mặc định", "back", finish=JADED))
    yield from in_states("btn_doi_avatar", partial(editor_button, "Đổi", "tick", GILT))
    yield from in_states("btn_huy_avatar", partial(editor_button, "Hủy", "close", LACQUERED))
