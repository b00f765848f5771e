"""Measures the release build as a player meets it, at 1920 x 1080, and prints what bench/report reports.

Usage: measure.py BUILD, where BUILD is build/release with the client, the sandbox and the benchmarks built.
The client runs under Xvfb against the sandbox; what it painted is read from Xvfb's frame buffer, and the frames that
it handed to the window system are noted by a small library preloaded into it.
"""

import contextlib
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests/journeys/window"))
from xscreen import Screen, click, enter_lobby, running, sign_in, wait_for, xdotool  # noqa: E402

WIDTH, HEIGHT = 1920, 1080
STARTS = 6  # Of each program, after one that warms the caches up.
IDLE_SECONDS = 20
TABLE_SECONDS = 15
LIVELY_PERIOD = 15  # The sandbox's, unless it is started --still.

# Where the login form and the lobby have their gold buttons at this size.
NAME_FIELD = (690, 418)
PASSWORD_FIELD = (690, 534)
SIGN_IN_BUTTON = (690, 731)
PLAY_NOW_BUTTON = (960, 1022)
# The sandbox greets each sign-in with a notice, whose close button this is.
NOTICE_CLOSE = (1472, 233)


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_megabytes(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0


def first_paint(command, screen, environment):
    """Seconds from the start of the process to the first pixels it painted, and the process, still running."""
    wait_for("a black screen", lambda: not screen.is_painted())
    started = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL)
    painted = wait_for("the first paint", screen.is_painted, seconds=30, step=0.001)
    return painted - started, process


def stop(process):
    process.terminate()
    process.wait()


def measure_starts(build, settings, screen, home):
    bare = [str(build / "bench/zelk-bare-window"), str(WIDTH), str(HEIGHT)]
    client = [str(build / "zelk"), "--config", str(settings), "--size", f"{WIDTH}x{HEIGHT}"]
    times = {"bare": [], "client": [], "login": []}
    for run in range(STARTS + 1):
        seconds, process = first_paint(bare, screen, os.environ)
        stop(process)
        # Each start of the client is its first on this machine: nothing is remembered of the one before.
        data = Path(tempfile.mkdtemp(dir=home))
        seconds_client, process = first_paint(client, screen, {**os.environ, "XDG_DATA_HOME": str(data)})
        started = time.monotonic() - seconds_client
        login = wait_for("the login form", lambda: screen.is_gold(SIGN_IN_BUTTON), step=0.005) - started
        stop(process)
        if run > 0:
            times["bare"].append(seconds)
            times["client"].append(seconds_client)
            times["login"].append(login)
    return {name: statistics.median(values) for name, values in times.items()} | {"runs": STARTS}


