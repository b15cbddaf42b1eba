#!/usr/bin/python3
"""The scroll bars as a person sees them on a desktop.

Starts the real program in a virtual X server with a window manager
(openbox), once in each look: the default, the Adwaita-Dark style and
qt6ct's "darker" colour scheme. From screenshots of the window it measures
two contrasts of the velocity bar, as WCAG 2.2 measures them:

- the focus frame: the same pixels with the focus on the bar and with the
  focus moved on by Tab (2.4.13); and the frame against the pixels beside
  it, outside the bar and inside it;
- the thumb against the track: its face, or its outline if that is
  stronger (1.4.11).

Each must reach 3:1. It also checks that the window manager offers no
maximize for the window of fixed size.

Usage: bars_seen_in_x_server.py PROGRAM
Exit status 77 when a tool or a look is missing here, unless CI=true.
"""

import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

NEEDED = ["xvfb-run", "openbox", "xdotool", "import", "xprop"]
SKIP = 77

# The velocity bar, the first to take the focus: the part of it that shows,
# in pixels of the window (left, top, width, height). Its last row lies
# under the Beaufort caption.
BAR = (144, 24, 313, 24)
FRAME = 2  # pixels
LEAST = 3.0


def give_up(message):
    """Skips where a tool is missing, except under CI, where it fails."""
    if os.environ.get("CI") == "true":
        print("FAILED: " + message)
        sys.exit(1)
    print("SKIPPED: " + message)
    sys.exit(SKIP)


def run(*args, env=None, check=True):
    return subprocess.run(args, env=env, check=check, capture_output=True, text=True).stdout


# --- Colour arithmetic, as WCAG 2.2 defines it --------------------------------


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def median_colour(colours):
    return tuple(statistics.median(c[i] for c in colours) for i in range(3))


# --- Screenshots -------------------------------------------------------------


class Shot:
    """A screenshot of a window, read from the PPM that ImageMagick writes."""

    def __init__(self, window, path):
        run("import", "-window", window, "-depth", "8", "ppm:" + path)
        with open(path, "rb") as f:
            data = f.read()
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        pos += 1
        assert fields[0] == b"P6" and fields[3] == b"255", fields
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos:]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])


def ring(left, top, width, height, depth):
    """The pixels of a rectangle's border band, `depth` pixels deep, each with
    the pixels just outside and just inside it along the band's normal."""
    right, bottom = left + width - 1, top + height - 1
    for d in range(depth):
        for x in range(left, right + 1):
            yield (x, top + d), (x, top - 1), (x, top + depth)
            yield (x, bottom - d), (x, bottom + 1), (x, bottom - depth)
        for y in range(top + depth, bottom - depth + 1):
            yield (left + d, y), (left - 1, y), (left + depth, y)
            yield (right - d, y), (right + 1, y), (right - depth, y)


def focus_frame(focused, unfocused):
    """The focus frame's least contrasts: between the same pixels with and
    without the focus, and against the pixels outside and inside it."""
    change = outside = inside = float("inf")
    band = list(ring(*BAR, FRAME))
    frame = {pixel for pixel, _, _ in band}
    for pixel, out, inn in band:
        shown = focused.at(*pixel)
        change = min(change, contrast(shown, unfocused.at(*pixel)))
        outside = min(outside, contrast(shown, focused.at(*out)))
        if inn not in frame:  # at the corners the normal runs along the frame
            inside = min(inside, contrast(shown, focused.at(*inn)))
    return change, outside, inside


