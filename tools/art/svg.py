"""A small builder for the subset of SVG Tiny that Qt renders.

Keyword arguments become attributes (`stroke_width` is written `stroke-width`). Wherever content is
expected, lists and generators are flattened and None is skipped.
"""

import math
import re
from dataclasses import dataclass
from xml.sax.saxutils import escape

HEADING = "Quicksand"
CONDENSED = "Roboto Condensed"

_LONG_FRACTION = re.compile(r"\d+\.\d{3,}(e-\d+)?")


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if abs(value) >= 0.005 else "0"


@dataclass(frozen=True)
class Element:
    tag: str
    attributes: dict
    children: tuple = ()
    text: str = ""


@dataclass(frozen=True)
class Gradient:
    """A paint spanning the box of the shape it is used on."""

    tag: str
    geometry: tuple
    stops: tuple

    def definition(self, name):
        stops = tuple(
            Element("stop", {"offset": offset, "stop_color": colour, "stop_opacity": alpha[0] if alpha else None})
            for offset, colour, *alpha in self.stops
        )
        return Element(self.tag, {"id": name, **dict(self.geometry)}, stops)


def _spread(stops):
    """A stop is a colour (spaced evenly), (offset, colour) or (offset, colour, opacity)."""
    return tuple((i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops))


def linear(*stops, to=(0, 1)):
    """Runs from the top left corner of the box towards `to`: downwards unless told otherwise."""
    return Gradient("linearGradient", (("x1", 0), ("y1", 0), ("x2", to[0]), ("y2", to[1])), _spread(stops))


def across(*stops):
    return linear(*stops, to=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return Gradient("radialGradient", (("cx", centre[0]), ("cy", centre[1]), ("r", radius)), _spread(stops))


def _flatten(content):
    for item in content:
        if isinstance(item, Element):
            yield item
        elif item is not None:
            yield from _flatten(item)


def rect(x, y, width, height, fill="none", radius=0, **style):
    box = {"x": x, "y": y, "width": width, "height": height, "rx": radius or None}
    return Element("rect", {**box, "fill": fill, **style})


def circle(x, y, radius, fill="none", **style):
    return Element("circle", {"cx": x, "cy": y, "r": radius, "fill": fill, **style})


def ellipse(x, y, rx, ry, fill="none", **style):
    return Element("ellipse", {"cx": x, "cy": y, "rx": rx, "ry": ry, "fill": fill, **style})


def path(data, fill="none", **style):
    return Element("path", {"d": _rounded(data), "fill": fill, **style})


def _rounded(data):
    return _LONG_FRACTION.sub(lambda match: number(float(match.group())), data)


def line(data, colour, width=1, **style):
    """An open path with round ends."""
    return path(data, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **style)


def polygon(points, fill="none", **style):
    return path("M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z", fill, **style)


def smooth(points, closed=False):
    """Path data for a curve through the points."""
    count = len(points)

    def at(i):
        return complex(*points[i % count if closed else min(max(i, 0), count - 1)])

    data = "M{} {}".format(*points[0])
    for i in range(count if closed else count - 1):
        controls = (at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1))
        data += "C" + " ".join(f"{point.real:.0f} {point.imag:.0f}" for point in controls)
    return data + ("Z" if closed else "")


def text(words, x, y, size, fill, font=HEADING, anchor="middle", **style):
    """Bold text with its baseline at y."""
    face = {"font_family": font, "font_size": size, "font_weight": "bold", "text_anchor": anchor}
    return Element("text", {"x": x, "y": y, **face, "fill": fill, **style}, text=words)


def group(*content, **style):
    """Qt applies a group's opacity to each child in turn, so overlapping children show through."""
    return Element("g", style, tuple(_flatten(content)))


def place(x, y, *content, scale=1, rotate=0, flip=False, **style):
    """Moves the content's origin to (x, y); `scale` is a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [f"translate({number(x)} {number(y)})"]
    if rotate:
        steps.append(f"rotate({number(rotate)})")
    if flip or (sx, sy) != (1, 1):
        steps.append(f"scale({-sx if flip else sx:.4g} {sy:.4g})")
    return group(*content, transform=" ".join(steps), **style)


def mirrored(*content):
    """The content and its reflection in the line x = 0."""
    half = list(_flatten(content))
    return [half, place(0, 0, half, flip=True)]


def polar(radius, degrees):
    """A point at that distance from the origin, measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


class Picture:
    """One SVG file; its width and height are its natural size in design units."""

    def __init__(self, width, height, *content):
        self.width = width
        self.height = height
        self.content = tuple(_flatten(content))

    def markup(self):
        names = {}
        body = [_write(element, names) for element in self.content]
        definitions = [_write(gradient.definition(name), {}) for gradient, name in names.items()]
        width, height = number(self.width), number(self.height)
        head = (
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        )
        defs = ["<defs>", *definitions, "</defs>"] if definitions else []
        return "\n".join([head, *defs, *body, "</svg>\n"])


def _write(element, gradient_names):
    def value_of(value):
        if isinstance(value, Gradient):
            return f"url(#{gradient_names.setdefault(value, f'g{len(gradient_names)}')})"
        return value if isinstance(value, str) else number(value)

    attributes = "".join(
        f' {key.replace("_", "-")}="{value_of(value)}"'
        for key, value in element.attributes.items()
        if value is not None
    )
    inner = escape(element.text) + "".join(_write(child, gradient_names) for child in element.children)
    return f"<{element.tag}{attributes}>{inner}</{element.tag}>" if inner else f"<{element.tag}{attributes}/>"
