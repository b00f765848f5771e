"""The two maps of the entrance: sea, island, and one landmark for each room."""

import math
import random
from typing import Callable, NamedTuple

import landmarks
from motifs import cloud
from palette import CREAM, GOLD, LACQUER_DEEP, LEAF, WHITE, darker, lighter, mix
from scenery import BACKDROP, boat, house, karsts, ripples, tree
from shapes import caption, glow, lacquer_panel
from svg import Picture, circle, line, linear, path, place, rect, smooth

BAR_WIDTH = 113
BAR_TOP = 30
SIGN_SIZE = (138, 56)
HORIZON = 78
FOOT = 14


class Site(NamedTuple):
    """A landmark under its sign. The code draws the room's count bar on the sign, at `bar` on the map."""

    name: str
    title: str
    bar: tuple
    size: tuple
    draw: Callable

    @property
    def box(self):
        """Left, top, right and bottom on the map."""
        left, top = self.bar[0] + (BAR_WIDTH - self.size[0]) / 2, self.bar[1] - BAR_TOP
        return left, top, left + self.size[0], top + self.size[1]


class Zone(NamedTuple):
    """One map. The copses are pictures of their own, so the island only leaves their places free."""

    sky: tuple
    sea: str
    grass: str
    blossom: str
    shores: tuple
    roads: tuple
    fields: tuple
    boats: tuple
    copses: tuple
    sites: tuple


SMALL_STAKES = Zone(
    sky=("#7CC4EA", "#E8F4E4"),
    sea="#3FA3B8",
    grass="#8FC262",
    blossom="#E8623C",
    shores=(
        (
            (8, 190),
            (60, 128),
            (190, 112),
            (320, 98),
            (450, 100),
            (520, 130),
            (532, 230),
            (522, 320),
            (450, 372),
            (350, 392),
            (296, 440),
            (268, 500),
            (250, 560),
            (130, 580),
            (10, 556),
            (-8, 440),
            (4, 320),
        ),
        (
            (600, 130),
            (680, 100),
            (810, 112),
            (915, 150),
            (950, 260),
            (938, 380),
            (950, 480),
            (890, 560),
            (720, 574),
            (560, 578),
            (478, 548),
            (470, 480),
            (510, 425),
            (580, 370),
            (598, 260),
        ),
    ),
    roads=(
        ((88, 362), (200, 330), (270, 262), (330, 212), (424, 196)),
        ((270, 262), (330, 322), (438, 336)),
        ((200, 330), (208, 410), (238, 478), (180, 520), (80, 540)),
        ((494, 478), (570, 500), (698, 496), (820, 440), (836, 320), (770, 250), (686, 222)),
    ),
    fields=((222, 200), (690, 285), (860, 500)),
    boats=((566, 300), (372, 548)),
    copses=((290, 130), (170, 515), (540, 510)),
    sites=(
        Site("cot_co", "Cột Cờ", (32, 199.1), (156, 208), landmarks.flag_tower),
        Site("nha_tho", "Nhà Thờ", (368, 86), (148, 150), landmarks.cathedral),
        Site("cho_dong_xuan", "Chợ Đồng Xuân", (629.45, 101.9), (200, 160), landmarks.market),
        Site("pho_co", "Phố Cổ", (23, 424), (160, 160), landmarks.old_quarter),
        Site("cau_long_bien", "Cầu Long Biên", (311, 395), (272, 158), landmarks.long_bien_bridge),
        Site("bot_hang_dau", "Bốt Hàng Đậu", (382, 219), (150, 164), landmarks.water_tower),
        Site("van_mieu", "Văn Miếu", (642, 354), (196, 180), landmarks.temple_of_literature),
    ),
)

