#!/usr/bin/python3
"""Reads the real Korbelin window as a screen reader does, over AT-SPI.

Usage: screen_reader_reads_the_window.py PROGRAM CLOSE_WINDOW (inside
in_screen_reader_session.sh); CLOSE_WINDOW asks an X window to close.
Starts the program, finds its window in the desktop's tree, checks what a
reader finds there (names, values in units, states, relations), moves bars
with real clicks of the X pointer and checks what a reader hears, sets a
value as a reader does, and closes the window, which must end the program
well.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time


def missing(what):
    """Under CI a missing tool fails the test; elsewhere it skips it."""
    if os.environ.get("CI") == "true":
        print(f"FAILED: {what} is needed")
        sys.exit(1)
    print(f"SKIPPED: {what} is not installed")
    sys.exit(77)


try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    missing("python3-pyatspi")
if shutil.which("xdotool") is None:
    missing("xdotool")

WAIT = 10.0  # seconds: the longest any step may take
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets AT-SPI deliver what has come in, for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(test, what):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        pump(0.05)
        result = test()
        if result:
            check(True, what)
            return result
    check(False, what)
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == "Korbelin":
                return window
    return None


def by_name(window, name, role=None):
    for node in descendants(window):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def states(node):
    return node.getState()


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.4)  # apart from the next click, so that none is taken for a double-click


heard = []


def hear(event):
    source = event.source
    heard.append((event.type, source.name if source else "", event.any_data,
                  source.getRole() if source else None, event.detail1))


def heard_event(kind, source, data=None):
    return any(t.startswith(kind) and s == source and (data is None or d == data)
               for t, s, d, _, _ in heard)


def heard_announcement(starting):
    """What readers speak wherever their focus is: an announcement with its
    text (Qt 6.8), or a notification shown (Qt 6.4)."""
    return any((t == "object:announcement" and str(d).startswith(starting))
               or (t == "object:state-changed:showing" and r == pyatspi.ROLE_NOTIFICATION
                   and shown == 1 and s.startswith(starting))
               for t, s, d, r, shown in heard)


def main():
    program = os.path.abspath(sys.argv[1])
    close_window = os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp()
    window_program = subprocess.Popen([program], cwd=work)
    try:
        window = wait_for(find_window, "the window Korbelin is in the desktop's tree")
        if window is None:
            return
        read(window)
        x_window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Korbelin$"],
                                  capture_output=True, text=True, check=False).stdout.split()
        if check(len(x_window) == 1, "the window is found by its caption on the X server"):
            subprocess.run([close_window, x_window[0]], check=True)
            try:
                check(window_program.wait(WAIT) == 0, "closing the window ends the program well")
            except subprocess.TimeoutExpired:
                check(False, "closing the window ends the program")
    finally:
        if window_program.poll() is None:
            window_program.kill()
            window_program.wait()
        shutil.rmtree(work, ignore_errors=True)


def read(window):
    check(window.getRole() in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_FRAME),
          f"the window reads as a window ({window.getRoleName()})")

    # What a reader finds.
    velocity = wait_for(lambda: by_name(window, "Gradient velocity, 0 to 60 m/s", pyatspi.ROLE_SCROLL_BAR), "the velocity bar")
    if velocity is None:
        return
    value = velocity.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (20.5, 0.0, 60.0),
          f"the velocity bar reads 20.5 in 0 to 60 m/s ({value.currentValue})")
    # Where Qt passes the value's text on (as the attribute "valuetext"), the
    # step is the bar's own; elsewhere it has the shown value's decimals,
    # with which readers format the number.
    attributes = dict(a.split(":", 1) for a in velocity.getAttributes())
    if "valuetext" in attributes:
        check(attributes["valuetext"] == "20.5 m/s", f"the velocity bar's value text ({attributes})")
        check(abs(value.minimumIncrement - 0.05) < 1e-12, "the velocity bar steps by 0.05 m/s")
    else:
        check(abs(value.minimumIncrement - 0.1) < 1e-12,
              f"the velocity bar's step has the decimals of 20.5 ({value.minimumIncrement})")
    height = by_name(window, "Building height, 0 to 1000 m", pyatspi.ROLE_SCROLL_BAR)
    check(height is not None and height.queryValue().currentValue == 7.5,
          "the building height bar reads 7.5 m")

    beaufort = by_name(window, "Beaufort force: 7 moderate gale")
    check(beaufort is not None and text_of(beaufort) == "7 moderate gale",
          "the Beaufort caption is read with its context")
    for name in ("Top of the boundary layer: 300 m", "Top of the wall layer: 30 m",
                 "Top of the lowest layer: 3 m"):
        check(by_name(window, name) is not None, f"the caption '{name}' is there")

    box = by_name(window, "Velocity at 20 m, m/s")
    if check(box is not None, "the box of the velocity at 20 m is there"):
        box_states = states(box)
        check(box_states.contains(pyatspi.STATE_READ_ONLY)
              and not box_states.contains(pyatspi.STATE_EDITABLE)
              and not box_states.contains(pyatspi.STATE_FOCUSABLE),
              "the box is read-only, neither editable nor focusable")
        check(text_of(box) == "12.72", "the box reads 12.72")
        labels = [relation.getTarget(i).name
                  for relation in box.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(relation.getNTargets())]
        check(labels == ["Reference height: 20 m"], f"the box is labelled by its caption {labels}")

    plot = by_name(window, "Wind profile plot")
    if check(plot is not None, "the plot has a name"):
        check(plot.getRole() == pyatspi.ROLE_CHART, "the plot is a chart")
        check("Pressure 105 N/m2 at 3 m" in plot.description,
              f"the plot's description tells its pressure marks ({plot.description})")

    # What a reader hears: two clicks on the track left of the velocity bar's
    # thumb, from 20.5 to 18.5 m/s.
    # As Orca does, the value changes by their own name.
    for kind in ("object:property-change", "object:property-change:accessible-value",
                 "object:text-changed", "object:state-changed:showing", "object:announcement"):
        pyatspi.Registry.registerEventListener(hear, kind)
    pump(0.5)  # the program learns of the listeners
    extents = velocity.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    track = (extents.x + extents.width // 8, extents.y + extents.height // 2)
    click(*track)
    click(*track)
    wait_for(lambda: velocity.queryValue().currentValue == 18.5,
             "two clicks on the track set the velocity to 18.5 m/s")
    wait_for(lambda: heard_event("object:property-change:accessible-name",
                                 "Beaufort force: 6 strong breeze"),
             "the new Beaufort caption is heard by its name")
    wait_for(lambda: heard_announcement("Beaufort force: 6 strong breeze; Force, N: "),
             "the new Beaufort caption and force are announced")
    check(heard_event("object:property-change:accessible-value", "Gradient velocity, 0 to 60 m/s"),
          "the velocity bar's change of value is heard")
    check(heard_event("object:property-change:accessible-description", "Wind profile plot"),
          "the plot's new description is heard")
    check(heard_event("object:text-changed:insert", "Force, N"), "the new force is heard")

    # The roughness bar's right arrow: class 4, its terrain and layer heights.
    roughness = by_name(window, "Roughness class, 1 to 8", pyatspi.ROLE_SCROLL_BAR)
    extents = roughness.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    click(extents.x + extents.width - 4, extents.y + extents.height // 2)
    wait_for(lambda: heard_event("object:property-change:accessible-name",
                                 "Top of the boundary layer: 350 m"),
             "the new top of the boundary layer is heard")
    wait_for(lambda: heard_event(
        "object:property-change:accessible-name",
        "Terrain picture of class 4: low crops, occasional large obstacles"),
        "the new terrain is heard")
    wait_for(lambda: heard_announcement(
        "Terrain picture of class 4: low crops, occasional large obstacles; "
        "Top of the boundary layer: 350 m; Top of the wall layer: 35 m; "
        "Top of the lowest layer: 3.5 m"),
        "the new terrain and layer heights are announced")

    # A reader sets the building height to 30 m.
    height.queryValue().currentValue = 30.0
    height_box = by_name(window, "Building height, m", pyatspi.ROLE_TEXT)
    wait_for(lambda: text_of(height_box) == "30",
             "a reader's 30 m moves the building bar, and its display shows 30")
    check(height.queryValue().currentValue == 30.0, "the building height bar reads 30 m")


main()
if failures:
    print(f"{len(failures)} failed")
    sys.exit(1)
print("every check passed")
