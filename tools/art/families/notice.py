"""The notices: the pager's close button, the notice board's tabs and panel, and the sandbox's image notices."""

from functools import partial

from motifs import bronze_drum, card_fan, cloud, coin, lantern, rooster, sparkle, trophy
from palette import CREAM, GILT, GOLD, GOLD_LIGHT, JADE_DARK, LACQUER, LACQUER_DARK, LACQUERED, PAPER_EDGE, WOOD_DEEP, lighter
from shapes import caption, captioned_button, gold_edge, in_states, lettering, paper, round_button, smoked_glass
from svg import Picture, linear, place, rect

POINTER_STATES = ("up", "over", "down")
POSTER = (640, 400)


def board_tab(state):
    """The code writes the notice's title on it."""
    chosen = state == "down"
    return Picture(
        212,
        86,
        paper(1, 1, 210, 84, 10, edge=GOLD if chosen else PAPER_EDGE),
        rect(1, 1, 8, 84, LACQUER if chosen else PAPER_EDGE, 4),
        rect(1, 1, 210, 84, "#FFFFFF", 10, opacity=0.25) if state == "over" else None,
    )


def poster(top, bottom, headline, lines, art, button):
    """A notice picture: a lacquered poster with a headline, two lines of copy, a drawing and a call to action."""
    width, height = POSTER
    return Picture(
        width,
        height,
        rect(0, 0, width, height, linear(top, bottom)),
        place(width - 150, 190, cloud(lighter(top, 0.15), GOLD_LIGHT, 0.35), scale=3),
        gold_edge(8, 8, width - 16, height - 16, 12, 3),
        lettering(headline, 230, 86, 44, GOLD_LIGHT, WOOD_DEEP),
        [caption(words, 230, 160 + 38 * i, 24, CREAM) for i, words in enumerate(lines)],
        place(110, 282, captioned_button(240, 58, GILT, "up", button, 24).content),
        art,
    )


def promotion():
    return poster(
        "#C9352A",
        LACQUER_DARK,
        "Nạp Bảo x2",
        ["Nhân đôi Bảo cho mọi thẻ nạp", "trong cuối tuần này!"],
        [place(520, 200, coin(66)), place(450, 300, coin(36)), place(574, 316, coin(28)), sparkle(580, 90, 16), sparkle(440, 110, 10)],
        "Nạp ngay",
    )


def tournament():
    return poster(
        "#22896A",
        JADE_DARK,
        "Khoa thi mới",
        ["Thi Hương mở cổng lúc 20 giờ,", "giành danh hiệu Trạng Nguyên!"],
        [place(515, 200, bronze_drum(GOLD, 0.3), scale=1.25), place(510, 200, trophy(), scale=3), sparkle(590, 96, 14)],
        "Xem lịch thi",
    )


def festival():
    return poster(
        "#2B3F8C",
        "#17224F",
        "Tết sum vầy",
        ["Mỗi ngày đăng nhập nhận quà,", "gà vàng đón xuân!"],
        [place(500, 212, rooster(), scale=5), place(420, 70, lantern(), scale=0.9), place(596, 60, lantern(cord=50), scale=0.8), place(560, 330, card_fan(), scale=0.7)],
        "Nhận quà",
    )


def pictures():
    yield from in_states("btn_close", partial(round_button, 40, LACQUERED, symbol="close"), POINTER_STATES)
    yield from in_states("btn_thong_bao_tab", board_tab, POINTER_STATES)
    yield "board_panel", Picture(375, 310, smoked_glass(0, 0, 375, 310, 14, 0.85))
    yield "poster_1", promotion()
    yield "poster_2", tournament()
    yield "poster_3", festival()
