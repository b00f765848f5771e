"""The tournament's panel, its popups' buttons and the emblems of its three levels."""
from functools import partial

from motifs import cloud, lotus, roof, star, trophy
from palette import GILT, GOLD, GOLD_DARK, GOLD_LIGHT, INDIGO, JADE_DARK, LACQUER, LACQUER_DARK, WOOD_DEEP
from palette import LACQUERED
from shapes import captioned_button, in_states, lettering, round_button
from svg import Picture, circle, group, line, linear, place, radial, rect


def medallion(ground, rim, *motif, words):
    """An emblem of 96 x 96: a seal on a ring of gold, the level's motif in the middle and its word below."""
    return Picture(
        96,
        96,
        circle(48, 46, 42, radial(GOLD_LIGHT, (0.7, GOLD), GOLD_DARK)),
        circle(48, 46, 36, ground, stroke=rim, stroke_width=2),
        circle(48, 46, 31, "none", stroke=GOLD_LIGHT, stroke_width=0.8, stroke_opacity=0.7),
        place(48, 42, *motif),
        rect(14, 72, 68, 20, LACQUER_DARK, 6, stroke=GOLD, stroke_width=1.2),
        lettering(words, 48, 82.5, 13, fill=GOLD_LIGHT, outline=WOOD_DEEP),
    )


def logo_huong():
    """The first level, held in the provinces: a scholar's brush and scroll over a lotus."""
    scroll = group(
        rect(-17, -6, 34, 16, "#FFF4D6", 2, stroke=GOLD_DARK, stroke_width=1),
        rect(-19, -8, 4, 20, GOLD, 2),
        rect(15, -8, 4, 20, GOLD, 2),
        line("M-10-1h20M-10 3h14", WOOD_DEEP, 1),
    )
    brush = group(line("M8-18l10-8", WOOD_DEEP, 2.4), line("M6-16l3-3", "#222222", 4))
    return medallion(radial("#3AA57A", JADE_DARK), GOLD, place(0, 6, lotus(), scale=0.5), scroll, brush,
                     words="HƯƠNG")


def logo_hoi():
    """The second level, at the capital's hall: its roof over the cup."""
    return medallion(radial("#4C63B8", INDIGO), GOLD, place(0, -9, roof(36, 12), scale=1),
                     place(0, 8, trophy(), scale=0.45), words="HỘI")


def logo_dinh():
    """The final, before the throne: a crowned star among clouds."""
    return medallion(
        radial("#D8463A", LACQUER_DARK),
        GOLD,
        place(-15, 8, cloud(GOLD_LIGHT, "#FFFFFF", opacity=0.5), scale=0.35),
        place(0, -2, star(16, 7, 5, linear(GOLD_LIGHT, GOLD))),
        place(0, -2, star(7, 3, 5, LACQUER)),
        words="ĐÌNH",
    )


def pictures():
    yield from in_states("qz_button", partial(captioned_button, 110, 36, GILT))
    yield from in_states("btn_help", partial(round_button, 30, LACQUERED, symbol="book", weight=2.2))
    yield "logo_huong", logo_huong()
    yield "logo_hoi", logo_hoi()
    yield "logo_dinh", logo_dinh()
