"""Buying coins, the promotions, the transfers and the coin history."""

from functools import partial

from icons import icon
from motifs import coin, sparkle
from palette import (
    CREAM,
    GILT,
    GOLD,
    GOLD_DARK,
    GOLD_LIGHT,
    JADED,
    LACQUER_DARK,
    LACQUERED,
    PAPER,
    PAPER_DARK,
    PAPER_EDGE,
    WOODEN,
    darker,
    lighter,
)
from shapes import (
    caption,
    face_middle,
    gold_edge,
    in_states,
    lettering,
    paper,
    raised,
    round_button,
)
from svg import Picture, line, linear, place, polygon, rect

# Each carrier's own colour, and the name written on its card.
CARRIERS = {
    "btn_viettel": ("Viettel", "#0E7A72"),
    "btn_vina": ("VinaPhone", "#1B5FB0"),
    "btn_mobi": ("MobiFone", "#C0392B"),
}


def chevron(size, forward, colour):
    """An arrow head centred on the origin."""
    reach = size * 0.22
    sign = 1 if forward else -1
    return line(
        f"M{-sign * reach * 0.6} {-reach}L{sign * reach * 0.6} 0L{-sign * reach * 0.6} {reach}",
        colour,
        size * 0.09,
    )


def page_button(forward, state):
    """Back and Next of the history: a lacquer disc, flat grey while disabled."""
    size = 44
    finish = LACQUERED.in_state(state)
    return Picture(
        size,
        size,
        place(1.5, 0, raised(size - 3, size, LACQUERED, state, (size - 3) / 2)),
        place(size / 2, face_middle(size, state), chevron(size, forward, finish.lettering)),
    )


def scratch_card(width, height, state):
    """A phone card with its silver strip scratched half away."""
    live = state != "disabled"
    body = linear("#2FA37B", "#0F5640") if live else linear("#BDB9B1", "#8F8A82")
    return [
        rect(0, 0, width, height, body, 5, stroke=GOLD if live else "#716C65", stroke_width=1.5),
        rect(6, height * 0.52, width - 12, height * 0.26, linear("#EDEDED", "#A9A9A9"), 3),
        rect(width * 0.55, height * 0.52, width * 0.45 - 6, height * 0.26, "#4F4B46", 3, opacity=0.35),
        rect(6, 6, width * 0.35, height * 0.18, GOLD_LIGHT if live else "#D2CEC7", 2),
    ]


def storefront(size, colour):
    """A shop's awning over its counter."""
    half = size * 0.5
    stripes = [
        rect(-half + i * size / 5, -half, size / 5, size * 0.3, colour if i % 2 == 0 else CREAM, 2) for i in range(5)
    ]
    return [
        rect(-half * 0.85, -half + size * 0.28, size * 0.85, size * 0.68, PAPER, 3, stroke=colour, stroke_width=2),
        stripes,
        rect(-half, -half, size, size * 0.3, "none", 3, stroke=colour, stroke_width=2),
    ]


def method_button(words, finish, drawing, state):
    """A wide button of the method chooser: a picture at the left, the words at the right."""
    width, height = 230, 76
    paint = finish.in_state(state)
    middle = face_middle(height, state)
    return Picture(
        width,
        height,
        raised(width, height, finish, state, 14),
        place(48, middle, drawing(state)),
        caption(words[0], 146, middle - 11, 20, paint.lettering),
        caption(words[1], 146, middle + 13, 15, paint.lettering),
    )


def card_symbol(state):
    return place(-26, -17, scratch_card(52, 34, state))


def store_symbol(state):
    colour = LACQUER_DARK if state != "disabled" else "#716C65"
    return [storefront(40, colour), place(0, 9, coin(9))]


def carrier_button(name, colour, state):
    """A carrier's card; the pressed look is also the selected one, ringed in gold."""
    width, height = 120, 48
    selected = state == "down"
    ground = colour if state != "disabled" else "#A9A49B"
    top = lighter(ground, 0.25 if state == "over" else 0.12)
    return Picture(
        width,
        height,
        rect(0, 3, width, height - 3, darker(ground, 0.45), 10),
        rect(0, 0, width, height - 3, linear(top, darker(ground, 0.15)), 10),
        rect(3, 3, width - 6, height - 9, "none", 8, stroke=CREAM, stroke_width=1, opacity=0.5),
        gold_edge(0, 0, width, height - 3, 10, 3) if selected else None,
        lettering(name, width / 2, (height - 3) / 2, 17, CREAM, darker(ground, 0.5)),
        place(width - 12, 10, icon("tick", 0, 0, 14, GOLD_LIGHT, 3)) if selected else None,
    )