BIG_STAKES = Zone(
    sky=("#B5638F", "#FFC49A"),
    sea="#4468B0",
    grass="#9DB35A",
    blossom="#F29BB6",
    shores=(
        (
            (6, 290),
            (50, 200),
            (120, 140),
            (260, 118),
            (380, 100),
            (520, 104),
            (610, 150),
            (690, 140),
            (800, 128),
            (920, 170),
            (956, 290),
            (962, 420),
            (900, 496),
            (780, 500),
            (700, 540),
            (560, 574),
            (380, 566),
            (220, 586),
            (60, 576),
            (10, 500),
            (-4, 390),
        ),
    ),
    roads=(
        ((81, 406), (200, 390), (290, 320), (210, 258)),
        ((290, 320), (400, 270), (443, 216)),
        ((400, 270), (560, 290), (700, 290), (835, 258)),
        ((700, 290), (720, 390), (790, 445), (873, 440)),
        ((200, 390), (280, 470), (260, 540), (132, 556)),
        ((280, 470), (400, 526), (580, 516), (670, 460), (720, 390)),
    ),
    fields=((640, 218), (640, 352)),
    boats=((850, 550), (672, 122)),
    copses=((286, 205),),
    sites=(
        Site("san_van_dong", "Sân Vận Động", (154, 151), (184, 152), landmarks.stadium),
        Site("dai_truyen_hinh", "Đài Truyền Hình", (25, 255), (152, 198), landmarks.television_tower),
        Site("ham_ca_map", "Hàm Cá Mập", (76, 468), (168, 132), landmarks.shark_jaw),
        Site("cong_vien_nuoc", "Công Viên Nước", (387, 85), (200, 172), landmarks.water_park),
        Site("bo_ho", "Bờ Hồ", (420, 364), (252, 172), landmarks.sword_lake),
        Site("nha_hat_lon", "Nhà Hát Lớn", (779, 133), (196, 166), landmarks.opera_house),
        Site("chua_mot_cot", "Chùa Một Cột", (817, 317), (168, 178), landmarks.one_pillar_pagoda),
    ),
)


def sight(site):
    """The landmark without its sign, in the frame that the two share: its top is the sign's."""
    width, height = site.size
    return Picture(width, height, place(width / 2, 0, place(0, height - FOOT, site.draw())))


def sign(site):
    """The room's name on a board with the slot for its bar, pointing down at the sight. The map lays it over the
    lobby's panels, which lie over the sights."""
    return Picture(
        SIGN_SIZE[0],
        SIGN_SIZE[1],
        place(
            SIGN_SIZE[0] / 2,
            0,
            path("M-7 46L0 54L7 46Z", GOLD, stroke=LACQUER_DEEP),
            rect(-68, 3, 136, 46, LACQUER_DEEP, 11, opacity=0.5),
            lacquer_panel(-67, 2, 134, 45, 10),
            caption(site.title, 0, 17.5, 15, CREAM),
            rect(-BAR_WIDTH / 2, BAR_TOP, BAR_WIDTH, 12, LACQUER_DEEP, 6),
        ),
    )


def sea(zone):
    width, height = BACKDROP
    haze = zone.sky[1]
    return Picture(
        width,
        height,
        rect(0, 0, width, HORIZON + 1, linear(*zone.sky)),
        glow(690, 44, 150, 70, "#FFF6C8", 0.9),
        circle(690, 44, 17, "#FFFBE6"),
        karsts(1, HORIZON + 1, 60, mix(zone.sea, haze, 0.55)),
        karsts(2, HORIZON + 1, 38, mix(darker(zone.sea), haze, 0.25)),
        [
            place(x, y, cloud(WHITE, haze, 0.75), scale=size)
            for x, y, size in ((520, 24, 0.6), (800, 20, 0.5), (90, 26, 0.6), (1030, 30, 0.6))
        ],
        rect(
            0,
            HORIZON,
            width,
            height - HORIZON,
            linear(mix(zone.sea, haze, 0.45), (0.14, zone.sea), darker(zone.sea, 0.25)),
        ),
        ripples(4, 220, 0, HORIZON + 6, width, height),
    )


def _edges(points, closed):
    return zip(points, points[1:] + points[:1] if closed else points[1:])


def _distance(point, points, closed=False):
    """From the point to the nearest edge of the polyline."""

    def to_edge(start, end):
        offset, edge = complex(*point) - complex(*start), complex(*end) - complex(*start)
        return abs(offset - edge * min(max((offset / edge).real, 0), 1))

    return min(to_edge(*edge) for edge in _edges(points, closed))


def _inside(point, shore):
    x, y = point
    return (
        sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
            for (ax, ay), (bx, by) in _edges(shore, True)
        )
        % 2
        == 1
    )


