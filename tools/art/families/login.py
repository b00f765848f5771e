"""The splash and the sign-in screen."""

import random
from functools import partial

from icons import icon
from motifs import bronze_drum, card_fan, cloud, lantern, roof, sparkle, suit
from palette import (
    CREAM,
    GOLD,
    GOLD_BRIGHT,
    GOLD_LIGHT,
    INDIGO,
    INK,
    JADE,
    LACQUER,
    LACQUER_DARK,
    LACQUER_DEEP,
    WHITE,
    WOOD_COAT,
    WOODEN,
    Finish,
)
from portraits import Person, lady
from scenery import BACKDROP, arches, boat, karsts, lantern_string, lotus_bed, red_bridge, ripples, turtle_tower
from shapes import caption, captioned_button, fret_corners, glow, gold_edge, ground_shadow, in_states
from svg import Picture, circle, ellipse, line, linear, mirrored, path, place, radial, rect

WIDTH, HEIGHT = BACKDROP
SHORE = 410
AMBER = "#F09A26"
BLUED = Finish("#4468C4", INDIGO, GOLD, CREAM)
LOADING_FRAMES = 8


def logo():
    """The name in brush-thick gold before a fan of aces, 320 x 130, centred on the origin."""
    name = "M-96-14H-52L-96 42H-50M-32 23H4C4-3-33-3-33 22C-33 42-12 46 0 38M26-18V34Q26 42 34 42M56-18V42M88 2L58 24M70 17Q84 44 102 42"
    return [
        mirrored(place(104, 30, cloud(LACQUER, GOLD), scale=0.8)),
        place(0, 30, card_fan(25), scale=1.22),
        place(0, 3, line(name, LACQUER_DEEP, 31)),
        line(name, GOLD, 29),
        line(name, LACQUER_DARK, 25),
        place(0, 2, line(name, "#8A5410", 14)),
        line(name, GOLD_BRIGHT, 13.5),
        sparkle(-94, -19, 11, WHITE),
        sparkle(92, -2, 7, WHITE),
    ]


def splash():
    """The middle stays clear for the reload button."""
    side = [
        place(330, 0, lantern(cord=70), scale=1.25),
        place(420, 0, lantern(AMBER, 170)),
        place(500, 0, lantern(cord=50)),
        [place(x, y, cloud(LACQUER_DARK, GOLD, 0.7), scale=size) for x, y, size in ((350, 400, 1.3), (470, 470, 1))],
    ]
    waves = [
        [
            [
                circle(x + 40 * (row % 2), 590 + row * 22, r, fill, stroke=GOLD, stroke_opacity=0.3)
                for r, fill in ((40, LACQUER_DEEP), (29, "none"), (18, "none"))
            ]
            for x in range(-9, WIDTH + 40, 80)
        ]
        for row in range(3)
    ]
    return Picture(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, radial("#C42E24", (0.55, LACQUER_DARK), "#33080A", centre=(0.5, 0.36), radius=0.75)),
        place(
            WIDTH / 2,
            0,
            place(0, 230, bronze_drum(GOLD, 0.16), scale=3),
            glow(0, 180, 320, 170, "#FFB84D", 0.5),
            mirrored(side),
            place(0, 168, logo(), scale=1.7),
        ),
        waves,
    )


def temple(colour):
    """A lakeside shrine in silhouette, its doors lit."""
    return [
        rect(-52, -34, 104, 34, colour),
        arches(5, 19, 0, 10, 22, "#FFC566"),
        place(0, -30, roof(160, 24, colour, colour, tiles=False)),
        rect(-30, -70, 60, 18, colour),
        arches(3, 16, -56, 7, 10, "#FFC566"),
        place(0, -68, roof(108, 24, colour, colour, tiles=False)),
    ]