def thumb_against_track(thumb_here, thumb_away):
    """The thumb's contrast against the track, by its face or its outline,
    whichever is stronger. thumb_here shows the thumb in the middle part of
    the bar, thumb_away the track there."""
    left, top, width, height = BAR
    # The middle of the bar, away from its arrows and its ends.
    xs = range(left + width // 5, left + 3 * width // 5)
    ys = range(top + FRAME + 1, top + height - FRAME - 1)
    moved = [(x, y) for x in xs for y in ys if thumb_here.at(x, y) != thumb_away.at(x, y)]
    if not moved:
        return None
    x0 = min(x for x, _ in moved)
    x1 = max(x for x, _ in moved)
    y0 = min(y for _, y in moved)
    y1 = max(y for _, y in moved)
    rows = range(y0 + 2, y1 - 1) if y1 - y0 > 4 else range(y0, y1 + 1)
    inner = [(x, y) for x in range(x0 + 3, x1 - 2) for y in rows]
    face = contrast(
        median_colour([thumb_here.at(*p) for p in inner]),
        median_colour([thumb_away.at(*p) for p in inner]),
    )

    def column(x):
        return median_colour([thumb_here.at(x, y) for y in rows])

    # The outline: the strongest of the thumb's two outer columns against
    # the track beside it, on the weaker of its two sides.
    left_edge = max(contrast(column(x0 + k), column(x0 - 1)) for k in range(2))
    right_edge = max(contrast(column(x1 - k), column(x1 + 1)) for k in range(2))
    outline = min(left_edge, right_edge)
    return face, outline, (x0, y0, x1 - x0 + 1, y1 - y0 + 1)


# --- The looks ---------------------------------------------------------------


def looks(work):
    """(name, environment, why it is missing or None) of each look."""
    base = {
        k: v
        for k, v in os.environ.items()
        if not k.startswith("QT_") and k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION")
    }
    base["QT_QPA_PLATFORM"] = "xcb"
    plain = os.path.join(work, "config-plain")
    os.makedirs(plain, exist_ok=True)
    yield "default", dict(base, XDG_CONFIG_HOME=plain), None

    adwaita = glob.glob("/usr/lib/*/qt6/plugins/styles/*adwaita*")
    yield (
        "Adwaita-Dark",
        dict(base, XDG_CONFIG_HOME=plain, QT_STYLE_OVERRIDE="Adwaita-Dark"),
        None if adwaita else "the Adwaita style (adwaita-qt6) is not installed",
    )

    scheme = "/usr/share/qt6ct/colors/darker.conf"
    qt6ct = os.path.join(work, "config-qt6ct")
    os.makedirs(os.path.join(qt6ct, "qt6ct"), exist_ok=True)
    with open(os.path.join(qt6ct, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write(
            "[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n" % scheme
        )
    yield (
        "qt6ct darker",
        dict(base, XDG_CONFIG_HOME=qt6ct, QT_QPA_PLATFORMTHEME="qt6ct"),
        None if os.path.exists(scheme) else "qt6ct's colour schemes (qt6ct) are not installed",
    )


# --- The run -----------------------------------------------------------------


def wait_for(condition, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def settle():
    time.sleep(0.6)


def key(*names):
    run("xdotool", "key", "--clearmodifiers", *names)
    settle()


def measure(program, name, env, work):
    """Opens the window in one look; its failures, as text."""
    folder = os.path.join(work, name.replace(" ", "-"))
    os.makedirs(folder)
    log = open(os.path.join(folder, "program.log"), "w")
    process = subprocess.Popen([program], cwd=folder, env=env, stdout=log, stderr=log)
    failures = []
    try:
        window = wait_for(
            lambda: run(
                "xdotool", "search", "--onlyvisible", "--name", "^Korbelin$", check=False
            ).split(),
            "the window",
            60,  # a debug build among many tests at once starts slowly
        )[0]
        run("xdotool", "windowactivate", "--sync", window, check=False)
        wait_for(
            lambda: run("xdotool", "getactivewindow", check=False).strip() == window,
            "the window to be active",
        )
        settle()

        actions = run("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
        if "MAXIMIZE" in actions:
            failures.append("%s: the window manager offers maximize: %s" % (name, actions.strip()))

        shot = lambda what: Shot(window, os.path.join(folder, what + ".ppm"))
        # The velocity bar has the focus when the window opens; Tab moves it
        # on to the scale bar, Shift+Tab back.
        focused = shot("focused")
        key("Tab")
        unfocused = shot("unfocused")
        key("shift+Tab", "End", "Tab")
        at_end = shot("thumb-at-end")

        change, outside, inside = focus_frame(focused, unfocused)
        print(
            "%-13s focus frame %.2f:1 focused against unfocused, "
            "%.2f:1 against the window beside it, %.2f:1 against the bar inside it"
            % (name, change, outside, inside)
        )
        for what, value in (
            ("with and without the focus", change),
            ("against the window beside it", outside),
            ("against the bar inside it", inside),
        ):
            if value < LEAST:
                failures.append("%s: focus frame %s %.2f:1, under 3:1" % (name, what, value))
        thumb = thumb_against_track(unfocused, at_end)
        if thumb is None:
            failures.append("%s: the thumb did not move" % name)
        else:
            face, outline, where = thumb
            print(
                "%-13s thumb %.2f:1 by its face, %.2f:1 by its outline against the track "
                "(thumb at %s)" % (name, face, outline, where)
            )
            if max(face, outline) < LEAST:
                failures.append(
                    "%s: thumb against track %.2f:1 (face) and %.2f:1 (outline), under 3:1"
                    % (name, face, outline)
                )
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        log.close()
    return failures


def main():
    program = os.path.realpath(sys.argv[1])
    missing = [t for t in NEEDED if shutil.which(t) is None]
    if missing:
        give_up("not installed: " + ", ".join(missing))

    if os.environ.get("KORBELIN_IN_X") != "1":
        env = dict(os.environ, KORBELIN_IN_X="1")
        os.execvpe(
            "xvfb-run",
            ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", sys.executable, __file__, program],
            env,
        )

    work = tempfile.mkdtemp()
    wm = subprocess.Popen(
        ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
    )
    failures = []
    skipped = []
    try:
        wait_for(
            lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
            "the window manager",
        )
        for name, env, absent in looks(work):
            if absent:
                skipped.append("%s: %s" % (name, absent))
                continue
            failures += measure(program, name, env, work)
    finally:
        wm.terminate()
        wm.wait()
        if os.environ.get("KORBELIN_KEEP_SHOTS") is None:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("screenshots kept in " + work)
    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        return 1
    if skipped:
        give_up("; ".join(skipped))
    return 0


if __name__ == "__main__":
    sys.exit(main())
