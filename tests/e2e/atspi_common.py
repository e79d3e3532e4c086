# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: failures counted as they are printed, polling, and finding the
program's frame and its parts in the accessible tree."""

import time

import pyatspi
from gi.repository import GLib

failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL: " + message, flush=True)


def poll(condition, seconds=10):
    """Calls condition until it returns something true, for up to the given time; returns that,
    or None. Events that arrived meanwhile are handed to their listeners."""
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def find(root, role, name=None):
    """The first object below root with the role (and the name), depth first."""
    for child in children(root):
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def the_frame(with_square=False):
    """The program's main frame; with_square, only once the square's table is in it too."""
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "magisches-quadrat":
            frame = find(app, pyatspi.ROLE_FRAME, "Quembels magisches Quadrat")
            if frame is not None and (not with_square or find(frame, pyatspi.ROLE_TABLE)):
                return frame
    return None