def _is_vacant(zone, point):
    x, y = point
    return (
        any(_inside(point, shore) and _distance(point, shore, True) > 18 for shore in zone.shores)
        and all(_distance((x, y - 8), road) > 22 for road in zone.roads)
        and all(abs(x - fx) > 66 or not -28 < y - fy < 48 for fx, fy in zone.fields)
        and all(math.dist(point, (cx + 33, cy + 45)) > 46 for cx, cy in zone.copses)
        and not any(
            left - 4 < x < right + 4 and top + 14 < y < bottom + 18
            for left, top, right, bottom in (s.box for s in zone.sites)
        )
    )


def town(zone):
    """Trees and houses scattered over the land that nothing else takes, the nearest drawn last."""
    dice = random.Random(7)
    spots = []
    for _ in range(900):
        spot = (round(dice.uniform(0, 960)), round(dice.uniform(100, 570)))
        if _is_vacant(zone, spot) and all(math.dist(spot, other) > 29 for other in spots):
            spots.append(spot)
    kinds = [
        tree(),
        tree(),
        tree("#3E8A55"),
        tree("#3E8A55"),
        tree("#6BAA45"),
        tree(zone.blossom),
        house("#F3E3C0"),
        house("#F2C55C", "#9C4229"),
    ]
    return [
        place(x, y, dice.choice(kinds), scale=round(dice.uniform(0.68, 0.92), 2))
        for x, y in sorted(spots, key=lambda spot: spot[1])
    ]


def paddies():
    crops = ("#D8CB5A", "#74B34C", "#B5D266", "#E3C350", "#9CCFA8", "#74B34C")
    return [
        place(
            (i % 3) * 34 - (i // 3) * 10 - 42,
            (i // 3) * 21 - 21,
            path("M0 0h33l-9.5 20h-33z", crop, stroke="#E9DCA8", stroke_width=1.6),
            line("M1 5h26M-1 10h26M-4 15h26", darker(crop), 1, stroke_dasharray="1,3"),
        )
        for i, crop in enumerate(crops)
    ]


def island(zone):
    """The surf reaches past the 960 units of the map, so the picture is 20 wider on each side."""
    coast = "".join(smooth(shore, closed=True) for shore in zone.shores)
    roads = "".join(smooth(road) for road in zone.roads)
    meadows = ((150, 270, 90), (400, 180, 80), (760, 300, 110), (720, 470, 90), (120, 480, 80))
    return Picture(
        1000,
        620,
        place(
            20,
            0,
            place(
                0,
                9,
                [line(coast, WHITE, weight, opacity=0.16) for weight in (24, 13)],
                path(coast, "#8A6238", stroke="#8A6238", stroke_width=5),
            ),
            path(coast, linear(lighter(zone.grass, 0.15), darker(zone.grass, 0.1)), stroke="#EBDCA4", stroke_width=6),
            [glow(x, y, size, size * 0.55, "#E4EE94", 0.5) for x, y, size in meadows],
            line(roads, darker(zone.grass, 0.22), 15),
            line(roads, "#EEDDB0", 12),
            line(roads, WHITE, 1, stroke_dasharray="5,9", opacity=0.8),
            [place(x, y, paddies()) for x, y in zone.fields],
            town(zone),
            [place(x, y, boat(), scale=0.7) for x, y in zone.boats],
        ),
    )


def copse(*colours):
    spots = ((34, 38, 0.95), (18, 48, 0.85), (48, 51, 0.8))
    return Picture(66, 56, [place(x, y, tree(colour), scale=size) for (x, y, size), colour in zip(spots, colours)])


def pictures():
    for number, zone in enumerate((SMALL_STAKES, BIG_STAKES), start=1):
        yield f"zone_zelk_{number}", sea(zone)
        yield f"island{number}", island(zone)
        for site in zone.sites:
            yield site.name, sight(site)
            yield f"{site.name}_sign", sign(site)
    for number, accent in enumerate((SMALL_STAKES.blossom, "#6BAA45", "#E8C23C", BIG_STAKES.blossom), start=1):
        yield f"cay{number}", copse("#3E8A55", accent, LEAF)
