"""The rankings popup: its tabs, the headline of each tab, the list's ground and the score's coin."""

from functools import partial

from motifs import coin, lantern, rooster, sparkle, star, trophy
from palette import GILT, GOLD_DARK, GOLD_LEAF, GOLD_LIGHT, PAPER_EDGE, WOODEN
from portraits import Person, bust
from shapes import captioned_button, glow, in_states, lacquer_panel, paper
from svg import Picture, ellipse, line, place, rect

TABS = {"btn_dai_gia": "Đại Gia", "btn_lao_lang": "Lão Làng", "btn_thanh_u": "Thánh Ù", "btn_cao_thu": "Cao Thủ"}
LIST = (578, 330)


def tab(words, state):
    """Wood while it waits, gold once chosen: a toggle shows its pressed look while selected."""
    finish = GILT if state == "down" else WOODEN
    return captioned_button(140, 44, finish, "up" if state == "down" else state, words, 19)


def list_ground():
    """Two columns of five rows, split by a line, with a rule under every row but the last of a column."""
    width, height = LIST
    row = height / 5
    rules = "".join(f"M{x0 + 14} {row * r:.1f}H{x0 + width / 2 - 14}" for x0 in (0, width / 2) for r in range(1, 5))
    return Picture(
        width,
        height,
        paper(0.5, 0.5, width - 1, height - 1, 10),
        rect(6, 6, width - 12, height - 12, "none", 7, stroke=PAPER_EDGE, stroke_width=1),
        line(rules, PAPER_EDGE, 1),
        line(f"M{width / 2} 16V{height - 16}", GOLD_DARK, 1.2, opacity=0.7),
    )


def side_panel():
    return Picture(152, 428, lacquer_panel(1, 1, 150, 426, 14))


def headline(*art):
    return Picture(140, 130, glow(70, 66, 66, 56, GOLD_LIGHT, 0.55), *art)


def tycoon():
    piles = [(-30, 3), (0, 5), (30, 2)]
    stacks = [
        [place(70 + dx, 112 - 9 * level, ellipse(0, 0, 20, 7, GOLD_DARK), coin(18), scale=(1, 0.42)) for level in range(n)]
        for dx, n in piles
    ]
    return headline(stacks, place(70, 42, coin(26)), sparkle(26, 30, 8), sparkle(116, 48, 6))


def veteran():
    elder = Person("#3C3A47", extras=("turban", "moustache", "beard"), hair_colour="#D9D4CC")
    return headline(place(70, 60, bust(elder), scale=1.05), sparkle(24, 26, 7), sparkle(118, 34, 5))


def stake_champion():
    return headline(
        place(70, 74, rooster(), scale=2.1),
        place(104, 104, coin(15)),
        place(34, 106, coin(12)),
        sparkle(22, 30, 7),
    )


def master():
    return headline(
        place(70, 62, star(50, 22, 12, GOLD_LIGHT, opacity=0.55)),
        place(70, 64, trophy(), scale=1.7),
        place(22, 30, lantern(cord=10), scale=0.5),
        place(118, 30, lantern(cord=10), scale=0.5),
    )


def pictures():
    for name, words in TABS.items():
        yield from in_states(name, partial(tab, words), ("up", "over", "down"))
    yield "list_bg", list_ground()
    yield "side_panel", side_panel()
    for index, draw in enumerate((tycoon, veteran, stake_champion, master)):
        yield f"headline_{index}", draw()
    # What a row's score counts, by tab: coins, experience, the stake won, games won.
    yield "score_icon_0", Picture(20, 20, place(10, 10, coin(10)))
    yield "score_icon_1", Picture(20, 20, place(10, 10, star(10, 4.4, 5, GOLD_LEAF, stroke=GOLD_DARK, stroke_width=1)))
    yield "score_icon_2", Picture(20, 20, place(10, 10, coin(10)), place(15, 5, sparkle(0, 0, 5)))
    yield "score_icon_3", Picture(20, 20, place(10, 11, trophy(), scale=0.36))
