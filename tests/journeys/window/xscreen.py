"""The client in a real window, as the window test and bench/report drive it: Xvfb's screen, the pointer and keys of xdotool, and
processes that end with their block."""

import contextlib
import mmap
import struct
import subprocess
import time
import zlib
from pathlib import Path


class Screen:
    """Xvfb's frame buffer, which it keeps in a file in the XWD format."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.memory = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack_from(">25I", self.memory)
        header_size, width, height, self.bytes_per_line, colours = header[0], header[4], header[5], header[12], header[19]
        self.size = width, height
        self.start = header_size + 12 * colours
        self.samples = [(x * width // 32 + 7, y * height // 18 + 7) for x in range(32) for y in range(18)]

    def pixel(self, point):
        offset = self.start + point[1] * self.bytes_per_line + point[0] * 4
        blue, green, red = self.memory[offset : offset + 3]
        return red, green, blue

    def is_gold(self, point):
        red, green, blue = self.pixel(point)
        return red > 210 and green > 150 and blue < green - 25

    def is_card(self, point):
        return min(self.pixel(point)) > 220

    def is_felt(self, point):
        red, green, blue = self.pixel(point)
        return red < 60 and 60 < green < 130 and blue < 90

    def shows_a_notice(self, close):
        """Whether the notices' close button, a white cross on red, stands at `close`."""
        x, y = close
        sides = self.pixel((x - 11, y)), self.pixel((x + 11, y))
        return min(self.pixel(close)) > 200 and all(r > 140 and g < 70 and b < 70 for r, g, b in sides)

    def save(self, path):
        """Writes what the screen shows as a PNG, so that a failure can be seen."""
        width, height = self.size
        rows = b"".join(
            b"\0" + bytes(value for x in range(width) for value in self.pixel((x, y))) for y in range(height)
        )

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(
            b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
        )

    def is_painted(self):
        """Whether anything but the black of a bare screen shows, at a grid of points."""
        return any(max(self.pixel(point)) > 8 for point in self.samples)


def wait_for(what, holds, seconds=20, step=0.05):
    """Returns the time at which `holds()` held; raises TimeoutError after `seconds`."""
    deadline = time.monotonic() + seconds
    while not holds():
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(step)
    return time.monotonic()


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(point):
    xdotool("mousemove", *point, "click", 1)


@contextlib.contextmanager
def running(*command, **options):
    process = subprocess.Popen(list(map(str, command)), **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


def sign_in(screen, name_field, password_field, sign_in_button):
    """Signs in as the sandbox's demo account, once the login form shows."""
    wait_for("the login form", lambda: screen.is_gold(sign_in_button))
    # There is no window manager to hand out the focus.
    xdotool("search", "--onlyvisible", "--name", "Zelk", "windowfocus", "--sync")
    for field, text in ((name_field, "nguoichoi"), (password_field, "zelk2468")):
        click(field)
        xdotool("type", text)
    click(sign_in_button)


def enter_lobby(screen, play_now, notice_close):
    """Waits for the lobby's gold button `play_now`, closing the notice that the sandbox shows at each sign-in."""
    with contextlib.suppress(TimeoutError):
        wait_for("the lobby", lambda: screen.is_gold(play_now), seconds=8)
    if not screen.is_gold(play_now):
        click(notice_close)
        wait_for("the lobby", lambda: screen.is_gold(play_now))
