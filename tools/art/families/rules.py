"""The rules popup's tabs and pages, and the table of levels. The pages carry the rules themselves."""

from functools import partial

from motifs import coin, rooster, sparkle, star
from palette import CREAM, GILT, GOLD, GOLD_DARK, GOLD_LEAF, INK, LACQUER, LACQUER_COAT, LACQUER_DARK, PAPER_EDGE, WOODEN
from shapes import captioned_button, in_states
from svg import Picture, circle, line, place, rect, text

PAGE = (640, 310)
TABS = {"btn_tinh_tien": "Tính tiền", "btn_kinh_nghiem": "Kinh nghiệm", "btn_an_ga": "Ăn gà"}

# The player model's titles: the first level of each, and the experience it needs besides, from level 70 on.
TITLES = [
    ("Gà Con", 1, 0), ("Gà Lớn", 2, 0), ("Búa Gỗ", 3, 0), ("Búa Đá", 4, 0), ("Búa Sắt", 5, 0), ("Rìu Đồng", 6, 0),
    ("Rìu Bạc", 8, 0), ("Rìu Vàng", 10, 0), ("Trượng Xanh", 13, 0), ("Trượng Đỏ", 18, 0), ("Trượng Vàng", 28, 0),
    ("Phượng Xanh", 40, 0), ("Phượng Đỏ", 53, 0), ("Phượng Vàng", 70, 0), ("Rồng Xanh", 70, 50_000),
    ("Rồng Đỏ", 70, 100_000), ("Rồng Bạc", 70, 250_000), ("Rồng Vàng", 70, 500_000),
]
EXP_BOUNDS = [50, 130, 250, 400, 550, 700, 850, 1000]


def exp_at_start_of(level):
    if level <= 9:
        return 0 if level <= 1 else EXP_BOUNDS[level - 2]
    return 1000 + 200 * (level - 9) if level <= 70 else 13_200 + 400 * (level - 70)


def thousands(number):
    return f"{number:,}".replace(",", ".")


def tab(words, state):
    finish = GILT if state == "down" else WOODEN
    return captioned_button(170, 42, finish, "up" if state == "down" else state, words, 19)


def body(words, x, y, size=17, fill=INK, anchor="start"):
    return text(words, x, y, size, fill, font="Roboto", anchor=anchor)


def page(title, rows, art):
    """A heading, then one rule a row, each after a numbered seal."""
    width, height = PAGE
    return Picture(
        width,
        height,
        text(title, 24, 36, 24, LACQUER_DARK, anchor="start"),
        line(f"M24 48H{width - 24}", GOLD_DARK, 1.2),
        [
            [
                place(38, 78 + 42 * i, circle(0, 0, 13, LACQUER_COAT, stroke=GOLD, stroke_width=1.5)),
                text(str(i + 1), 38, 84 + 42 * i, 15, CREAM),
                body(row, 62, 84 + 42 * i),
            ]
            for i, row in enumerate(rows)
        ],
        art,
    )


def money():
    return page(
        "Cách tính tiền",
        [
            "Ù: mỗi người thua trả 5 lần cược cho người ù.",
            "Về nhất, nhì, ba, bét: người sau trả 1, 2, 3 lần cược.",
            "Móm (không hạ được phỏm nào): trả 4 lần cược.",
            "Ăn cây chốt: người bị ăn trả 4 lần cược.",
            "Đền: người để người khác ù khi ăn bài trả cho cả bàn.",
        ],
        [place(578, 250, coin(34)), place(540, 276, coin(22)), sparkle(600, 200, 10)],
    )


def experience():
    return page(
        "Điểm kinh nghiệm",
        [
            "Mỗi ván chơi đủ đến hết được cộng điểm kinh nghiệm.",
            "Thắng được nhiều điểm hơn thua; ù được nhiều nhất.",
            "Bỏ ván giữa chừng không được cộng điểm.",
            "Đủ điểm thì lên cấp, cấp càng cao càng vào được khu lớn.",
            "Xem bảng cấp độ trong thông tin cá nhân.",
        ],
        [place(584, 250, star(30, 13, 5, GOLD_LEAF, stroke=GOLD_DARK, stroke_width=1.5)), sparkle(540, 210, 9)],
    )


def kitty():
    return page(
        "Nuôi gà và ăn gà",
        [
            "Bàn nuôi gà: mỗi ván người về bét góp một phần cược vào gà.",
            "Ù hoặc ăn ba cây trong một ván thì ăn cả gà.",
            "Gà chưa ai ăn được để lại cho ván sau.",
            "Chủ bàn bật hoặc tắt nuôi gà trong cài đặt bàn.",
            "Số gà đang có hiện trên bàn và ở sảnh.",
        ],
        [place(580, 246, rooster(), scale=1.9)],
    )


def level_table():
    """Two columns of nine titles: the badge's number, the title, its first level and the experience it starts at."""
    width, height = 620, 400
    rows = []
    for index, (name, level, extra) in enumerate(TITLES):
        column, row = divmod(index, 9)
        x, y = 14 + column * 302, 52 + row * 38
        start = max(exp_at_start_of(level), extra)
        rows.append(
            [
                rect(x, y - 24, 290, 34, CREAM if row % 2 else "#EFE2C2", 6),
                place(x + 20, y - 7, star(14, 11, 10, GOLD_LEAF), circle(0, 0, 10, LACQUER_COAT)),
                text(str(index + 1), x + 20, y - 2, 12, CREAM),
                body(name, x + 38, y - 1, 15, INK),
                body(f"Cấp {level}", x + 184, y - 1, 15, LACQUER_DARK, "end"),
                body(thousands(start), x + 282, y - 1, 15, LACQUER_DARK, "end"),
            ]
        )
    return Picture(
        width,
        height,
        rect(0, 0, width, height, "#F6EDD7", 12, stroke=PAPER_EDGE, stroke_width=1.5),
        [
            [
                text("Danh hiệu", x + 38, 20, 13, GOLD_DARK, anchor="start"),
                text("Từ cấp", x + 184, 20, 13, GOLD_DARK, anchor="end"),
                text("Kinh nghiệm", x + 282, 20, 13, GOLD_DARK, anchor="end"),
            ]
            for x in (14, 316)
        ],
        rows,
        line("M310 10V364", GOLD_DARK, 1),
        body("Sau cấp 9 mỗi cấp cần thêm 200 điểm, từ cấp 70 thêm 400 điểm.", 310, 388, 14, LACQUER, "middle"),
    )


def pictures():
    for name, words in TABS.items():
        yield from in_states(name, partial(tab, words), ("up", "over", "down"))
    yield "tinh_tien", money()
    yield "kinh_nghiem", experience()
    yield "an_ga", kitty()
    yield "level", level_table()
