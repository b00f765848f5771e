"""The score bar's buttons and the table chat's panel."""
from functools import partial

from palette import GILT, GOLD, GOLD_DARK, GOLD_LIGHT, JADED, LACQUERED, PAPER, PAPER_DARK, PAPER_EDGE
from shapes import captioned_button, in_states, paper, smoked_glass
from svg import Picture, linear, rect

# The score bar sits low on the left of the table; its buttons read in small capitals.
BAR_BUTTONS = {
    "btn_xem_diem": (96, 34, GILT, "Bảng điểm", 14),
    "btn_cho_choi": (96, 34, JADED, "Cho chơi", 14),
    "btn_xin_choi": (110, 40, LACQUERED, "Xin chơi", 17),
}


def chat_panel():
    """The ground of the table's chat panel, stretched to its size."""
    return Picture(120, 120, smoked_glass(0, 0, 120, 120, radius=14, opacity=0.82))


def result_band():
    """The header of the score table, for dark brown titles."""
    return Picture(
        650,
        36,
        rect(1, 1, 648, 34, linear(GOLD_LIGHT, GOLD), 8, stroke=GOLD_DARK, stroke_width=1.5),
        rect(8, 4, 634, 2, "#FFFFFF", 1, fill_opacity=0.45),
    )


def result_divider():
    return Picture(2, 36, rect(0, 4, 1, 28, GOLD_DARK, fill_opacity=0.7), rect(1, 4, 1, 28, "#FFF8E0"))


def result_rows():
    """Under the games' rows, the rule under them and the totals: paper, ruled at the pitch of a row (39), and a
    deeper band at the foot for the totals."""
    rules = [rect(12, 36 + 39 * k, 631, 1, PAPER_EDGE, fill_opacity=0.45) for k in range(5)]
    return Picture(
        655,
        270,
        paper(0, 0, 655, 270, radius=6, fill=linear(PAPER, PAPER_DARK)),
        rect(2, 232, 651, 36, PAPER_DARK, 5, fill_opacity=0.8),
        *rules,
    )


def result_line():
    return Picture(590, 3, rect(0, 0, 590, 1, GOLD_DARK), rect(0, 1, 590, 1, "#FFF8E0"), rect(0, 2, 590, 1, GOLD, fill_opacity=0.4))


def pictures():
    for name, (width, height, finish, words, size) in BAR_BUTTONS.items():
        yield from in_states(name, partial(captioned_button, width, height, finish, words=words, size=size))
    yield "chat_panel_bg", chat_panel()
    yield "result_band", result_band()
    yield "result_divider", result_divider()
    yield "result_rows", result_rows()
    yield "result_line", result_line()
