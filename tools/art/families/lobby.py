"""The lobby's furniture: player bar, menu, bottom bar and the room screen."""

from functools import partial

from icons import icon
from motifs import bronze_drum, card_fan, cloud, coin, lantern, rooster, sparkle, star
from palette import (
    BLACK,
    CREAM,
    GILT,
    GOLD,
    GOLD_BRIGHT,
    GOLD_LEAF,
    GOLD_LIGHT,
    INK,
    JADE,
    JADE_DARK,
    JADED,
    LACQUER,
    LACQUER_COAT,
    LACQUER_DARK,
    LACQUER_DEEP,
    LACQUERED,
    WHITE,
    WOOD,
    WOOD_COAT,
    WOOD_DEEP,
    WOOD_LIGHT,
    darker,
    lighter,
)
from portraits import Person, lady
from scenery import BACKDROP, karsts, ripples
from shapes import (
    caption,
    captioned_button,
    face_middle,
    fret_corners,
    glow,
    gold_edge,
    ground_shadow,
    in_states,
    lacquer_panel,
    lettering,
    raised,
    smoked_glass,
)
from svg import Picture, across, circle, line, linear, mirrored, path, place, polar, radial, rect, text

WIDTH, HEIGHT = BACKDROP
POINTER_STATES = ("up", "over", "down")
MENU_ITEMS = {
    "btn_friend": ("friends", "Bạn bè"),
    "btn_config": ("gear", "Thiết lập"),
    "btn_setting": ("sliders", "Cài đặt bàn"),
    "btn_kick": ("kick", "Đá người chơi"),
    "btn_ho_tro": ("headset", "Hỗ trợ"),
    "btn_logout": ("logout", "Đăng xuất"),
}


def entrance():
    """Seen only around and between the zone maps."""
    return Picture(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, radial("#2C8A9E", "#123A4E", radius=0.75)),
        place(WIDTH / 2, HEIGHT / 2, bronze_drum(WHITE, 0.08), scale=2.8),
        ripples(9, 120, 0, 0, WIDTH, HEIGHT, opacity=0.12),
    )


def veranda():
    """A lakeside tea house at night, kept dark behind the list of tables."""
    rail = "M0 520H1102M0 536H1102M0 590H1102" + "".join(
        f"M{x} 536v54M{x + 14} 549h30v28h-30z" for x in range(0, WIDTH, 58)
    )
    pillar = rect(506, 0, 34, HEIGHT, across(LACQUER_DEEP, LACQUER_DARK, LACQUER_DEEP))
    return Picture(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, linear("#10203A", (0.62, "#2A5A6A"), (0.63, "#1A3E50"), "#0C1A2A")),
        glow(760, 150, 200, 200, "#CFE8D8", 0.35),
        circle(760, 150, 48, "#F2EDCE", opacity=0.85),
        karsts(21, 390, 190, linear("#1E4258", "#2E6070")),
        karsts(22, 390, 110, "#15303F"),
        ripples(23, 70, 0, 398, WIDTH, 520, opacity=0.14),
        [place(x, y, cloud("#24485E", "#5C8C98", 0.7), scale=1.2) for x, y in ((330, 150), (840, 196))],
        line(rail, "#3A1410", 5),
        rect(0, 594, WIDTH, 26, WOOD_COAT),
        rect(0, 0, WIDTH, 14, WOOD_COAT),
        rect(0, 14, WIDTH, 1.5, GOLD, opacity=0.5),
        place(WIDTH / 2, 0, mirrored(pillar, place(484, 14, lantern(cord=70), scale=0.8))),
    )


def recharge_button(promotion, state):
    finish = LACQUERED if promotion else GILT
    flash = place(
        60,
        9,
        star(9.5, 7, 10, GOLD_BRIGHT, stroke=LACQUER_DARK, stroke_width=0.6),
        caption("%", 0, 0, 11, LACQUER_DARK),
    )
    return Picture(
        70, 42, place(0, 6, captioned_button(64, 34, finish, state, "NẠP", 16).content), flash if promotion else None
    )


def player_bar():
    yield "bartop_1", Picture(
        300,
        72,
        rect(0, 0, 300, 72, across((0, WOOD_DEEP, 0.88), (0.75, WOOD_DEEP, 0.78), (1, WOOD_DEEP, 0))),
        rect(0, 70.5, 300, 1.5, across((0, GOLD, 1), (0.7, GOLD, 0.9), (1, GOLD, 0))),
    )
    yield "frame_avatar", Picture(
        70, 67, gold_edge(0, 0, 70, 67, 7, 3.5), rect(3.5, 3.5, 63, 60, radius=4, stroke=WOOD, stroke_width=0.8)
    )
    yield "lv_bg", Picture(30, 30, place(15, 15, star(15, 12.5, 12, GOLD_LEAF), circle(0, 0, 11.3, LACQUER_COAT)))
    yield "coin_bg", Picture(100, 24, smoked_glass(0, 0, 100, 24, 12, 0.85))
    yield "icon_coin", Picture(26, 26, place(13, 13, coin(13)))
    yield from in_states("btn_recharge", partial(recharge_button, False), POINTER_STATES)
    yield from in_states("btn_recharge_km", partial(recharge_button, True), POINTER_STATES)


def menu_item(symbol, words, state):
    paint = LACQUERED.in_state(state)
    return Picture(
        210,
        50,
        lacquer_panel(0, 0, 210, 50, 7, linear(darker(paint.top, 0.15), paint.bottom), 1.3),
        icon(symbol, 29, 25, 26, GOLD_LIGHT, 2),
        text(words, 54, 31.5, 19, CREAM, anchor="start"),
    )


