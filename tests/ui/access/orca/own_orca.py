#!/usr/bin/python3
"""Runs Debian's Orca launcher as a process of its own, beside any other Orca.

Usage: own_orca.py LAUNCHER ORCA-OPTIONS...

Orca's launcher (LAUNCHER, /usr/bin/orca: a Python script) names its process
"orca", refuses to start while another process of that name runs, and with
--replace kills every one of them. A test must end only what it started, so
this loads the launcher as a module and runs its main() with three changes:
the process is named "korbelin-orca", the search for other Orcas finds none,
and the debug file is written line by line, so that the log can be read while
Orca runs (the launcher opens it itself, fully buffered). The rest is the
launcher's own: its options, its settings manager, its start-up.
"""

import builtins
import sys
import types

NAME = "korbelin-orca"  # at most 15 characters: the kernel's limit for a process name


def main():
    launcher_path = sys.argv[1]
    launcher = types.ModuleType("orca_launcher")
    launcher.__file__ = launcher_path
    with open(launcher_path, encoding="utf-8") as source:
        code = compile(source.read(), launcher_path, "exec")
    exec(code, launcher.__dict__)  # defines main(); runs it only as __main__

    for needed in ("main", "setProcessName", "otherOrcas"):
        if not hasattr(launcher, needed):
            print(f"own_orca: {launcher_path} has no {needed}(); this Orca is not known here")
            return 2

    set_process_name = launcher.setProcessName
    launcher.setProcessName = lambda _name: set_process_name(NAME)
    launcher.otherOrcas = lambda: []

    # The launcher opens the debug file with open(FILE, 'w'); a name in the
    # module's globals is found before the builtin.
    def open_line_buffered(file, mode="r", *args, **kwargs):
        if mode == "w" and not args and "buffering" not in kwargs:
            kwargs["buffering"] = 1
        return builtins.open(file, mode, *args, **kwargs)

    launcher.open = open_line_buffered

    sys.argv = [NAME] + sys.argv[2:]
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
