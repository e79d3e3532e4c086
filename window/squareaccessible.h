// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "squareview.h"
#include "tlistbox.h"
#include "tpaintbox.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// Screen readers read the drawing of the square as a table of four rows and four columns. Each
// cell's text is its number and, while a pattern is selected, its group; the table's description
// names the pattern and the sum of each group. The texts are read from the square and the list's
// selection whenever they are asked for, so they always match the drawing. Each entry of the list
// describes the groups of its pattern with their numbers and sums, which screen readers speak as
// the entry gets the focus.
//
// The main window is a frame that can announce: an announcement is a notification, the frame's
// last child, with the text as a label inside it. Screen readers such as Orca speak a
// notification as it is shown, while the keyboard focus stays where it is, and put its labels on
// the braille display.

// Makes the window a frame that can announce. Call it first in the window's constructor: Qt
// keeps the first interface that anything asks for, and setting the caption already asks.
void describeWindow(QWidget& window);

// Tells screen readers the text at once: spoken and shown in braille. The text is taken as it is
// now, so an announcement that a screen reader reads late still tells what was true when it was
// made. Nothing happens for a window that describeWindow has not described.
void announce(QWidget& window, const QString& text);

// Makes the drawing a table for screen readers, its texts read from the square and the pattern
// selected in the list, and lets the list's entries describe their groups. Call it as soon as both
// exist, before anything asks for the drawing's accessible interface.
void describeSquare(TPaintBox& drawing, TListBox& patterns);

// What one report of the drawing told screen readers: the cells whose text changed, numbered row
// by row from 0, that the table's contents changed, and that its description changed.
struct SquareAnnouncement {
    std::vector<int> cells;
    bool table = false;
    bool description = false;
};

// Tells screen readers which texts of the table have changed since the last report; nothing,
// when the drawing says the same as before. Brings the list entries' descriptions up to date
// while an assistive client listens. The window calls it after every drawing. Qt hands the events
// on only while a screen reader is listening.
SquareAnnouncement announceSquare(TPaintBox& drawing);

// The learner's marks as the square shows them, and the cell with the keyboard focus while the
// drawing has it.
struct FindingState {
    Marking marking;
    std::optional<view::CellPosition> focus;
};

// Lets the table's cells tell what the learner does: a marked number's cell says so after its
// text, "Reihe 2, Spalte 3: 11, markiert", and while the drawing has the keyboard focus the focus
// cell has the accessible focus. The state is read whenever a cell is asked. Call it after
// describeSquare.
void describeFinding(TPaintBox& drawing, std::function<FindingState()> state);

// Gives the focus cell the accessible focus. Sent after the current event, so that it comes after
// Qt's own report of the drawing taking the keyboard focus.
void focusSquareCell(TPaintBox& drawing);
