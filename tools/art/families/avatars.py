"""Portraits for players without a picture of their own."""

from motifs import bronze_drum
from palette import CREAM, GREY, GREY_DARK, INDIGO, JADE, LACQUER, WHITE, WOOD_LIGHT, darker, lighter
from portraits import Person, bust
from svg import Picture, circle, line, path, place, radial, rect

SIZE = 128
TAN = "#E3AE7C"
SILVER = "#DAD6D0"

BOTS = (
    ("#E9B44C", Person(INDIGO, extras=("turban",))),
    ("#6FB7A8", Person(CREAM, "long", ("conical_hat",))),
    ("#C97B63", Person("#3C3A47", extras=("turban", "moustache", "beard"), hair_colour=SILVER)),
    ("#8E7CC3", Person("#E8A13A", "bob", ("glasses",), trim=CREAM)),
    ("#8FBF6A", Person(WOOD_LIGHT, extras=("conical_hat", "moustache"), skin=TAN)),
    ("#F0A7A0", Person(LACQUER, "long", ("halo_turban", "earrings"))),
    ("#6C9BD2", Person(CREAM, extras=("glasses",), trim=INDIGO)),
    ("#E8C98A", Person("#7B3F8C", "bun", ("earrings", "glasses"), hair_colour=SILVER)),
    ("#D9825B", Person(JADE, extras=("helmet",), skin=TAN)),
    ("#5FA8C9", Person("#E2608A", "bun", ("flower",))),
    ("#7FA38B", Person(LACQUER, extras=("moustache",), hair_colour="#4A3020")),
    ("#F2C879", Person("#1F7F8A", "bob", ("flower", "earrings"), TAN, "#5B3220")),
)


def avatar(ground, *figure):
    return Picture(
        SIZE,
        SIZE,
        rect(0, 0, SIZE, SIZE, radial(lighter(ground, 0.35), darker(ground, 0.1), radius=0.7)),
        place(64, 60, bronze_drum(WHITE, 0.16), scale=0.6),
        place(64, 56, figure, scale=1.22),
    )


def silhouette(colour):
    return [circle(0, 0, 21, colour), path("M-40 60C-40 16 40 16 40 60Z", colour)]


def pictures():
    yield "male", avatar("#7FB2D6", bust(Person(INDIGO)))
    yield "female", avatar("#F2B5B0", bust(Person(LACQUER, "long", ("flower",))))
    yield "neutral", avatar("#D8BE8A", silhouette(WOOD_LIGHT))
    yield "blocked", avatar(
        GREY, silhouette(GREY_DARK), circle(0, 7, 36, stroke=LACQUER, stroke_width=8), line("M-25-18L25 32", LACQUER, 8)
    )
    for index, (ground, person) in enumerate(BOTS):
        yield f"bot_{index}", avatar(ground, bust(person))