def detail_button(state):
    """The small "Chi tiết" beside a promotion's row."""
    width, height = 66, 26
    paint = WOODEN.in_state(state)
    return Picture(
        width,
        height,
        raised(width, height, WOODEN, state, 8),
        caption("Chi tiết", width / 2, face_middle(height, state), 13, paint.lettering),
    )


def replay_button(state):
    """Opens a game's replay: a play sign in a jade pill."""
    width, height = 60, 34
    paint = JADED.in_state(state)
    middle = face_middle(height, state)
    return Picture(
        width,
        height,
        raised(width, height, JADED, state, 12),
        polygon([(24, middle - 8), (24, middle + 8), (38, middle)], paint.lettering),
    )


def promotion_box():
    """The paper panel that holds the five promotion rows; the rows are 30 apart from y 8."""
    width, height = 300, 168
    return Picture(
        width,
        height,
        paper(0, 0, width, height, 10),
        [line(f"M12 {8 + 30 * row}h{width - 24}", PAPER_EDGE, 1, stroke_dasharray="3 3") for row in range(1, 5)],
        rect(8, 8 + 30 * 4 + 2, width - 16, 32, GOLD_LIGHT, 6, opacity=0.55),
    )


def coins_box():
    """Where the coins that the player receives are written."""
    width, height = 300, 44
    return Picture(
        width,
        height,
        rect(0, 0, width, height, linear("#FFF4C4", "#F7CF62"), 10, stroke=GOLD_DARK, stroke_width=1.5),
        place(24, height / 2, coin(13)),
        sparkle(width - 16, 12, 6, CREAM),
    )


def wallet_list_bg():
    """The older store popup: a red band with the column heads over a paper list."""
    width, height = 500, 340
    return Picture(
        width,
        height,
        paper(0, 0, width, height, 12),
        rect(0, 0, width, 40, linear("#B3261E", "#7A1712"), 12),
        rect(0, 28, width, 12, "#7A1712"),
        gold_edge(0, 0, width, 40, 12, 1.5),
        [line(f"M{x} 8v24", GOLD, 1.2, opacity=0.7) for x in (210, 380)],
    )


def wallet_row():
    """One price row of the older store popup."""
    width, height = 466, 56
    return Picture(
        width,
        height,
        rect(0, 2, width, height - 4, linear(PAPER, PAPER_DARK), 8, stroke=PAPER_EDGE, stroke_width=1),
        place(26, height / 2, coin(12)),
    )


def pictures():
    for name, forward in (("btn_page_back", False), ("btn_page_next", True)):
        yield name, page_button(forward, "up")
        yield f"{name}_dis", page_button(forward, "disabled")
    yield "btn_replay", replay_button("up")
    yield "btn_replay_dis", replay_button("disabled")
    yield "btn_screenshot", round_button(48, LACQUERED, "up", "camera")
    yield "btn_screenshot_down", round_button(48, LACQUERED, "down", "camera")

    yield from in_states(
        "btn_payment_card", partial(method_button, ("Thẻ cào", "Thẻ điện thoại"), GILT, card_symbol)
    )
    yield from in_states(
        "btn_wallet", partial(method_button, ("Google Play", "Cửa hàng ứng dụng"), GILT, store_symbol)
    )
    yield from in_states(
        "btn_apple_wallet", partial(method_button, ("App Store", "Cửa hàng ứng dụng"), GILT, store_symbol)
    )
    for name, (words, colour) in CARRIERS.items():
        yield from in_states(name, partial(carrier_button, words, colour))
    yield from in_states("btn_chi_tiet", detail_button)
    yield "promotion_box", promotion_box()
    yield "coins_box", coins_box()
    yield "wallet_list_bg", wallet_list_bg()
    yield "wallet_row", wallet_row()
