"""The deck. A face is named by its card value, rank * 4 + suit."""

from motifs import bronze_drum, card_back, lotus, suit
from palette import (
    BLACK,
    GOLD,
    GOLD_DARK,
    GOLD_LEAF,
    INDIGO,
    JADE,
    LACQUER,
    LACQUER_DARK,
    LEAF,
    PAPER,
    PAPER_EDGE,
    darker,
    lighter,
)
from portraits import Person, bust
from svg import CONDENSED, Picture, circle, line, linear, path, place, radial, rect, text

WIDTH, HEIGHT = 173, 226
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
SUIT_INKS = ("#1B1A22", "#1B1A22", "#D0161B", "#D0161B")
ROBES = (INDIGO, JADE, "#D9701C", LACQUER)

# Overlapped cards show only their left 53 units, so the index has that strip to itself
# and the pips fill the field beside it.
INDEX_X = 29
FIELD_X, FIELD_Y, FIELD_WIDTH, FIELD_HEIGHT = 109.5, 113, 107, 206


def _pairs(*rows):
    return [(side, row) for row in rows for side in (-1, 1)]


# Pip positions by rank, from -1 to 1 across and down the field.
PIPS = {
    2: [(0, -0.8), (0, 0.8)],
    3: [(0, -0.9), (0, 0), (0, 0.9)],
    4: _pairs(-0.9, 0.9),
    5: _pairs(-0.9, 0.9) + [(0, 0)],
    6: _pairs(-1, 0, 1),
    7: _pairs(-1, 0, 1) + [(0, -0.5)],
    8: _pairs(-1, 0, 1) + [(0, -0.5), (0, 0.5)],
    9: _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, 0)],
    10: _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, -2 / 3), (0, 2 / 3)],
}


def pips(rank, suit_index):
    size = 52 if rank <= 3 else 40 if rank <= 8 else 32
    return [suit(suit_index, x * 29, y * 77, size, SUIT_INKS[suit_index], 180 if y > 0 else 0) for x, y in PIPS[rank]]


def ace(suit_index):
    return [
        place(0, 0, bronze_drum(GOLD, 0.75), scale=0.54),
        suit(suit_index, 0, 0, 72, SUIT_INKS[suit_index]),
        [place(0, 0, place(0, -62, lotus(GOLD, GOLD_DARK), scale=0.6), rotate=turn) for turn in (0, 180)],
    ]


def spear():
    return [
        line("M0 50V-16", "#6B400C", 3),
        path("M0-42Q8-26 2-16H-2Q-8-26 0-42Z", "#D5DBE0", stroke="#5C6670"),
        path("M-3-16h6l3 13h-12z", LACQUER),
    ]


def lotus_stem():
    return [line("M-3 50Q4 20 0 2", LEAF, 2.4), place(0, 4, lotus(), scale=0.42)]


def sceptre():
    return [
        line("M0 50V6", GOLD_DARK, 4),
        line("M0 50V6", GOLD, 2),
        circle(0, 1, 7, GOLD_LEAF, stroke=GOLD_DARK),
        circle(0, 1, 3.4, JADE),
    ]


# A guard, a queen and a king: haircut, what they wear, what they hold.
COURT = {
    11: ("short", ("helmet",), spear),
    12: ("long", ("halo_turban", "earrings"), lotus_stem),
    13: ("short", ("crown", "moustache", "beard"), sceptre),
}


def court(rank, suit_index):
    hair, extras, attribute = COURT[rank]
    robe = ROBES[suit_index]
    person = Person(robe, hair, extras)
    half = place(
        0,
        -56,
        bust(person),
        place(38, 0, attribute(), circle(-0.5, 38, 5.5, person.skin, stroke=darker(person.skin))),
        suit(suit_index, -40, 15, 15, SUIT_INKS[suit_index]),
        scale=0.93,
    )
    box = (-FIELD_WIDTH / 2, -FIELD_HEIGHT / 2, FIELD_WIDTH, FIELD_HEIGHT)
    return [
        rect(*box, radial(lighter(robe, 0.6), "#FFF3D2", radius=0.62), 6),
        half,
        place(0, 0, half, rotate=180),
        rect(box[0], -6, FIELD_WIDTH, 12, GOLD_LEAF, stroke=GOLD_DARK, stroke_width=0.8),
        [path(f"M{x - 4} 0l4-3.5 4 3.5-4 3.5z", LACQUER_DARK) for x in range(-45, 46, 15)],
        rect(*box, radius=6, stroke=GOLD_DARK, stroke_width=1.6),
    ]


def index(rank, suit_index):
    ink = SUIT_INKS[suit_index]
    squeeze = 0.8 if rank == 10 else 1
    return [
        place(INDEX_X, 51, text(RANKS[rank - 1], 0, 0, 56, ink, CONDENSED), scale=(squeeze, 1)),
        suit(suit_index, INDEX_X, 77, 35, ink),
    ]


def shadowed(*parts):
    """A card that stands a little inside its picture, which leaves room for the shadow that parts it from its neighbours."""
    shadow = [
        rect(inset, inset + 1, WIDTH - 2 * inset, HEIGHT - 2 * inset - 1, "#000000", 16 - inset, opacity=0.07)
        for inset in (0, 1, 2, 3)
    ]
    scale = (WIDTH - 8) / WIDTH
    return Picture(WIDTH, HEIGHT, shadow, place(4, 3.5, *parts, scale=scale))


def face(rank, suit_index):
    field = ace(suit_index) if rank == 1 else court(rank, suit_index) if rank in COURT else pips(rank, suit_index)
    return shadowed(
        rect(
            0.75,
            0.75,
            WIDTH - 1.5,
            HEIGHT - 1.5,
            linear("#FFFFFF", "#FFFDF6", "#F6EFDD", to=(1, 1)),
            12,
            stroke="#8F8064",
            stroke_width=1.5,
        ),
        place(INDEX_X, 212, lotus("#E9D7A8", PAPER_EDGE), scale=0.48),
        index(rank, suit_index),
        place(FIELD_X, FIELD_Y, field),
    )


def pictures():
    for value in range(4, 56):
        yield str(value), face(*divmod(value, 4))
    yield "back", Picture(WIDTH, HEIGHT, card_back())
    yield "small_body", Picture(
        28,
        44,
        rect(
            0.25,
            0.25,
            27.5,
            43.5,
            linear(PAPER, (0.5, PAPER), darker(PAPER, 0.2), to=(1, 1)),
            4,
            stroke=BLACK,
            stroke_opacity=0.5,
            stroke_width=0.5,
        ),
    )
    for suit_index, ink in enumerate((BLACK, BLACK, "#DE0000", "#DE0000")):
        yield f"suit_{suit_index}", Picture(16, 16, suit(suit_index, 8, 8, 15, ink))
