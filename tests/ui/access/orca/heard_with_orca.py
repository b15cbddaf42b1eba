#!/usr/bin/python3
"""What Orca speaks for the real Korbelin window, read from Orca's debug log.

Usage: heard_with_orca.py PROGRAM [--expect-fail CHECK[:ORCA_MAJOR],...] [--keep DIR]

Starts a desktop of its own: Xvfb, a private session bus, the accessibility
bus with its registry, openbox, the program, and Debian's Orca (through
own_orca.py, so that it runs beside any other Orca and ends with this test).
Orca gets a private HOME, XDG folders and preferences, no speech server
(SPEECHD_CMD=/bin/false: it still logs each utterance as "SPEECH OUTPUT:"),
and writes its debug log line by line. Keys go to the X server with xdotool,
the keypad as keysyms with NumLock off, as a user presses them.

Each check is a named row, printed in a table with what was heard. A check
named in --expect-fail (for every Orca, or for the Orca of that major
version only) is known to fail today: its failure is reported as XFAIL and
does not fail the run, and its passing (XPASS) does, so that the list is
emptied as the reading is fixed. Exit status: 0 when every check is as
expected, 1 otherwise; 77 when a tool is missing outside CI (under CI=true a
missing tool fails).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ORCA = "/usr/bin/orca"
PYTHON = "/usr/bin/python3"  # Debian's, where Orca's modules are
LIBEXEC = ("/usr/libexec", "/usr/lib/at-spi2-core")
WAIT = 10.0  # seconds: the longest any one step may take
QUIET = 0.8  # seconds without a new utterance: Orca has said what it will say
BURST_WAIT = 3.0  # seconds after a burst of moves within which its result is due


def missing(what):
    """Under CI a missing tool fails the test; elsewhere it skips it."""
    if os.environ.get("CI") == "true":
        print(f"FAILED: {what} is needed (orca openbox speech-dispatcher xdotool xvfb "
              "at-spi2-core dbus python3-pyatspi)")
        sys.exit(1)
    print(f"SKIPPED: {what} is not installed")
    sys.exit(77)


def libexec(name):
    for folder in LIBEXEC:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    missing(name)


def orca_major():
    version = subprocess.run(
        [PYTHON, "-c", "from orca.orca_platform import version; print(version)"],
        capture_output=True, text=True, check=False).stdout.strip()
    match = re.match(r"(\d+)", version)
    return int(match.group(1)) if match else 0


# A number as a token of speech: "20.5" is heard in "20.5 m/s" but not in
# "20.50" or "120.5".
def number_heard(number, utterances):
    pattern = re.compile(r"(?<![\d.])" + re.escape(number) + r"(?![\d]|\.\d)")
    return [u for u in utterances if pattern.search(u)]


class Desktop:
    """The processes of one screen reader session, each in a process group of
    its own, ended by their ids in the reverse order of their start."""

    def __init__(self, work):
        self.work = work
        self.started = []  # (name, Popen)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DBUS_", "AT_SPI", "XDG_", "WAYLAND", "QT_",
                                           "GTK_", "SESSION_MANAGER"))
                    and key not in ("DISPLAY", "XAUTHORITY", "HOME", "PYTHONPATH",
                                    "PYTHONHOME", "VIRTUAL_ENV")}
        home = os.path.join(work, "home")
        for key, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"),
                            ("XDG_DATA_HOME", "home/.local/share"),
                            ("XDG_CACHE_HOME", "home/.cache"),
                            ("XDG_STATE_HOME", "home/.local/state"),
                            ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(work, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[key] = path
        self.home = home

    def start(self, name, command, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(command, env=kwargs.pop("env", self.env), stdout=kwargs.pop(
            "stdout", log), stderr=log, stdin=subprocess.DEVNULL, cwd=self.work,
            start_new_session=True, **kwargs)
        log.close()
        self.started.append((name, process))
        return process

    def stop(self):
        for _name, process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(3)
                except subprocess.TimeoutExpired:
                    try:
                        os.killpg(process.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    process.wait()
            else:
                # Children left behind in its group (a bus the launcher started).
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except (ProcessLookupError, PermissionError):
                    pass

    def up(self, program):
        # Xvfb on a display number it finds free itself.
        read_end, write_end = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                            "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        end = time.monotonic() + WAIT
        while not number.endswith(b"\n") and time.monotonic() < end:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()

        bus = self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        self.start("at-spi-bus-launcher", [libexec("at-spi-bus-launcher"), "--launch-immediately"])
        self.wait_until(lambda: self.bus_has("org.a11y.Bus"), "the accessibility bus")
        self.start("at-spi2-registryd", [libexec("at-spi2-registryd")])
        # Openbox runs its start-up command once it manages windows; a window
        # mapped before then may never be shown.
        ready = os.path.join(self.work, "openbox-ready")
        self.start("openbox", ["openbox", "--sm-disable", "--startup", "touch " + ready])
        self.wait_until(lambda: os.path.exists(ready), "openbox")

        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1")
        self.start("korbelin", [program], env=env)
        window = self.wait_until(self.program_window, "the program's window")
        return window

    def bus_has(self, name):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=self.env, capture_output=True, text=True, check=False)
        return "boolean true" in result.stdout

    def program_window(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Korbelin$"],
                                env=self.env, capture_output=True, text=True, check=False)
        windows = result.stdout.split()
        return windows[0] if len(windows) == 1 else None

    @staticmethod
    def wait_until(test, what, seconds=WAIT):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            result = test()
            if result:
                return result
            time.sleep(0.05)
        raise RuntimeError(f"{what} did not come up in {seconds:.0f} s")

    def keys(self, *keys, delay_ms=None):
        """Presses KEYS, DELAY_MS apart (xdotool's own delay otherwise)."""
        command = ["xdotool", "key", "--clearmodifiers"]
        if delay_ms is not None:
            command += ["--delay", str(delay_ms)]
        subprocess.run(command + list(keys), env=self.env, check=True)


class OrcaLog:
    """Orca's debug log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self._partial = ""
        self._offset = 0

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                text = log.read()
                self._offset = log.tell()
        except FileNotFoundError:
            return
        text = self._partial + text
        *complete, self._partial = text.split("\n")
        self.lines.extend(complete)

    def speech(self, since=0):
        """The utterances from line SINCE on."""
        self.read()
        heard = []
        for line in self.lines[since:]:
            # Orca 43: 'TEXT'{voice} or 'TEXT'[{voice}]; Orca 48: 'TEXT' voice.
            match = re.search(r"SPEECH OUTPUT: '(.*?)'(?:\s*[\[{].*|\s+\S.*)?$", line)
            if match:
                heard.append(match.group(1))
        return heard

    def mark(self):
        self.read()
        return len(self.lines)

    def wait_for(self, since, test, seconds=WAIT, quiet=QUIET):
        """Waits until TEST(utterances since the mark) holds, then until Orca
        has been quiet for a while; returns the utterances."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if test(self.speech(since)):
                break
            time.sleep(0.05)
        return self.settle(since, quiet=quiet)

    def settle(self, since, seconds=WAIT, quiet=QUIET):
        end = time.monotonic() + seconds
        heard = self.speech(since)
        quiet_from = time.monotonic()
        while time.monotonic() < end and time.monotonic() - quiet_from < quiet:
            time.sleep(0.05)
            now = self.speech(since)
            if len(now) != len(heard):
                heard, quiet_from = now, time.monotonic()
        return heard

    def idle(self, since, seconds=3 * WAIT):
        """Waits until Orca has logged nothing for a while (it has handled
        every event); returns what it said from line SINCE on."""
        end = time.monotonic() + seconds
        count, quiet_from = self.mark(), time.monotonic()
        while time.monotonic() < end and time.monotonic() - quiet_from < 1.0:
            time.sleep(0.1)
            if self.mark() != count:
                count, quiet_from = self.mark(), time.monotonic()
        return self.speech(since)

    def contains(self, text):
        self.read()
        return [line for line in self.lines if text in line]


PREFERENCES = """{
    "general": {
        "firstStart": false,
        "enableSpeech": true,
        "enableKeyEcho": false,
        "enableEchoByCharacter": false,
        "enableEchoByWord": false,
        "enableTutorialMessages": false,
        "speechServerFactory": "speechdispatcherfactory",
        "keyboardLayout": 1,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "profile": ["Default", "default"],
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
"""


class Window:
    """The program's window as a reader finds it over AT-SPI: the texts that
    the boxes and captions hold at a moment."""

    def __init__(self, env):
        os.environ.update({key: env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        try:
            import pyatspi
        except ImportError:
            missing("python3-pyatspi")
        self.pyatspi = pyatspi
        self.window = Desktop.wait_until(self._find, "the window in the desktop's tree")

    def _find(self):
        for application in self.pyatspi.Registry.getDesktop(0):
            if application is None:
                continue
            for window in application:
                if window is not None and window.name == "Korbelin":
                    return window
        return None

    def _descendants(self, node):
        for child in node:
            if child is None:
                continue
            yield child
            yield from self._descendants(child)

    def names(self):
        """The names of everything in the window, longest first."""
        return sorted({node.name for node in self._descendants(self.window) if node.name},
                      key=len, reverse=True)

    def boxes(self):
        """Every box: (name, text)."""
        found = []
        for node in self._descendants(self.window):
            if node.getRole() == self.pyatspi.ROLE_TEXT:
                text = node.queryText()
                found.append((node.name, text.getText(0, text.characterCount)))
        return found

    def bars(self):
        """The names of the scroll bars."""
        return [node.name for node in self._descendants(self.window)
                if node.getRole() == self.pyatspi.ROLE_SCROLL_BAR]

    def settled(self, name, quiet=0.3):
        """A box's text once it has stopped changing."""
        text, since = self.box(name), time.monotonic()
        end = since + WAIT
        while time.monotonic() < end and time.monotonic() - since < quiet:
            time.sleep(0.05)
            if self.box(name) != text:
                text, since = self.box(name), time.monotonic()
        return text

    def box(self, name):
        return dict(self.boxes()).get(name)

    def beaufort(self):
        """The Beaufort caption as the screen shows it."""
        for node in self._descendants(self.window):
            if node.getRole() == self.pyatspi.ROLE_LABEL and node.name.startswith("Beaufort"):
                text = node.queryText()
                return text.getText(0, text.characterCount)
        return None


VELOCITY_BOX = "Velocity at the top of the boundary layer, m/s"
FORCE_BOX = "Force, N"


class Checks:
    def __init__(self, expected_failures):
        self.rows = []  # (name, passed, what, heard)
        self.expected_failures = expected_failures

    def add(self, name, passed, what, heard):
        self.rows.append((name, bool(passed), what, list(heard)))

    def report(self):
        failed = False
        print(f"\n{'check':<26} {'result':<6} what, and what Orca said")
        for name, passed, what, heard in self.rows:
            expected = name in self.expected_failures
            if passed:
                result = "XPASS" if expected else "PASS"
            else:
                result = "XFAIL" if expected else "FAIL"
            failed |= result in ("XPASS", "FAIL")
            print(f"{name:<26} {result:<6} {what}")
            for utterance in heard:
                print(f"{'':<33} '{utterance}'")
        unknown = self.expected_failures - {name for name, *_ in self.rows}
        for name in sorted(unknown):
            print(f"{name:<26} {'?':<6} named in --expect-fail but not run")
        passed = sum(1 for _, p, *_ in self.rows if p)
        print(f"\n{passed} of {len(self.rows)} checks pass")
        if any(p and n in self.expected_failures for n, p, *_ in self.rows):
            print("XPASS: a check expected to fail passes: take it out of --expect-fail")
        return 1 if failed or unknown else 0


def run(desktop, log, window, checks):
    def say(keys, test, quiet=QUIET):
        since = log.mark()
        desktop.keys(*keys)
        return log.wait_for(since, test, quiet=quiet)

    # Tab until the velocity bar has the focus (the program starts with
    # another control focused); what Orca says on that Tab.
    heard = []
    for _ in range(20):
        heard = say(["Tab"], lambda h: h)
        if any("Gradient velocity" in u for u in heard):
            break
    shown = window.box(VELOCITY_BOX)
    checks.add("tab_names_bar", any("Gradient velocity, 0 to 60 m/s" in u for u in heard),
               'Tab to the velocity bar: its name "Gradient velocity, 0 to 60 m/s"', heard)
    checks.add("tab_value_as_shown", shown and number_heard(shown, heard),
               f'Tab to the velocity bar: its value as the box shows it, "{shown}"', heard)

    # One move.
    force_before, shown_before = window.box(FORCE_BOX), window.box(VELOCITY_BOX)
    since = log.mark()
    desktop.keys("Right")
    shown = Desktop.wait_until(lambda: window.box(VELOCITY_BOX) != shown_before and
                               window.box(VELOCITY_BOX), "the move")
    force = Desktop.wait_until(lambda: window.box(FORCE_BOX) != force_before and
                               window.box(FORCE_BOX), "the new force")
    heard = log.wait_for(since, lambda h: number_heard(force, h))
    checks.add("move_value_as_shown", number_heard(shown, heard),
               f'Right: the new value as the box shows it, "{shown}"', heard)
    checks.add("move_result", number_heard(force, heard),
               f'Right: the force it drives, "{force}" N', heard)

    # Across a Beaufort bound: Page Right to near it, then Right one at a
    # time until the caption changes; the move across must speak it.
    caption = window.beaufort()
    say(["Next"], lambda h: h)
    say(["Next"], lambda h: h)
    say(["Next"], lambda h: h)
    crossing = []
    for _ in range(30):
        since, shown_before = log.mark(), window.box(VELOCITY_BOX)
        desktop.keys("Right")
        Desktop.wait_until(lambda: window.box(VELOCITY_BOX) != shown_before, "the move")
        log.settle(since)
        new_caption = window.beaufort()
        if new_caption != caption:
            crossing = log.wait_for(since, lambda h: any(new_caption in u for u in h))
            break
    checks.add("bound_caption", crossing and any(new_caption in u for u in crossing),
               f'Right across a Beaufort bound: the new caption, "{new_caption}"', crossing)

    # A burst: 40 presses 30 ms apart, as a key held at a quick repeat rate.
    flood_before = len(log.contains("due to flood"))
    since = log.mark()
    desktop.keys(*(["Right"] * 40), delay_ms=30)
    shown, force = window.settled(VELOCITY_BOX), window.box(FORCE_BOX)
    # The result is due once the moves settle: within BURST_WAIT of the last
    # press. Orca may still be working through the events of the burst; what
    # it says after that is late, and is waited out before the next check.
    heard = log.wait_for(since, lambda h: number_heard(force, h), seconds=BURST_WAIT)
    late = log.idle(log.mark())
    checks.add("burst_final_value", number_heard(shown, heard),
               f'after 40 quick Rights: the final value, "{shown}"', heard)
    checks.add("burst_final_force", number_heard(force, heard),
               f'after 40 quick Rights: the final force, "{force}" N', [])
    checks.add("burst_force_once", len(number_heard(force, heard)) == 1,
               f'after 40 quick Rights: the final force is said once '
               f'({len(number_heard(force, heard))} times)', [])
    checks.add("burst_nothing_late", not late,
               f"after 40 quick Rights: nothing said later than {BURST_WAIT:.0f} s after "
               "the last press", late)
    flood = log.contains("due to flood")[flood_before:]
    checks.add("burst_no_flood", not flood,
               f"after 40 quick Rights: Orca dropped no event for a flood "
               f"({len(flood)} lines)", [line.strip()[:120] for line in flood[:3]])

    # Where am I, on the velocity bar.
    heard = say(["KP_Enter"], lambda h: h)
    checks.add("where_am_i_value", number_heard(window.box(VELOCITY_BOX), heard)
               and not any("percent" in u for u in heard),
               f'where-am-I: the value as shown, "{window.box(VELOCITY_BOX)}", '
               f'no percentage', heard)

    # Flat review, from the top of the window line by line.
    boxes, bars = window.boxes(), window.bars()
    # One command, one line: a short quiet ends what Orca says for it.
    reviewed = say(["Insert+KP_Home"], lambda h: h, quiet=0.4)
    reviewed += say(["KP_Up"], lambda h: h, quiet=0.4)
    repeats = 0
    for _ in range(40):
        heard = say(["KP_Prior"], lambda h: h, quiet=0.4)
        reviewed += heard
        if not heard or heard == reviewed[-2 * len(heard):-len(heard)]:
            repeats += 1
            if repeats == 2:
                break
        else:
            repeats = 0
    # A number heard only inside a name ("Reference height: 10 m", "Terrain
    # picture of class 3") or as a bar's percentage is not the box's.
    names = window.names()
    stripped = []
    for utterance in reviewed:
        for name in names:
            utterance = utterance.replace(name, " ")
        utterance = re.sub(r"\d+ percent", " ", utterance)  # Orca's own, of a bar
        stripped.append(utterance)
    unheard = [f"{name} ({text})" for name, text in boxes
               if text and not number_heard(text, stripped)]
    checks.add("flat_review_boxes", boxes and not unheard,
               "flat review reads every box's number" +
               (f"; not heard: {', '.join(unheard)}" if unheard else ""), reviewed)
    # A bar is named where flat review reaches it: "NAME scroll bar ...", or
    # its text, "NAME: VALUE".
    unnamed = [name for name in bars
               if not any(re.search(re.escape(name) + r"(\W*\s+scroll bar|: )", u)
                          for u in reviewed)]
    checks.add("flat_review_bar_names", bars and not unnamed,
               "flat review names every bar" +
               (f"; not named: {', '.join(unnamed)}" if unnamed else ""),
               [u for u in reviewed if "scroll bar" in u])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--expect-fail", default="",
                        help="checks known to fail: NAME or NAME:ORCA_MAJOR, comma-separated")
    parser.add_argument("--keep", help="a folder to keep the logs in")
    args = parser.parse_args()

    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            missing(tool)
    for path in (ORCA, PYTHON):
        if not os.access(path, os.X_OK):
            missing(path)
    major = orca_major()
    if major == 0:
        missing("Orca's Python modules")
    expected = set()
    for entry in filter(None, (e.strip() for e in args.expect_fail.split(","))):
        name, _, only = entry.partition(":")
        if not only or int(only) == major:
            expected.add(name)
    print(f"Orca {major}")

    # Ended from outside (a test runner's time-out): end what was started too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    work = tempfile.mkdtemp(prefix="korbelin-orca-")
    desktop = Desktop(work)
    checks = Checks(expected)
    status = 1
    try:
        desktop.up(os.path.abspath(args.program))
        window = Window(desktop.env)

        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
            conf.write(PREFERENCES)
        log = OrcaLog(os.path.join(work, "orca-debug.log"))
        env = dict(desktop.env, SPEECHD_CMD="/bin/false", PATH="/usr/bin:/bin")
        own_orca = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own_orca.py")
        desktop.start("orca", [PYTHON, own_orca, ORCA, "-u", prefs, "--debug-file", log.path],
                      env=env)
        # Orca is up once it has spoken ("Screen reader on") and gone quiet.
        log.wait_for(0, lambda h: h, seconds=30)
        if not log.speech():
            raise RuntimeError("Orca said nothing at its start")
        run(desktop, log, window, checks)
        status = checks.report()
    except RuntimeError as error:
        checks.report()
        print(f"FAILED: {error}")
        for name in ("orca", "korbelin"):
            try:
                with open(os.path.join(work, name + ".log"), errors="replace") as output:
                    tail = output.read()[-2000:]
            except FileNotFoundError:
                continue
            if tail:
                print(f"--- the end of what {name} printed:\n{tail}")
        status = 1
    finally:
        desktop.stop()
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            for name in os.listdir(work):
                if name.endswith(".log"):
                    shutil.copy(os.path.join(work, name), args.keep)
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
