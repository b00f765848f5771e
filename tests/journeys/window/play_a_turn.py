"""Starts the sandbox and the game under Xvfb, signs in, and plays a turn with xdotool.

Usage: play_a_turn.py ZELK ZELK_SANDBOX [FAILURE_PNG]. It sees what a player sees: the pixels of the screen, which is 960 x 620.
"""

import contextlib
import mmap
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

NAME_FIELD = (343, 240)
PASSWORD_FIELD = (343, 307)
SIGN_IN_BUTTON = (256, 420)
PLAY_NOW_BUTTON = (395, 590)
# Both the deal button and the draw button cover this point.
DEAL_OR_DRAW_BUTTON = (438, 310)
DISCARD_BUTTON = (825, 520)
MIDDLE_OF_HAND = (470, 500)
MY_PILE = (655, 385)
# The close button of the site's notices, which come up over the map after the sign-in. At a table the felt is there.
NOTICE_CLOSE = FELT = (773, 133)


class Screen:
    """Xvfb's frame buffer, which it keeps in a file in the XWD format."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.memory = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack_from(">25I", self.memory)
        header_size, self.bytes_per_line, colours = header[0], header[12], header[19]
        self.start = header_size + 12 * colours

    def pixel(self, point):
        offset = self.start + point[1] * self.bytes_per_line + point[0] * 4
        blue, green, red = self.memory[offset : offset + 3]
        return red, green, blue

    def is_gold(self, point):
        red, green, blue = self.pixel(point)
        return red > 210 and green > 150 and blue < green - 25

    def shows_a_notice(self):
        """Whether the notices' close button, a white cross on red, is up."""
        x, y = NOTICE_CLOSE
        sides = self.pixel((x - 11, y)), self.pixel((x + 11, y))
        return min(self.pixel(NOTICE_CLOSE)) > 200 and all(r > 140 and g < 70 and b < 70 for r, g, b in sides)

    def is_felt(self, point):
        red, green, blue = self.pixel(point)
        return red < 60 and 60 < green < 130 and blue < 90

    def is_card(self, point):
        return min(self.pixel(point)) > 220

    def save(self, path, size=(960, 620)):
        """Writes what the screen shows as a PNG, so that a failure can be seen."""
        width, height = size
        rows = b"".join(b"\0" + bytes(value for x in range(width) for value in self.pixel((x, y)))
                        for y in range(height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                               + chunk(b"IEND", b""))


def wait_for(what, holds, seconds=20):
    deadline = time.monotonic() + seconds
    while not holds():
        if time.monotonic() > deadline:
            sys.exit(f"waited in vain for {what}")
        time.sleep(0.05)


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(point):
    xdotool("mousemove", *point, "click", 1)


def sign_in(screen):
    wait_for("the login form", lambda: screen.is_gold(SIGN_IN_BUTTON))
    # There is no window manager to hand out the focus.
    xdotool("search", "--onlyvisible", "--name", "Zelk", "windowfocus", "--sync")
    for field, text in ((NAME_FIELD, "nguoichoi"), (PASSWORD_FIELD, "zelk2468")):
        click(field)
        xdotool("type", text)
    click(SIGN_IN_BUTTON)


def close_the_notices(screen):
    if screen.shows_a_notice():
        click(NOTICE_CLOSE)
        return True
    return False


def sit_down(screen):
    wait_for("the zone map", lambda: not close_the_notices(screen) and screen.is_gold(PLAY_NOW_BUTTON))

    def has_left_the_map():
        if close_the_notices(screen):
            return False
        if screen.is_felt(FELT):
            return True
        if screen.is_gold(PLAY_NOW_BUTTON):
            click(PLAY_NOW_BUTTON)
        return False

    wait_for("a table", has_left_the_map)


def play_a_turn(screen):
    def must_discard():
        if screen.is_gold(DEAL_OR_DRAW_BUTTON):
            click(DEAL_OR_DRAW_BUTTON)
            time.sleep(1)  # The drawn card joins the hand.
        return screen.is_gold(DISCARD_BUTTON) and not screen.is_gold(DEAL_OR_DRAW_BUTTON)

    wait_for("my turn", must_discard, seconds=120)
    if screen.is_card(MY_PILE):
        sys.exit("my pile is not empty before my first discard")
    click(MIDDLE_OF_HAND)
    click(DISCARD_BUTTON)
    # Only the server's echo moves a card, and it comes long before the turn's clock would have played for me.
    wait_for("my discard", lambda: screen.is_card(MY_PILE), seconds=5)


@contextlib.contextmanager
def running(*command, **options):
    process = subprocess.Popen(list(map(str, command)), **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


def main(zelk, sandbox, failure_picture=None):
    with contextlib.ExitStack() as stack:
        home = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        # Nothing touches the files, the keychain or the display of whoever runs the test.
        os.environ.update({name: str(home) for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR")})
        os.environ.update(DBUS_SESSION_BUS_ADDRESS="disabled:", QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")

        xvfb = ("Xvfb", "-displayfd", 1, "-screen", 0, "960x620x24", "-fbdir", home, "-nolisten", "tcp")
        display = stack.enter_context(running(*xvfb, stdout=subprocess.PIPE, text=True))
        os.environ["DISPLAY"] = ":" + display.stdout.readline().strip()

        settings = home / "settings.json"
        stack.enter_context(running(sandbox, "--settings", settings, "--seed", 1))
        wait_for("the sandbox", settings.exists)
        game = stack.enter_context(running(zelk, "--config", settings, "--size", "960x620"))

        screen = Screen(home / "Xvfb_screen0")
        try:
            sign_in(screen)
            sit_down(screen)
            play_a_turn(screen)
            if game.poll() is not None:
                sys.exit("the game has ended by itself")
        except SystemExit:
            if failure_picture:
                screen.save(failure_picture)
                print(f"the screen at that moment is in {failure_picture}")
            raise


if __name__ == "__main__":
    main(*sys.argv[1:])
