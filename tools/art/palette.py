"""The colours of the game: lacquer, gold leaf and rice paper."""

from typing import NamedTuple

from svg import linear

WHITE = "#FFFFFF"
BLACK = "#000000"
LACQUER = "#B3261E"
LACQUER_DARK = "#7A1712"
LACQUER_DEEP = "#4A0C0A"
WOOD = "#3A1F10"
WOOD_LIGHT = "#7B4A24"
WOOD_DEEP = "#21100A"
GOLD = "#E2B24A"
GOLD_LIGHT = "#FFE9A3"
GOLD_DARK = "#A8741E"
PAPER = "#F6EDD7"
PAPER_DARK = "#EAD9B0"
PAPER_EDGE = "#C9AC72"
CREAM = "#FFF6DC"
INK = "#472108"
JADE = "#1F8A62"
JADE_DARK = "#0F5640"
LEAF = "#4E9A4A"
LOTUS = "#F08FAE"
INDIGO = "#2B3F8C"
GREY = "#A9A49B"
GREY_DARK = "#716C65"
SKIN = "#F6CFA4"
HAIR = "#24161A"


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lighter(colour, share=0.2):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    return mix(colour, BLACK, share)


GOLD_LEAF = linear(GOLD_LIGHT, (0.45, GOLD), GOLD_DARK)
GOLD_BRIGHT = linear("#FFF4C4", "#F7CF62", "#E0A332")
LACQUER_COAT = linear(LACQUER, LACQUER_DARK)
WOOD_COAT = linear("#5A3219", WOOD_DEEP)
PAPER_SHEET = linear(PAPER, PAPER_DARK)


class Finish(NamedTuple):
    """How a raised surface is painted, and the lettering that reads on it."""

    top: str
    bottom: str
    rim: str
    lettering: str

    def in_state(self, state):
        if state == "disabled":
            return FLAT_GREY
        if state == "over":
            return self._replace(top=lighter(self.top, 0.16), bottom=lighter(self.bottom, 0.12))
        if state == "down":
            return self._replace(top=darker(self.bottom, 0.08), bottom=mix(self.top, self.bottom, 0.5))
        return self


GILT = Finish("#FFE48C", "#E9A72C", GOLD_LIGHT, INK)
JADED = Finish("#22896A", JADE_DARK, GOLD, CREAM)
LACQUERED = Finish("#C9352A", LACQUER_DARK, GOLD, CREAM)
WOODEN = Finish(WOOD_LIGHT, WOOD, GOLD, CREAM)
FLAT_GREY = Finish("#BDB9B1", "#B3AEA6", "#D2CEC7", "#4F4B46")
