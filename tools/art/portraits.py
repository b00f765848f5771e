"""People, for avatars, court cards and the hostesses of the screens.

The origin is the middle of the face, which is 40 wide; a bust ends at y = 60, a whole figure at y = 215.
"""

from typing import NamedTuple

from motifs import cloud, lotus
from palette import CREAM, GOLD, GOLD_DARK, GOLD_LEAF, HAIR, LACQUER, LOTUS, SKIN, darker, lighter
from svg import across, circle, ellipse, line, linear, mirrored, path, place


class Person(NamedTuple):
    robe: str
    hair: str = "short"  # short, long, bob or bun
    extras: tuple = ()  # keys of EXTRAS, drawn in order
    skin: str = SKIN
    hair_colour: str = HAIR
    trim: str = GOLD


_PARTED = "M-21 2C-26-32 26-32 21 2C17-6 6-10 1-18C-4-9-16-6-21 2Z"
# What lies behind the head, and what lies over the forehead.
HAIRCUTS = {
    "short": ("", "M-20 0C-28-22-12-31 2-29C20-32 27-16 20 0L17-11C8-9-4-12-9-16C-12-12-15-11-17-10Z"),
    "long": ("M-21-10C-30 14-26 30-31 44H31C26 30 30 14 21-10Z", _PARTED),
    "bob": ("M-21-12C-31 8-27 24-16 25H16C27 24 31 8 21-12Z", "M-21 2C-27-34 27-34 21 2L17-10Q0-7-17-10Z"),
    "bun": ("M-10-22C-18-44 18-44 10-22Z", _PARTED),
}


def _conical_hat(_):
    return [
        path("M0-43L41-12Q0-3-41-12Z", linear("#FBEBB8", "#D9B56A", to=(1, 1)), stroke="#9A7430"),
        line("M-11-35Q0-32 11-35M-21-27Q0-22 21-27M-31-19.5Q0-12 31-19.5", "#B8924A", 0.8),
    ]


def _turban(person):
    return [
        path(
            "M-22-7L-24-23Q0-36 24-23L22-7Q10-10 0-17Q-10-10-22-7Z",
            darker(person.robe, 0.2),
            stroke=darker(person.robe, 0.5),
        ),
        line("M-22-12Q-8-16 8-26M22-12Q10-15 2-20M-23-18Q-12-20 0-28M23-18Q16-19 8-23", lighter(person.robe, 0.3), 1),
    ]


def _halo_turban(person):
    return [
        path("M-20 0C-48-16-26-42 0-42C26-42 48-16 20 0C22-30-22-30-20 0Z", GOLD_LEAF, stroke=darker(GOLD, 0.45)),
        line("M-24-7C-36-20-18-36 0-36C18-36 36-20 24-7M-22-11C-27-22-13-30 0-30C13-30 27-22 22-11", person.robe, 1.5),
        circle(0, -25, 3.4, LACQUER, stroke=CREAM),
    ]


def _crown(person):
    return [
        mirrored(path("M20-20L42-27Q48-22 43-16L20-14Z", GOLD_LEAF, stroke=darker(GOLD, 0.5))),
        path("M-19-16C-24-46 24-46 19-16Z", person.robe, stroke=HAIR),
        path(
            "M-22-10L-24-31L-13-23L-9-33L-5-26L0-42L5-26L9-33L13-23L24-31L22-10Q0-17-22-10Z",
            GOLD_LEAF,
            stroke=darker(GOLD, 0.5),
        ),
        circle(0, -21, 3.4, LACQUER, stroke=CREAM),
        mirrored(circle(13, -17.5, 1.9, "#1F8A62")),
    ]


def _helmet(person):
    return [
        path("M0-33C2-48 20-46 27-35C17-39 9-38 4-30Z", LACQUER),
        mirrored(path("M17-14L27-10L28 13L20 8Z", person.robe, stroke=GOLD)),
        path("M-22-10C-24-40 24-40 22-10Z", linear(lighter(person.robe), darker(person.robe)), stroke=HAIR),
        path("M-23-8V-15Q-8-16 0-24Q8-16 23-15V-8Q8-12 0-10Q-8-12-23-8Z", GOLD_LEAF, stroke=darker(GOLD, 0.5)),
        circle(0, -33, 3, GOLD),
        circle(0, -16, 2.3, LACQUER),
    ]


