"""The tutorial's coach marks: the guide, the arrows, the speech bubble and the parts of the screen that it shows."""

from icons import icon
from landmarks import flag_tower, opera_house
from motifs import cloud, sparkle
from palette import (
    CREAM,
    GOLD,
    GOLD_LIGHT,
    INK,
    JADE,
    LACQUERED,
    WHITE,
    WOOD_DEEP,
    darker,
)
from portraits import Person, bust, lady
from shapes import caption, face_middle, gold_edge, ground_shadow, lacquer_panel, raised, smoked_glass
from svg import Picture, across, circle, linear, path, place, rect, text

GUIDE = (170, 300)
# The bubble's stretching cell is (44, 30, 132, 66); its tail lies in the lower corner, under the cell's edge.
BUBBLE = (220, 150)
BUBBLE_BODY = 106


def guide(facing_right):
    person = Person(JADE, "long", trim=GOLD)
    pointer = [path("M-2 2L22-20", "none", stroke=WOOD_DEEP, stroke_width=3.2), circle(22, -20, 3, GOLD)]
    figure = place(85, 62, lady(person, pointer), scale=1.1)
    width, height = GUIDE
    return Picture(
        width,
        height,
        ground_shadow(85, 292, 56, 7),
        place(width, 0, figure, flip=True) if not facing_right else figure,
    )


def arrow(rotation):
    """Points down, left or up; the tip lies on the edge of the box in that direction."""
    shaft = [
        path("M-14-38H14V2H30L0 38L-30 2H-14Z", linear(GOLD_LIGHT, "#F09A22"), stroke=darker(GOLD, 0.5), stroke_width=2.5),
        path("M-8-32H8V6H18L0 28Z", WHITE, opacity=0.35),
    ]
    vertical = rotation in (0, 180)
    width, height = (64, 80) if vertical else (80, 64)
    return Picture(width, height, place(width / 2, height / 2, shaft, rotate=rotation))


def bubble(tail_left):
    width, height = BUBBLE
    tail = "M30 104L14 146L74 104Z" if tail_left else "M146 104L206 146L190 104Z"
    return Picture(
        width,
        height,
        path(tail, WHITE, stroke=INK, stroke_width=3),
        rect(2, 2, width - 4, BUBBLE_BODY - 2, WHITE, 28, stroke=INK, stroke_width=3),
        path(tail.replace("104", "101"), WHITE),
        rect(10, 9, width - 20, 12, linear((0, GOLD_LIGHT, 0.6), (1, GOLD_LIGHT, 0)), 6),
    )


def profile():
    """The player's own bar, in the top left corner."""
    person = Person("#8E7CC3", "bob")
    return Picture(
        300,
        100,
        rect(0, 0, 300, 100, across((0, WOOD_DEEP, 0.92), (0.8, WOOD_DEEP, 0.8), (1, WOOD_DEEP, 0.2)), 12),
        gold_edge(10, 12, 76, 76, 8, 3.5),
        rect(14, 16, 68, 68, linear("#B9AEE0", "#7C6DB6"), 5),
        place(48, 42, bust(person), scale=0.7),
        text("Minh Anh", 100, 41, 20, CREAM, anchor="start"),
        smoked_glass(100, 56, 130, 26, 13, 0.9),
        circle(113, 69, 9, GOLD),
        caption("5.000.000", 172, 69, 15, GOLD_LIGHT),
        place(260, 50, sparkle(0, 0, 10)),
    )


def menu():
    """The buttons of the top right corner, numbered as the guide names them."""
    symbols = ("bell", "camera", "menu")
    buttons = []
    for index, symbol in enumerate(symbols):
        x = 6 + index * 64
        buttons.append(
            place(
                x,
                6,
                raised(52, 52, LACQUERED, "up", 24.5),
                icon(symbol, 26, face_middle(52, "up"), 27, CREAM, 2.3),
                circle(46, 46, 11, GOLD, stroke=WOOD_DEEP, stroke_width=1.5),
                caption(str(index + 1), 46, 46, 14, INK),
            )
        )
    return Picture(198, 66, rect(0, 0, 198, 66, WOOD_DEEP, 14, opacity=0.55), buttons)


def zone_area(sight, sky):
    return Picture(
        260,
        220,
        lacquer_panel(0, 0, 260, 220, 16),
        rect(10, 10, 240, 200, linear(*sky), 10),
        place(70, 58, cloud(WHITE, WHITE, 0.7), scale=0.5),
        place(196, 44, cloud(WHITE, WHITE, 0.5), scale=0.35),
        rect(10, 168, 240, 42, linear("#7FB069", "#4E8A4A"), 10),
        place(130, 178, sight(), scale=1.05),
    )


def pictures():
    yield "guide", guide(False)
    yield "guide_right", guide(True)
    for name, rotation in (("down", 0), ("left", 90), ("up", 180)):
        yield f"arrow_{name}", arrow(rotation)
    yield "bubble", bubble(False)
    yield "bubble_mirrored", bubble(True)
    yield "profile", profile()
    yield "menu", menu()
    yield "zone_area_1", zone_area(flag_tower, ("#8FD3F4", "#D8F1FF"))
    yield "zone_area_2", zone_area(opera_house, ("#F7B57B", "#FCE3C0"))