def measure_lobby(build, settings, screen, home, at_table):
    """Signs in, and measures the lobby left alone for IDLE_SECONDS; then, if `at_table`, sits down at a table."""
    frames = home / "frames.log"
    frames.write_text("")
    environment = {
        **os.environ,
        "XDG_DATA_HOME": str(Path(tempfile.mkdtemp(dir=home))),
        "LD_PRELOAD": str(build / "bench/libzelk-frame-counter.so"),
        "ZELK_FRAME_LOG": str(frames),
    }
    client = [build / "zelk", "--config", settings, "--size", f"{WIDTH}x{HEIGHT}"]
    wait_for("a black screen", lambda: not screen.is_painted())
    with running(*client, env=environment) as process:
        sign_in(screen, NAME_FIELD, PASSWORD_FIELD, SIGN_IN_BUTTON)
        enter_lobby(screen, PLAY_NOW_BUTTON, NOTICE_CLOSE)
        xdotool("mousemove", WIDTH - 1, HEIGHT // 2)  # Off every button, so that nothing is hovered.
        time.sleep(3)  # The lobby's entrance ends.

        count = lambda: len(frames.read_text().splitlines())
        frames_before, cpu_before, wall_before = count(), cpu_seconds(process.pid), time.monotonic()
        time.sleep(IDLE_SECONDS)
        wall = time.monotonic() - wall_before
        measured = {
            "seconds": wall,
            "frames": count() - frames_before,
            "cpu_percent": 100 * (cpu_seconds(process.pid) - cpu_before) / wall,
            "lobby_MB": resident_megabytes(process.pid),
        }
        if at_table:
            click(PLAY_NOW_BUTTON)
            wait_for("a table", lambda: not screen.is_gold(PLAY_NOW_BUTTON))
            time.sleep(TABLE_SECONDS)
            measured["table_MB"] = resident_megabytes(process.pid)
        if process.poll() is not None:
            sys.exit("the client has ended by itself")
    return measured


def run_benchmarks(build):
    output = subprocess.run(
        [build / "bench/zelk-bench", "--benchmark_filter=^(Frame|Game)/", "--benchmark_format=json"],
        check=True, stdout=subprocess.PIPE, text=True).stdout
    return {bench["name"].split("/iterations")[0]: bench for bench in json.loads(output)["benchmarks"]}


def report(starts, still, lively, benchmarks):
    load = os.getloadavg()
    cores = os.cpu_count()
    floor, full, one = (benchmarks[f"Frame/{name}"]["real_time"] for name in ("Floor", "Full", "OneCard"))
    game, deal, memory = benchmarks["Game/Frames"], benchmarks["Game/Deal"], benchmarks["Game/Memory"]
    rows = [
        ("Start: bare Qt window, first paint", f"{starts['bare'] * 1000:.0f} ms", ""),
        ("Start: client, first paint", f"{starts['client'] * 1000:.0f} ms",
         f"{starts['client'] / starts['bare']:.2f} x bare (at most 2 x)"),
        ("Start: client, login form ready", f"{starts['login'] * 1000:.0f} ms",
         f"{starts['login'] / starts['bare']:.2f} x bare"),
        ("Memory: lobby, real window", f"{still['lobby_MB']:.1f} MB", ""),
        (f"Memory: at a table, {TABLE_SECONDS} s in", f"{still['table_MB']:.1f} MB", "at most 130 MB"),
        ("Memory: games 11-20 -> 191-200, in-process",
         f"{memory['rss_game20_MB']:.1f} -> {memory['rss_game200_MB']:.1f} MB",
         f"{memory['rss_growth_pct']:+.2f} % (within 2 %)"),
        ("Heap in use: games 11-20 -> 191-200",
         f"{memory['heap_game20_MB']:.1f} -> {memory['heap_game200_MB']:.1f} MB",
         f"{memory['heap_growth_pct']:+.2f} %"),
        ("Moves out of the pointer's reach, 200 games", f"{memory['unreachable_moves']:.0f}", "none"),
        (f"Idle still lobby, {still['seconds']:.0f} s: frames", f"{still['frames']}", "none"),
        ("Idle still lobby: CPU", f"{still['cpu_percent']:.2f} % of a core", "under 0.5 %"),
        (f"Idle lively lobby, {lively['seconds']:.0f} s: frames", f"{lively['frames']}",
         f"its counts change every {LIVELY_PERIOD} s"),
        ("Idle lively lobby: CPU", f"{lively['cpu_percent']:.2f} % of a core", ""),
        ("Frame/Floor (bare QPainter, 52 cards)", f"{floor:.2f} ms", ""),
        ("Frame/Full (the stage, same scene)", f"{full:.2f} ms", f"{full / floor:.2f} x Floor"),
        ("Frame/OneCard (one card moving)", f"{one:.3f} ms", f"{one / full:.3f} x Full"),
        ("Game/Frames: frames of a whole game", f"{game['frames']:.0f}", ""),
        ("Game/Frames: median, p99", f"{game['median_ms']:.2f} ms, {game['p99_ms']:.2f} ms",
         f"median {game['median_ms'] / full:.3f} x Full, p99 {game['p99_ms'] / full:.2f} x Full"),
        ("Game/Deal: median, p90 of five deals", f"{deal['median_ms']:.2f} ms, {deal['p90_ms']:.2f} ms",
         f"p90 {deal['p90_ms'] / floor:.2f} x Floor"),
    ]
    print(f"Zelk at {WIDTH} x {HEIGHT}, release build; starts are the median of {starts['runs']}.")
    print(f"Load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} on {cores} cores.\n")
    width = max(len(row[0]) for row in rows)
    for what, value, against in rows:
        print(f"{what:<{width}}  {value:>18}  {against}")


def main(build):
    try:
        measure_all(build)
    except TimeoutError as problem:
        sys.exit(str(problem))


def measure_all(build):
    build = Path(build).resolve()
    with contextlib.ExitStack() as stack:
        home = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        # Nothing touches the files, the keychain or the display of whoever runs the report.
        os.environ.update({name: str(home) for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME")})
        runtime = home / "runtime"
        runtime.mkdir(mode=0o700)
        os.environ.update(XDG_RUNTIME_DIR=str(runtime), DBUS_SESSION_BUS_ADDRESS="disabled:", QT_QPA_PLATFORM="xcb",
                          LC_ALL="C.UTF-8")

        # Left to itself, the server starts afresh whenever its last program has gone, and compiles its keymap anew
        # with xkbcomp, some 20 ms, which the next program to start would wait for if it came that soon. A desktop's
        # server never does between two programs.
        xvfb = ("Xvfb", "-displayfd", 1, "-screen", 0, f"{WIDTH}x{HEIGHT}x24", "-br", "-fbdir", home, "-nolisten", "tcp",
                "-noreset")
        display = stack.enter_context(running(*xvfb, stdout=subprocess.PIPE, text=True))
        os.environ["DISPLAY"] = ":" + display.stdout.readline().strip()
        screen = Screen(home / "Xvfb_screen0")

        # Each measure has a sandbox of its own, started afresh: a minute after it starts, the sandbox opens a
        # tournament, and the lobby is no longer left alone. The still lobby's sandbox keeps its counts and tables.
        @contextlib.contextmanager
        def sandbox(name, *options):
            settings = home / f"{name}.json"
            with running(build / "zelk-sandbox", "--settings", settings, "--seed", 1, *options,
                         stdout=subprocess.DEVNULL):
                wait_for("the sandbox", settings.exists)
                yield settings

        with sandbox("starts") as settings:
            starts = measure_starts(build, settings, screen, home)
        with sandbox("still", "--still") as settings:
            still = measure_lobby(build, settings, screen, home, at_table=True)
        with sandbox("lively") as settings:
            lively = measure_lobby(build, settings, screen, home, at_table=False)
    benchmarks = run_benchmarks(build)
    report(starts, still, lively, benchmarks)


if __name__ == "__main__":
    main(*sys.argv[1:])
