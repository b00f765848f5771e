"""The chat box, and the panels of the friends."""

from functools import partial

from faces import face
from icons import icon
from palette import GILT, GOLD, GOLD_LIGHT, JADED, LACQUER, LACQUERED, WHITE, WOODEN
from shapes import captioned_button, face_middle, in_states, lacquer_panel, raised, round_button, smoked_glass
from svg import Picture, circle, linear, place, rect

# The rows carry light blue and grey names, so their grounds are dark.
ROWS = {
    "friend_item_bg": ("#3A2214", "#2C180D", 0.25),
    "friend_item_bg_chatting": ("#0D4030", "#092E22", 1),
    "friend_item_bg_notice": ("#5E120E", "#460C09", 0.8),
}


def emoticon_button(state):
    skin = {"skin": "#D2CEC7"} if state == "disabled" else {}
    smile = place(18, face_middle(36, state), face("dot", "smile", **skin), scale=0.95)
    return Picture(36, 36, raised(36, 36, WOODEN, state, 8), smile)


def row(top, bottom, edge):
    return Picture(267, 49, rect(0.5, 0.5, 266, 48, linear(top, bottom), 7, stroke=GOLD, stroke_opacity=edge))


def pictures():
    yield "chat_white", Picture(173, 30, rect(0, 0, 173, 30, WHITE, 5))
    yield "chat_blue", Picture(173, 30, rect(0, 0, 173, 30, "#1F6FB5", 5))
    yield from in_states("btn_emo", emoticon_button)
    yield from in_states("btn_send", partial(captioned_button, 44, 30, GILT, words="Gửi", size=14, radius=7))

    yield "friend_popup_bg", Picture(120, 120, lacquer_panel(0, 0, 120, 120, 14, linear("#5A130F", "#3C0B08")))
    yield "friend_popup_scroll_pane_bg", Picture(430, 460, smoked_glass(0, 0, 430, 460, 8, 0.85))
    for name, colours in ROWS.items():
        yield name, row(*colours)
    yield "friend_item_notice_counter_bg", Picture(44, 44, circle(22, 22, 16, LACQUER, stroke=GOLD, stroke_width=2))
    yield "friend_icon", Picture(40, 40, rect(0, 0, 40, 40, LACQUER, 6), icon("friends", 20, 20, 27, GOLD_LIGHT))
    for name, colour in (("friend_online_dot", "#5BE06A"), ("friend_offline_dot", "#9D9E9F")):
        yield name, Picture(8, 8, circle(4, 4, 4, colour))
    yield from in_states("btn_close_friend", partial(round_button, 38, WOODEN, symbol="close"))
    yield from in_states("btn_remove_friend", partial(round_button, 38, LACQUERED, symbol="minus"))
    yield from in_states("btn_add_friend2", partial(round_button, 38, JADED, symbol="plus"))