def play_now_button(state):
    middle = face_middle(62, state)
    return Picture(
        190,
        100,
        place(95, 66, card_fan(22), scale=0.88),
        place(0, 36, raised(190, 62, GILT, state, 29.5), caption("CHƠI NGAY", 95, middle + 1, 27, LACQUER_DARK)),
        sparkle(172, 42, 8, WHITE),
    )


def bar_button(symbol, words, state):
    return Picture(
        168,
        46,
        raised(46, 46, LACQUERED, state, 21.5),
        icon(symbol, 23, face_middle(46, state), 25, CREAM, 2),
        text(words, 54, 29, 19, GOLD_LIGHT if state == "over" else CREAM, anchor="start"),
    )


def bottom_bar():
    for name in ("item_bar", "bg_cuoc"):
        yield name, Picture(384, 56, lacquer_panel(0, 0, 384, 72, 16, linear("#5A3219", (0.75, WOOD_DEEP), WOOD_DEEP)))
    for name, finish in (("cuoc_nho", JADED), ("cuoc_to", LACQUERED)):
        yield name, Picture(197, 56, place(6, 6, raised(185, 47, finish, radius=12)))
    for name, words in (("txt_small_bet", "Cược nhỏ"), ("txt_big_bet", "Cược lớn")):
        yield name, Picture(108, 32, lettering(words, 54, 16, 21))
    yield from in_states("choi_ngay", play_now_button, POINTER_STATES)
    yield from in_states("huong_dan", partial(bar_button, "book", "Hướng dẫn"), POINTER_STATES)
    yield from in_states("qua_tang", partial(bar_button, "gift", "Quà tặng"), POINTER_STATES)


def seat_icon(fill, edge, opacity=None):
    style = {"stroke": edge, "stroke_width": 1.2, "opacity": opacity}
    return Picture(36, 38, path("M3 36C3 16 33 16 33 36Z", fill, **style), circle(18, 10.5, 8.5, fill, **style))


def table_thumbnail():
    """A small table; its number goes on the lacquer at the left."""
    return Picture(
        360,
        96,
        lacquer_panel(3, 3, 354, 90, 16, linear(WOOD_LIGHT, WOOD), 1.5),
        path("M96 9H340Q351 9 351 20V76Q351 87 340 87H96Z", radial(JADE, darker(JADE_DARK), radius=0.75)),
        path("M96 9H20Q9 9 9 20V76Q9 87 20 87H96Z", LACQUER_COAT),
        place(52, 48, bronze_drum(GOLD, 0.2), scale=0.36),
        line("M96 9V87", GOLD, 1.5),
    )


def room_screen():
    yield "board_bg", veranda()
    yield "room_bg_list_room", Picture(
        200, 440, smoked_glass(0, 0, 200, 440, 14, 0.85), fret_corners(7, 7, 186, 426, 9, weight=1, opacity=0.6)
    )
    yield "room_row", Picture(184, 50, rect(1, 2, 182, 46, linear("#5A3219", WOOD), 9, stroke=WOOD_LIGHT))
    yield "room_row_selected", Picture(184, 50, lacquer_panel(0, 1, 184, 48, 10))
    yield "room_bg_row_board", table_thumbnail()
    yield "mc_user_playing", seat_icon(GOLD_BRIGHT, INK)
    yield "mc_user_active", seat_icon(linear(WHITE, lighter(JADE, 0.6)), JADE_DARK)
    yield "mc_user_inactive", seat_icon(BLACK, lighter(JADE, 0.5), 0.3)
    yield "board_chicken", Picture(36, 36, place(18, 18, rooster()))
    yield "board_lock", Picture(
        36,
        36,
        line("M11.5 17V11a6.5 6.5 0 0 1 13 0v6", "#D5DBE0", 3.4),
        rect(6, 15, 24, 19, GOLD_LEAF, 4, stroke=INK),
        circle(18, 22.5, 2.8, INK),
        line("M18 23v6", INK, 2.2),
    )
    yield "coin", Picture(22, 22, place(11, 11, coin(11)))
    yield from in_states(
        "btn_search_room", partial(captioned_button, 170, 46, GILT, words="Tìm bàn", size=20, symbol="search")
    )


def spinner():
    """The code turns it about its centre."""
    beads = [circle(*polar(31, i * 30), 2 + i * 0.25, GOLD_LIGHT, opacity=0.15 + i * 0.077) for i in range(12)]
    return Picture(76, 76, place(38, 38, beads, coin(19)))


def coin_burst():
    return Picture(
        160,
        160,
        place(
            80,
            80,
            glow(0, 0, 80, 80, "#FFD45F", 0.9),
            star(70, 16, 12, GOLD_LIGHT, opacity=0.6),
            [place(*polar(58, a), coin(10)) for a in range(15, 360, 60)],
            [sparkle(*polar(64, a), 9, WHITE) for a in range(45, 360, 60)],
        ),
    )


def support_agent():
    person = Person(JADE, "bun", ("headset",))
    card = [rect(-11, -24, 26, 26, CREAM, 5, stroke=GOLD), icon("phone", 2, -12, 16, LACQUER)]
    return Picture(150, 340, ground_shadow(74, 331, 58, 8), place(70, 56, lady(person, card), scale=1.28))


def pictures():
    yield "zone", entrance()
    for part in (player_bar, bottom_bar, room_screen):
        yield from part()
    for name, (symbol, words) in MENU_ITEMS.items():
        yield from in_states(name, partial(menu_item, symbol, words), POINTER_STATES)
    yield "arrow_down", Picture(20, 11, path("M0 11L10 1L20 11Z", GOLD_LEAF))
    yield "small_loading", spinner()
    yield "nhiem_vu_effect", coin_burst()
    yield "support_girl", support_agent()
