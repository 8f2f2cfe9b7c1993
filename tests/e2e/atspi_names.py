#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
"""Reads the toolbox through AT-SPI as a screen reader does.

Usage: atspi_names.py PID names TITLE...   every focusable object of each
                                            window (its title a regular
                                            expression) has a name of its own
       atspi_names.py PID menu KEY         the entries of the menu that KEY
                                            opens
       atspi_names.py PID renames STEP...  the new names that screen readers
                                            are told of while xdotool runs
                                            each step (its arguments), one
                                            by one
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def application(pid):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit("the program is not on the accessibility bus")


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def check_names(app, titles):
    faults = []
    frames = {w.name: w for w in app if w is not None}
    for title in titles:
        window = next((w for name, w in frames.items() if re.match(title, name)), None)
        if window is None:
            faults.append(f"{title}: no such window ({', '.join(frames)})")
            continue
        seen = {}
        for obj in walk(window):
            states = obj.getState()
            if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_SHOWING):
                continue
            role = obj.getRoleName()
            # Items are read with their list, table row and column headers.
            if role in ("list item", "menu item", "page tab", "table cell", "table column header", "table row header"):
                continue
            name = obj.name.strip()
            if not name:
                faults.append(f"{title}: a {role} without a name")
            elif name in seen:
                faults.append(f"{title}: two controls named {name!r} ({seen[name]}, {role})")
            else:
                seen[name] = role
    return faults


def menu_entries(key):
    """Presses key and reads the menu that takes the focus. Qt leaves its
    popup menus out of the application's children, as every toolkit does:
    a screen reader meets them by the focus moving into them."""
    entries = []

    def focused(event):
        if not event.detail1 or entries:
            return
        menu = event.source.parent
        if menu is not None and menu.getRoleName() in ("popup menu", "menu"):
            entries.extend(item.name for item in menu if item is not None and item.name)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    GLib.timeout_add(300, lambda: subprocess.call(["xdotool", "key", "--clearmodifiers", *key.split()]) and False)
    GLib.timeout_add(5000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return entries


def renames(keys):
    names = []

    def renamed(event):
        if event.host_application is not None and event.host_application.get_process_id() == pid_of_app:
            names.append(event.source.name)

    pyatspi.Registry.registerEventListener(renamed, "object:property-change:accessible-name")
    for i, key in enumerate(keys):
        GLib.timeout_add(300 + 700 * i, lambda k=key: subprocess.call(["xdotool", *k.split()]) and False)
    GLib.timeout_add(300 + 700 * len(keys) + 1500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return names


pid_of_app = None


def main():
    global pid_of_app
    pid, mode = int(sys.argv[1]), sys.argv[2]
    pid_of_app = pid
    app = application(pid)
    if mode == "names":
        faults = check_names(app, sys.argv[3:])
        for f in faults:
            print("FAIL:", f)
        sys.exit(1 if faults else 0)
    if mode == "renames":
        print("\n".join(renames(sys.argv[3:])))
        sys.exit(0)
    entries = menu_entries(sys.argv[3])
    print("\n".join(entries))
    sys.exit(0 if entries else 1)


main()