def lake_at_dusk():
    dice = random.Random(5)
    dark = "#2A1838"
    stars = [
        circle(round(dice.uniform(0, WIDTH)), round(dice.uniform(0, 210)), dice.uniform(0.6, 1.5), CREAM, opacity=0.7)
        for _ in range(60)
    ]
    treeline = [circle(x, SHORE - 4, round(dice.uniform(12, 26)), dark) for x in range(0, WIDTH + 20, 24)]
    colours = (LACQUER, AMBER, "#D8457C", LACQUER, AMBER)
    return [
        rect(0, 0, WIDTH, SHORE, linear("#1C1846", (0.45, "#6A2C62"), (0.78, "#D9604A"), "#FFC070")),
        stars,
        glow(850, 190, 210, 210, "#FFE0A0", 0.6),
        circle(850, 190, 84, linear("#FFF6D8", "#FFD98E")),
        place(850, 190, bronze_drum("#E0A850", 0.3), scale=0.8),
        [
            place(x, y, cloud("#8E4470", "#F0A878", 0.7), scale=size)
            for x, y, size in ((960, 248, 1.3), (130, 190, 1.2), (660, 150, 0.9))
        ],
        karsts(11, SHORE, 170, linear("#7C3E6C", "#D8785C")),
        karsts(12, SHORE, 100, linear("#4E2A58", "#8E4660")),
        treeline,
        rect(0, SHORE, WIDTH, HEIGHT - SHORE, linear("#C8684E", (0.3, "#5E2E5C"), "#17143A")),
        rect(0, SHORE, WIDTH, 12, dark, opacity=0.55),
        glow(850, 480, 90, 80, "#FFD98E", 0.5),
        ripples(6, 110, 0, SHORE + 14, WIDTH, HEIGHT, "#FFC890", 0.25),
        ripples(7, 36, 790, SHORE + 16, 890, 560, "#FFE7B0", 0.6),
        place(130, SHORE + 6, temple(dark)),
        place(330, SHORE + 14, red_bridge(130), scale=1.8),
        glow(966, 400, 110, 100, "#FFB84D", 0.5),
        glow(966, 484, 50, 40, "#FFC566", 0.4),
        ellipse(966, 454, 64, 9, dark),
        place(966, 451, turtle_tower("#E8BE84", "#5A2E30"), scale=1.3),
        place(706, 450, boat("#8E2C2C")),
        place(120, 596, lotus_bed()),
        place(1000, 604, lotus_bed(), flip=True),
        place(-20, 4, lantern_string(290, 30, colours[:4], 0.7)),
        place(720, 0, lantern_string(400, 30, colours, 0.7)),
    ]


def form_panel():
    """Dark, for white captions."""
    return Picture(
        480,
        430,
        rect(0, 0, 480, 430, linear(LACQUER_DARK, LACQUER_DEEP), 20),
        gold_edge(0, 0, 480, 430, 20, 3),
        fret_corners(11, 11, 458, 408, 12, opacity=0.8),
    )


def header(words):
    return Picture(
        300,
        44,
        place(
            150,
            22,
            mirrored(line("M96 0H140", GOLD, 1.5), path("M86 0l5-5 5 5-5 5z", GOLD)),
            caption(words, 0, 2, 26, GOLD_LIGHT),
        ),
    )


def hostess():
    person = Person("#D0281E", "long", ("halo_turban", "earrings"))
    return Picture(
        230,
        520,
        ground_shadow(115, 506, 90, 13, 0.6),
        place(110, 90, lady(person, place(0, 4, card_fan(), scale=0.46, rotate=14)), scale=1.95),
    )


def loading(frame):
    """Four suits that hop in turn. They fill the left half, because the splash shifts the clip right by a quarter."""
    lifts = (12, 7, 0, 0, 0, 0, 0, 7)
    return Picture(
        280,
        48,
        [
            suit(index, 19 + slot * 34, 33 - lifts[(frame - slot * 2) % LOADING_FRAMES], 24, GOLD_BRIGHT)
            for slot, index in enumerate((0, 3, 1, 2))
        ],
    )


def pictures():
    yield "bg_loading", splash()
    for frame in range(LOADING_FRAMES):
        yield f"loading_zelk_{frame}", loading(frame)
    yield "lg_bg", Picture(WIDTH, HEIGHT, lake_at_dusk())
    yield "logo", Picture(320, 130, place(160, 68, logo()))
    yield "girl", hostess()
    yield "lg_board", form_panel()
    yield "lg_header", header("ĐĂNG NHẬP")
    yield "register_header", header("ĐĂNG KÝ")
    yield "lg_footer", Picture(960, 40, rect(0, 0, 960, 40, WOOD_COAT, opacity=0.92), rect(0, 0, 960, 1.5, GOLD))
    yield "call", Picture(30, 30, circle(15, 15, 14, GOLD_BRIGHT), icon("phone", 15, 15, 18, INK))
    yield "checkbox_icon", Picture(32, 32, circle(16, 16, 15, JADE), icon("tick", 16, 16, 22, WHITE, 3.4))
    yield from in_states("btn_log_facebook", partial(captioned_button, 150, 42, BLUED, words="Facebook", size=19))
    yield from in_states("btn_phone_number", partial(captioned_button, 170, 32, WOODEN))