EXTRAS = {
    "conical_hat": _conical_hat,
    "turban": _turban,
    "halo_turban": _halo_turban,
    "crown": _crown,
    "helmet": _helmet,
    "moustache": lambda p: mirrored(path("M0 9Q7 7 13 15Q5 13 0 11Z", p.hair_colour)),
    "beard": lambda p: path("M-8 19Q0 21 8 19Q7 33 0 41Q-7 33-8 19Z", p.hair_colour),
    "glasses": lambda _: [
        mirrored(circle(8.5, 0.5, 6.4, stroke="#3A1F10", stroke_width=1.3)),
        line("M-2 0h4", "#3A1F10", 1.3),
    ],
    "earrings": lambda _: mirrored(circle(20.5, 10, 2.2, CREAM, stroke=GOLD)),
    "flower": lambda _: place(
        17,
        -17,
        [place(0, 0, ellipse(0, -4, 3, 4, LOTUS), rotate=a) for a in range(0, 360, 72)],
        circle(0, 0, 2.2, GOLD),
    ),
    "headset": lambda _: [
        line("M-22-2C-27-38 27-38 22-2M22 6Q21 17 9 17", "#55504A", 2.2),
        mirrored(ellipse(22, 2, 4, 7, GOLD_LEAF)),
        circle(9, 17, 2.2, "#55504A"),
    ],
}


def _face(person):
    shade = darker(person.skin, 0.22)
    feminine = person.hair != "short"
    return [
        mirrored(ellipse(19.5, 3, 3.2, 5, darker(person.skin, 0.06))),
        path("M-19.5-6C-20-28 20-28 19.5-6C20 13 10 23 0 23C-10 23-20 13-19.5-6Z", person.skin),
        mirrored(
            ellipse(8.5, 1, 2.3, 2.9, HAIR),
            ellipse(12.5, 9, 4, 2.4, "#EE7F74", opacity=0.45 if feminine else 0.2),
            line("M4.5-5.5Q9-8 13-5.5", darker(person.hair_colour), 1 if feminine else 1.9),
            line("M6-1Q9-3 12.5-.5", HAIR, 1.1) if feminine else None,
        ),
        [circle(x, 0, 0.8, "#FFFFFF") for x in (-7.8, 9.2)],
        line("M-1.5 7.5Q0 9 1.5 7.5", shade, 1.1),
        path("M-5 13Q0 14.5 5 13Q0 20-5 13Z", "#C8353A") if feminine else line("M-5 14Q0 18 5 14", "#9A4030", 1.5),
    ]


def _figure(person, body):
    behind, fringe = HAIRCUTS[person.hair]
    return [
        path(behind, person.hair_colour) if behind else None,
        path("M-7 18h14v14h-14z", darker(person.skin, 0.12)),
        body,
        path("M-9 24Q0 30 9 24L10 31Q0 37-10 31Z", darker(person.robe, 0.15), stroke=person.trim, stroke_width=1.2),
        line("M0 34Q-6 42-21 44", person.trim, 1.2),
        [circle(x, y, 1.5, person.trim) for x, y in ((-7, 40), (-15, 43))],
        _face(person),
        path(fringe, person.hair_colour),
        [EXTRAS[extra](person) for extra in person.extras],
    ]


def bust(person):
    coat = linear(lighter(person.robe, 0.1), darker(person.robe, 0.15))
    return _figure(person, path("M-44 60C-44 38-32 34-9 28H9C32 34 44 38 44 60Z", coat))


def lady(person, holding):
    """A woman in an áo dài, with `holding` drawn from her raised hand."""
    silk = across(darker(person.robe, 0.2), (0.4, lighter(person.robe, 0.1)), darker(person.robe, 0.25))
    seam = {"stroke": darker(person.robe, 0.35), "stroke_width": 0.7}
    body = [
        mirrored(ellipse(11, 211, 8, 3.5, GOLD_DARK)),
        path("M-15 95Q-27 150-36 192Q-20 198 30 190Q26 140 15 95Z", darker(person.robe, 0.35)),
        mirrored(path("M0 100H18Q24 150 25 207Q13 211 1 207Z", across(darker(CREAM, 0.15), CREAM))),
        path(
            "M-9 28C-20 32-27 34-26 46C-25 62-16 74-16 90C-18 120-20 160-14 194Q14 202 44 182C30 150 22 120 16 90"
            "C16 74 25 62 26 46C27 34 20 32 9 28Z",
            silk,
            **seam
        ),
        line("M-13 190Q14 198 41 179.5", person.trim, 1.6),
        line("M-6 100Q-8 140-5 160M8 104Q12 130 19 152", seam["stroke"], 0.7, opacity=0.5),
        place(11, 183, lotus(person.trim, seam["stroke"]), scale=0.62, rotate=-10),
        place(3, 140, cloud("none", person.trim), scale=0.25),
        ellipse(17, 106, 4, 6, person.skin, transform="rotate(35 17 106)"),
        path("M21 34Q29 35 32 48L41 76Q42 81 38 85L23 104L16 99L29 79L21 58Z", silk, **seam),
        line("M23 104L16 99", person.trim, 1.6),
        path("M-21 34Q-29 35-31 48L-34 84Q-34 93-25 91L-3 81L-6 72L-22 78L-20 56Z", silk, **seam),
        line("M-3 81L-6 72", person.trim, 1.6),
    ]
    return [
        _figure(person, body),
        place(2, 75, holding, ellipse(-1, 0, 5.5, 4.4, person.skin, stroke=darker(person.skin), stroke_width=0.5)),
    ]
