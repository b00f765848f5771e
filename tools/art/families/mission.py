"""The missions popup: its tabs, the reward tiers, the chest, the fixed missions and the reward clips."""

from functools import partial

from icons import icon
from motifs import coin, sparkle, star
from palette import (
    CREAM,
    GILT,
    GOLD,
    GOLD_DARK,
    GOLD_LEAF,
    GOLD_LIGHT,
    GREY,
    GREY_DARK,
    INDIGO,
    JADE,
    JADED,
    LACQUER,
    LACQUER_DARK,
    LACQUER_DEEP,
    LACQUERED,
    WHITE,
    darker,
)
from shapes import captioned_button, fret_corners, glow, in_states, lettering, paper
from svg import Picture, circle, linear, path, place, rect

DAY_TIERS = 5
WEEK_TIERS = 4
REWARDS = (40, 60, 100, 200, 400, 500, 1000, 2000, 5000)


def chest(width, lid, body, band, opened=False):
    """A treasure chest whose box is `width` wide, centred on the origin's x, standing on y = 0."""
    half = width / 2
    height = width * 0.55
    lid_shape = (
        path(f"M{-half} {-height}Q0 {-height - width * 0.5} {half} {-height}V{-height + 4}H{-half}Z", lid, stroke=band)
        if not opened
        else path(f"M{-half} {-height}L{-half + 6} {-height - width * 0.45}H{half - 6}L{half} {-height}Z", lid, stroke=band)
    )
    return [
        rect(-half, -height, width, height, body, 4, stroke=band, stroke_width=2),
        rect(-half, -height * 0.62, width, 4, band),
        lid_shape,
        rect(-4, -height * 0.72, 8, 10, band, 2),
    ]


def tier_button(kind, index, state):
    live = state == 1
    if state == 0:
        lid, body, band = linear("#B8B2A8", "#8C877E"), linear("#A39D93", "#7A756D"), GREY_DARK
    elif kind == "day":
        lid, body, band = linear("#E0533F", LACQUER_DARK), linear("#C9352A", LACQUER_DARK), GOLD
    else:
        lid, body, band = linear("#3D7FD0", INDIGO), linear("#2F63B0", INDIGO), GOLD
    width = 36 + index * 3
    return Picture(
        64,
        60,
        glow(32, 36, 32, 26, GOLD, 0.85) if live else None,
        place(32, 52, chest(width, lid, body, band, opened=state == 2)),
        [sparkle(10, 14, 6, GOLD_DARK), sparkle(55, 20, 5, GOLD_DARK), sparkle(48, 6, 4, GOLD_DARK)] if live else None,
        [place(32, 14, coin(8)), sparkle(52, 14, 6), sparkle(12, 20, 5)] if state == 2 else None,
        place(50, 48, circle(0, 0, 8, JADE, stroke=WHITE, stroke_width=1.5), icon("tick", 0, 0, 10, WHITE, 3))
        if state == 2
        else None,
    )


def special_chest(state):
    live = state == 1
    if state == 0:
        lid, body, band = linear("#B8B2A8", "#8C877E"), linear("#A39D93", "#7A756D"), GREY_DARK
    else:
        lid, body, band = linear("#FFE48C", GOLD_DARK), linear(GOLD, GOLD_DARK), LACQUER_DARK
    return Picture(
        74,
        74,
        glow(37, 42, 37, 32, GOLD, 0.85) if live else None,
        place(37, 64, chest(58, lid, body, band, opened=state == 2)),
        place(37, 20, star(9, 4, 5, GOLD_LEAF, stroke=LACQUER_DARK)) if state != 2 else place(37, 18, coin(10)),
    )


def bar(fill):
    return Picture(500, 14, rect(0, 0, 500, 14, fill, 7))


def reward_clip(amount):
    label = f"+{amount // 1000}M" if amount >= 1000 else f"+{amount}K"
    return Picture(
        200,
        120,
        glow(100, 64, 100, 56, GOLD_LIGHT, 0.9),
        rect(30, 52, 140, 50, linear("#D2402F", LACQUER_DARK), 25, stroke=GOLD, stroke_width=2.5),
        [place(100 + dx, 38 + dy, coin(15)) for dx, dy in ((-34, 8), (0, -6), (34, 8))],
        sparkle(22, 30, 10),
        sparkle(178, 34, 9),
        sparkle(160, 104, 6),
        lettering(label, 100, 78, 30, GOLD_LIGHT, LACQUER_DEEP),
    )


def tab(words, state):
    return captioned_button(160, 42, LACQUERED if state != "down" else GILT, "up" if state == "down" else state, words, 18)


def icon_badge(colour, symbol):
    return Picture(52, 52, circle(26, 26, 24, linear(colour, darker(colour, 0.55)), stroke=GOLD, stroke_width=2.5),
                   icon(symbol, 26, 26, 28, CREAM, 3))


def pictures():
    yield from in_states("btn_nvhn", partial(tab, "Hằng ngày"))
    yield from in_states("btn_nvcd", partial(tab, "Cố định"))
    yield "bg_mission", Picture(595, 440, paper(0, 0, 595, 440, 12), fret_corners(6, 6, 583, 428, 14, GOLD_DARK))
    yield "pro_bar_black", bar(linear("#3A2A20", "#1E140E"))
    yield "pro_bar_green", bar(linear("#7CCB5A", "#3E8A2E"))
    yield "pro_bar_red", bar(linear("#E0533F", "#9A1F18"))
    for index in range(DAY_TIERS):
        for state in range(3):
            yield f"btn_get_coin_day_{index}_{state}", tier_button("day", index, state)
    for index in range(WEEK_TIERS):
        for state in range(3):
            yield f"btn_get_coin_week_{index}_{state}", tier_button("week", index, state)
    for state in range(3):
        yield f"btn_ruong_db_db_{state}", special_chest(state)
    yield "bg_coin", Picture(70, 22, rect(0, 0, 70, 22, WHITE, 11, stroke=GREY, stroke_width=1))
    yield "box", Picture(285, 92, paper(0, 0, 285, 92, 8, fill=linear("#FFFBEF", "#F3E6C6")))
    for amount in REWARDS:
        yield f"nhiem_vu_{amount}", reward_clip(amount)
    yield "icon_capnhat", icon_badge(LACQUER, "plus")
    yield "icon_danhan", icon_badge(JADE, "tick")
    yield from in_states("btn_update", lambda state: captioned_button(120, 36, GILT, state, "Cập nhật", 16))
    yield from in_states(
        "btn_log_facebook", lambda state: captioned_button(220, 44, JADED, state, "Liên kết Facebook", 17, "friends")
    )
