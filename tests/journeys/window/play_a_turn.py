"""Starts the sandbox and the game under Xvfb, signs in, and plays a turn with xdotool.

Usage: play_a_turn.py ZELK ZELK_SANDBOX [FAILURE_PNG]. It sees what a player sees: the pixels of the screen, which is
960 x 620. When it fails, it leaves the screen of that moment in FAILURE_PNG.
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xscreen import Screen, click, running, sign_in, wait_for, xdotool

NAME_FIELD = (343, 240)
PASSWORD_FIELD = (343, 307)
SIGN_IN_BUTTON = (256, 420)
PLAY_NOW_BUTTON = (395, 590)
DEAL_BUTTON = (438, 310)
# The draw button stands on the stock, above its count.
DRAW_BUTTON = (445, 227)
DISCARD_BUTTON = (825, 520)
MIDDLE_OF_HAND = (470, 500)
MY_PILE = (655, 385)
# The close button of the site's notices, which come up over the map after the sign-in. At a table the felt is there.
NOTICE_CLOSE = FELT = (773, 133)
# Where the pointer waits, so that no button under it shows its hover state, which is not gold.
AWAY = (480, 150)


def close_the_notices(screen):
    if screen.shows_a_notice(NOTICE_CLOSE):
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
        for button in (DEAL_BUTTON, DRAW_BUTTON):
            if screen.is_gold(button):
                click(button)
                xdotool("mousemove", *AWAY)
                time.sleep(1)  # The drawn card joins the hand.
                return False

        def only_discard_shows():
            return screen.is_gold(DISCARD_BUTTON) and not any(map(screen.is_gold, (DEAL_BUTTON, DRAW_BUTTON)))

        # The eat button takes the discard button's place, and may come up well before the draw button.
        deadline = time.monotonic() + 2
        while only_discard_shows():
            if time.monotonic() > deadline:
                return True
            time.sleep(0.1)
        return False

    wait_for("my turn", must_discard, seconds=120)
    if screen.is_card(MY_PILE):
        raise AssertionError("my pile is not empty before my first discard")
    click(MIDDLE_OF_HAND)
    click(DISCARD_BUTTON)
    # Only the server's echo moves a card, and it comes long before the turn's clock would have played for me.
    wait_for("my discard", lambda: screen.is_card(MY_PILE), seconds=5)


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
            sign_in(screen, NAME_FIELD, PASSWORD_FIELD, SIGN_IN_BUTTON)
            sit_down(screen)
            play_a_turn(screen)
            if game.poll() is not None:
                raise AssertionError("the game has ended by itself")
        except (TimeoutError, AssertionError) as failure:
            if failure_picture:
                screen.save(failure_picture)
                failure = f"{failure}; the screen at that moment is in {failure_picture}"
            sys.exit(str(failure))


if __name__ == "__main__":
    main(*sys.argv[1:])
