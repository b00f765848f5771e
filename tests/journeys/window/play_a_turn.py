"""Starts the sandbox and the game under Xvfb, signs in, and plays a turn with xdotool.

Usage: play_a_turn.py ZELK ZELK_SANDBOX. It sees what a player sees: the pixels of the screen, which is 960 x 620.
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xscreen import Screen, click, enter_lobby, running, sign_in, wait_for, xdotool

NAME_FIELD = (343, 240)
PASSWORD_FIELD = (343, 307)
SIGN_IN_BUTTON = (256, 420)
PLAY_NOW_BUTTON = (395, 590)
# Both the deal button and the draw button cover this point.
DEAL_OR_DRAW_BUTTON = (438, 310)
DISCARD_BUTTON = (825, 520)
MIDDLE_OF_HAND = (470, 500)
MY_PILE = (655, 385)
# The sandbox greets each sign-in with a notice, whose close button this is.
NOTICE_CLOSE = (774, 134)


def sit_down(screen):
    enter_lobby(screen, PLAY_NOW_BUTTON, NOTICE_CLOSE)

    def has_left_the_map():
        click(PLAY_NOW_BUTTON)
        return not screen.is_gold(PLAY_NOW_BUTTON)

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


def main(zelk, sandbox):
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
        sign_in(screen, NAME_FIELD, PASSWORD_FIELD, SIGN_IN_BUTTON)
        sit_down(screen)
        play_a_turn(screen)
        if game.poll() is not None:
            sys.exit("the game has ended by itself")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except TimeoutError as problem:
        sys.exit(str(problem))
