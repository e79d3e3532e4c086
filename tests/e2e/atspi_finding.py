# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds groups by the keyboard in the running program and reads the verdicts through AT-SPI,
as a screen reader user does.

    atspi_finding.py FOUND_BEFORE

Tab goes from the list to the square; the arrow keys move to each number of a group and Space
marks it. After a start with no progress kept (FOUND_BEFORE 0) one group is found, the first of
all; after a restart with the same home (FOUND_BEFORE 1), another one, and the count goes on from
the kept one. Prints each failure and exits with 1 if there was one."""

import subprocess
import sys

import pyatspi

import atspi_common
from atspi_common import children, fail, find, poll, the_frame

found_before = int(sys.argv[1])
def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def cell_number(text):
    """The number in a cell's name: "16", "16, Gruppe 1" or "Reihe 1, Spalte 1: 16, markiert"."""
    return int(text.split(": ")[-1].split(",")[0].split(" ")[0])


def square(table):
    """The numbers row by row, read afresh."""
    numbers = []
    for row in range(4):
        for column in range(4):
            cell = table.getAccessibleAt(row, column)
            cell.clearCache()
            numbers.append(cell_number(cell.name))
    return numbers


def announcement(frame):
    """What the window announced last: the text of its notification other than the one about a
    new arrangement, its own name or its labels'."""
    said = None
    frame.clearCache()
    for child in children(frame):
        if child is None or child.getRole() != pyatspi.ROLE_NOTIFICATION:
            continue
        child.clearCache()
        text = child.name + "".join(label.name for label in children(child))
        if text != "Neue Anordnung":
            said = text
    return said


def focused_cell(table_obj):
    table_obj.clearCache()
    for cell in children(table_obj):
        cell.clearCache()
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell
    return None


def mark_by_keyboard(table_obj, numbers):
    """Takes the square's focus from the list, then walks to each number and marks it."""
    table = table_obj.queryTable()
    key("Tab")
    if not poll(lambda: table_obj.getState().contains(pyatspi.STATE_FOCUSED)):
        fail("Tab did not take the focus to the square")
    at = (0, 0)
    for number in numbers:
        place = square(table).index(number)
        target = (place // 4, place % 4)
        for _ in range(abs(target[0] - at[0])):
            key("Down" if target[0] > at[0] else "Up")
        for _ in range(abs(target[1] - at[1])):
            key("Right" if target[1] > at[1] else "Left")
        at = target
        # "Reihe 1, Spalte 4: 13", with the group of a selected pattern after the number.
        place_and_number = "Reihe %d, Spalte %d: %d" % (at[0] + 1, at[1] + 1, number)

        def focused_name():
            cell = focused_cell(table_obj)
            return cell.name if cell is not None else None

        if not poll(lambda: (focused_name() or "").startswith(place_and_number)):
            fail("moving to %d: the focused cell is %r" % (number, focused_name()))
        key("space")
        if not poll(lambda: (focused_name() or "").startswith(place_and_number)
                    and focused_name().endswith(", markiert")):
            fail("Space did not mark %d: the cell says %r" % (number, focused_name()))


def find_a_group(frame, table_obj, numbers, count, patterns):
    """The verdict names the group's pattern; which of `patterns` depends on the arrangement
    that the earlier steps left."""
    mark_by_keyboard(table_obj, numbers)
    terms = " + ".join(str(n) for n in numbers)
    expected = ["%d markiert. %s = 34. Neu gefunden, %d von 86, %s"
                % (numbers[-1], terms, count, pattern) for pattern in patterns]
    said = poll(lambda: announcement(frame) in expected and announcement(frame))
    if not said:
        fail("the verdict says %r, not one of %r" % (announcement(frame), expected))
    else:
        print("AT-SPI: " + said)


frame = poll(lambda: the_frame(with_square=True), 30)
if frame is None:
    print("FAIL: the program's frame never showed up on the AT-SPI bus")
    sys.exit(1)
table_obj = find(frame, pyatspi.ROLE_TABLE)

# The first group ever found, then after a restart a second one: the count goes on from the kept
# one.
if found_before == 0:
    find_a_group(frame, table_obj, [16, 3, 2, 13], 1,
                 ["eine der vier Reihen", "eine der vier Spalten"])
else:
    find_a_group(frame, table_obj, [1, 2, 15, 16], found_before + 1,
                 ["eines der zwei links gedrehten Parallelogramme",
                  "eines der zwei rechts gedrehten Parallelogramme"])

sys.exit(1 if atspi_common.failures else 0)
