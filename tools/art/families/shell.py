"""The buttons that float above every screen, and the application's icon."""

from functools import partial

from motifs import bronze_drum, coin, sparkle, suit, trophy
from palette import (
    BLACK,
    CREAM,
    GOLD,
    GOLD_BRIGHT,
    GOLD_DARK,
    GOLD_LIGHT,
    GREY,
    GREY_DARK,
    HAIR,
    LACQUER,
    LACQUERED,
    WOODEN,
    darker,
)
from shapes import face_middle, glow, in_states, lacquer_panel, lettering, raised, round_button
from svg import Picture, circle, line, linear, mirrored, path, place, rect

TOP_BUTTONS = {"btn_leave": "back", "btn_notice": "bell", "btn_camera": "camera", "btn_menu": "menu"}


def ranking_button(state):
    return Picture(
        80,
        76,
        place(10, 0, raised(60, 63, LACQUERED, state, 30)),
        place(40, face_middle(63, state), trophy(), scale=0.82),
        lettering("Xếp hạng", 40, 64, 15, GOLD_LIGHT),
    )


def gift(state):
    """The code writes the number of gifts left on the disc at the lower right."""
    live = state != "disabled"
    paint = LACQUERED.in_state(state)
    band, edge = (GOLD_BRIGHT, GOLD_DARK) if live else (GREY, GREY_DARK)
    box = linear(paint.top, paint.bottom)
    return Picture(
        76,
        76,
        glow(36, 38, 36, 36, GOLD_LIGHT, 0.9) if live else None,
        place(
            36,
            2 if state == "down" else 0,
            rect(-22, 32, 44, 34, box, 4, stroke=darker(paint.bottom)),
            rect(-22, 35, 44, 4, BLACK, opacity=0.25),
            rect(-26, 23, 52, 13, box, 3, stroke=darker(paint.bottom)),
            rect(-5, 23, 10, 43, band, stroke=edge),
            mirrored(path("M0 23C4 2 26 6 18 19Q12 24 0 23Z", band, stroke=edge), line("M3 21Q9 14 14 14", edge)),
            circle(0, 21, 4, band, stroke=edge),
        ),
        [place(14, 62, coin(10)), sparkle(66, 14, 7), sparkle(8, 16, 5)] if live else None,
        circle(60, 60, 13, WOODEN.bottom, stroke=GOLD if live else GREY, stroke_width=2),
    )


def app_icon():
    cards = ((-20, 0, HAIR), (0, 2, LACQUER), (20, 3, LACQUER))
    return Picture(
        256,
        256,
        lacquer_panel(6, 6, 244, 244, 54, edge=7),
        place(128, 128, bronze_drum(GOLD, 0.4), scale=1.1),
        [
            place(
                128,
                226,
                rect(-44, -168, 88, 124, CREAM, 10, stroke=GOLD_DARK, stroke_width=2.5),
                suit(index, -28, -150, 19, colour),
                suit(index, 2, -104, 54, colour),
                rotate=angle,
            )
            for angle, index, colour in cards
        ],
        place(80, 186, coin(34)),
    )


def pictures():
    for name, symbol in TOP_BUTTONS.items():
        yield from in_states(name, partial(round_button, 52, LACQUERED, symbol=symbol, weight=2.3))
    yield from in_states("bang_xep_hang", ranking_button, ("up", "over", "down"))
    yield from in_states("gift", gift)
    yield "app_icon", app_icon()
