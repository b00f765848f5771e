"""Line icons on a 24 x 24 grid."""

from svg import line, place


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"


_PERSON = _ring(9, 8, 3.6) + "M2.5 20.5c0-8 13-8 13 0"
_EYE = "M2 12c5-9 15-9 20 0c-5 9-15 9-20 0z" + _ring(12, 12, 2.8)

ICONS = {
    "close": "M6 6l12 12M18 6L6 18",
    "tick": "M5 12.5l5 5L19.5 7",
    "plus": "M12 5v14M5 12h14",
    "minus": "M5 12h14",
    "down": "M6 9l6 6 6-6",
    "up": "M6 15l6-6 6 6",
    "back": "M20 12H4.5M11 5l-7 7 7 7",
    "menu": "M4.5 6h15M4.5 12h15M4.5 18h15",
    "eye": _EYE,
    "eye_shut": _EYE + "M4 20L20 4",
    "camera": "M3 8h4l2-3h6l2 3h4v11H3z" + _ring(12, 13, 3.3),
    "bell": "M4.5 17c2-2 2-4 2-7a5.5 5.5 0 0 1 11 0c0 3 0 5 2 7zM10 20.5h4M12 2.5v2",
    "invite": _PERSON + "M19 7v6M16 10h6",
    "kick": _PERSON + "M16.5 7.5l5 5M21.5 7.5l-5 5",
    "friends": _PERSON + "M16 4.7c4 .8 4 6 0 6.8M18 15c2.5 1 3.5 3 3.5 5.5",
    "gear": _ring(12, 12, 6.8)
    + _ring(12, 12, 2.2)
    + "M12 2.5V5M12 19v2.5M2.5 12H5M19 12h2.5M5.3 5.3L7 7M17 17l1.7 1.7M18.7 5.3L17 7M7 17l-1.7 1.7",
    "sliders": "M3 6h18M3 12h18M3 18h18M8 3.5v5M16 9.5v5M10 15.5v5",
    "headset": "M4 14v-2a8 8 0 0 1 16 0v5c0 3-3 4-7 4M4 13h3v5H4zM17 13h3v5h-3z",
    "logout": "M10 4H4v16h6M10 12h11M16.5 7.5L21 12l-4.5 4.5",
    "search": _ring(10, 10, 6.5) + "M15 15l6 6",
    "phone": "M4 4h4.5L10 8.5 8 10.5c1 2.5 3 4.5 5.5 5.5l2-2 4.5 1.5V20C11 21 3 13 4 4z",
    "book": "M12 6C9 4 6 4 3 5v14c3-1 6-1 9 1 3-2 6-2 9-1V5c-3-1-6-1-9 1v14",
    "gift": "M3 8h18v4H3zM5 12v9h14v-9M12 8v13M12 8C3 8 8-1 12 8c4-9 9 0 0 0",
    "chat": "M4 5h16v11h-8l-5 4.5V16H4zM8 9h8M8 12h5",
    "lock": "M5.5 11h13v10h-13zM8 11V7.5a4 4 0 0 1 8 0V11M12 15v2",
    "sort": "M7 20V4M3 8l4-4 4 4M17 4v16M13 16l4 4 4-4",
    "lay_down": "M12 3.5v11M7 9.5l5 5 5-5M4.5 20h15",
}


def icon(name, x, y, size, colour, weight=2.4):
    """The named icon, centred on (x, y)."""
    return place(x - size / 2, y - size / 2, line(ICONS[name], colour, weight), scale=size / 24)
