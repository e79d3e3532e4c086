# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the overview of the groups by the keyboard in the running program and reads its small
squares through AT-SPI, as a screen reader user does.

    atspi_overview.py FOUND...

FOUND are the groups found so far, each as its four numbers joined by "+" ("1+2+15+16"). Ctrl+G
opens the overview beside the main window with the keyboard focus on its first small square; the
arrow keys go from one to the next, and each says its place in the fixed order, its numbers if it
is found, and whether it is. Escape closes it. Prints each failure and exits with 1 if there was
one."""

import itertools
import subprocess
import sys

import pyatspi

import atspi_common
from atspi_common import children, fail, find, poll

found = {tuple(int(n) for n in group.split("+")) for group in sys.argv[1:]}
# The 86 groups in their fixed order, worked out here from the numbers alone.
groups = [g for g in itertools.combinations(range(1, 17), 4) if sum(g) == 34]


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def expected_name(place):
    group = groups[place]
    if group in found:
        return "Gruppe %d: %s, gefunden" % (place + 1, " + ".join(str(n) for n in group))
    return "Gruppe %d, noch nicht gefunden" % (place + 1)


def overview_frame():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "magisches-quadrat":
            for window in children(app):
                if window is not None and window.name == "Übersicht der Gruppen":
                    window.clearCache()
                    if window.getState().contains(pyatspi.STATE_SHOWING):
                        return window
    return None


def focused_item(group_list):
    group_list.clearCache()
    for item in children(group_list):
        item.clearCache()
        if item.getState().contains(pyatspi.STATE_FOCUSED):
            return item.name
    return None


if len(groups) != 86:
    print("FAIL: the test's own count of the groups is %d" % len(groups))
    sys.exit(1)
if not found or len(found) == 86:
    print("FAIL: the test needs a found and a not yet found group")
    sys.exit(1)

key("ctrl+g")
frame = poll(overview_frame)
if frame is None:
    print("FAIL: Ctrl+G opened no overview on the AT-SPI bus")
    sys.exit(1)
count = "Die Gruppen. Gefunden: %d von 86" % len(found)
group_list = poll(lambda: find(frame, pyatspi.ROLE_LIST, count))
if group_list is None:
    print("FAIL: the overview has no list named %r" % count)
    sys.exit(1)

if group_list.childCount != 86:
    fail("the list has %d items, not 86" % group_list.childCount)
# Every item as a screen reader reads it.
for place, item in enumerate(children(group_list)):
    if item.name != expected_name(place):
        fail("item %d reads %r, not %r" % (place + 1, item.name, expected_name(place)))

# By the keyboard: from the first small square to a found one and to one not yet found.
first_found = min(groups.index(g) for g in found)
first_unfound = min(p for p in range(86) if groups[p] not in found)
if not poll(lambda: focused_item(group_list) == expected_name(0)):
    fail("the overview opens with the focus on %r" % focused_item(group_list))
at = 0
for target in sorted({first_found, first_unfound}):
    for _ in range(target - at):
        key("Right")
    at = target
    heard = poll(lambda: focused_item(group_list) == expected_name(target) and expected_name(target))
    if heard:
        print("AT-SPI: " + heard)
    else:
        fail("Right to item %d: the focus is on %r" % (target + 1, focused_item(group_list)))

key("Escape")
if not poll(lambda: overview_frame() is None):
    fail("Escape did not close the overview")

sys.exit(1 if atspi_common.failures else 0)
