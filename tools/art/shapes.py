"""Panels, buttons and lettering that every family shares."""

from icons import icon
from palette import BLACK, CREAM, GOLD, GOLD_LEAF, LACQUER_COAT, PAPER_EDGE, PAPER_SHEET, WHITE, WOOD_DEEP, darker
from svg import Picture, ellipse, line, linear, place, polar, radial, rect, text

BUTTON_STATES = ("up", "over", "down", "disabled")


def gold_edge(x, y, width, height, radius, weight=2):
    """A gold line just inside the given box."""
    inset = weight / 2
    return rect(
        x + inset,
        y + inset,
        width - weight,
        height - weight,
        radius=max(radius - inset, 0),
        stroke=GOLD_LEAF,
        stroke_width=weight,
    )


def lacquer_panel(x, y, width, height, radius=12, coat=LACQUER_COAT, edge=2):
    return [rect(x, y, width, height, coat, radius), gold_edge(x, y, width, height, radius, edge)]


def paper(x, y, width, height, radius=8, fill=PAPER_SHEET, edge=PAPER_EDGE):
    return rect(x + 0.75, y + 0.75, width - 1.5, height - 1.5, fill, radius, stroke=edge, stroke_width=1.5)


def smoked_glass(x, y, width, height, radius=10, opacity=0.7):
    """A dark see-through panel for white text over scenery."""
    return rect(
        x + 0.5,
        y + 0.5,
        width - 1,
        height - 1,
        WOOD_DEEP,
        radius,
        fill_opacity=opacity,
        stroke=GOLD,
        stroke_opacity=0.6,
    )


def fret_corners(x, y, width, height, size=16, colour=GOLD, weight=1.5, opacity=None):
    """A key-fret hook in each corner of the box."""
    hook = line("M0 24V0H24M5 17V5H14V14H9.5V9.5M17 5h0", colour, weight * 16 / size, opacity=opacity)
    unit = size / 16
    return [
        place(x + right * width, y + low * height, hook, scale=(-unit if right else unit, -unit if low else unit))
        for right in (0, 1)
        for low in (0, 1)
    ]


def glow(x, y, rx, ry, colour, opacity=0.6):
    return ellipse(x, y, rx, ry, radial((0, colour, opacity), (0.5, colour, opacity * 0.4), (1, colour, 0)))


def caption(words, x, y, size, fill):
    """Plain text; y is the middle of its capitals."""
    return text(words, x, y + size * 0.35, size, fill)


def lettering(words, x, y, size, fill=CREAM, outline=WOOD_DEEP):
    """A caption that reads on any ground. The outline is a ring of copies: Qt does not scale a text's stroke."""
    reach = 0.9 + size / 28
    ring = [polar(reach, angle) for angle in range(0, 360, 45)] + [(0, reach * 1.7)]
    return [[caption(words, x + dx, y + dy, size, outline) for dx, dy in ring], caption(words, x, y, size, fill)]


def raised(width, height, finish, state="up", radius=None):
    """A button's body: a glossy face, 3 less high than the box, on a dark lip."""
    paint = finish.in_state(state)
    face = height - 3
    radius = min(face / 2, 14) if radius is None else radius
    top = 2 if state == "down" else 0
    gloss = rect(
        3,
        top + 3,
        width - 6,
        face - 6,
        linear((0, WHITE, 0.34), (0.5, WHITE, 0.04), (0.52, WHITE, 0), (1, WHITE, 0)),
        max(radius - 3, 1),
    )
    return [
        rect(0, 2, width, height - 2, darker(paint.bottom, 0.5), radius),
        rect(0, top, width, face, darker(paint.bottom, 0.4), radius),
        rect(
            1.75,
            top + 1.75,
            width - 3.5,
            face - 3.5,
            linear(paint.top, paint.bottom),
            max(radius - 1.75, 1),
            stroke=paint.rim,
            stroke_width=1.5,
        ),
        gloss if state in ("up", "over") else None,
    ]


def face_middle(height, state):
    """Where the middle of a raised face lies; it sinks while pressed."""
    return (height - 3) / 2 + (2 if state == "down" else 0)


def captioned_button(width, height, finish, state, words=None, size=18, symbol=None, radius=None):
    """A raised button with a caption, an icon, both or neither."""
    colour = finish.in_state(state).lettering
    middle = face_middle(height, state)
    symbol_size = height * 0.5
    shift = symbol_size * 0.6 if symbol and words else 0
    return Picture(
        width,
        height,
        raised(width, height, finish, state, radius),
        icon(symbol, height * 0.55 if words else width / 2, middle, symbol_size, colour) if symbol else None,
        caption(words, width / 2 + shift, middle, size, colour) if words else None,
    )


def round_button(size, finish, state, symbol, weight=2.6):
    return Picture(
        size,
        size,
        place(1.5, 0, raised(size - 3, size, finish, state, (size - 3) / 2)),
        icon(symbol, size / 2, face_middle(size, state), size * 0.52, finish.in_state(state).lettering, weight),
    )


def in_states(name, draw, states=BUTTON_STATES):
    """Yields `name_up`, `name_over` and so on, each drawn by `draw(state)`."""
    for state in states:
        yield f"{name}_{state}", draw(state)


def ground_shadow(x, y, rx, ry, opacity=0.45):
    return glow(x, y, rx, ry, BLACK, opacity)
