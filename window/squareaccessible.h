// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "squareview.h"
#include "tpaintbox.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Screen readers read the drawing of the square as a table of four rows and four columns. Each
// cell's text is its number and, while a pattern is selected, its group ("16, Gruppe 1"); the
// table's description names the pattern and the sum of each group. The texts are read from the
// square and the list's selection whenever they are asked for, so they always match the drawing.
//
// The main window is a frame. Its last child is a notification, "Neue Anordnung", whose
// description is the arrangement row by row; it is shown to screen readers whenever a drawing
// shows a new arrangement. Screen readers such as Orca speak a notification as it is shown,
// while the keyboard focus stays in the list. Each entry of the list describes the groups of its
// pattern with their numbers and sums, which screen readers speak as the entry gets the focus.

// Registers the table and the frame with Qt's accessibility for the main window and its paint
// box. Qt keeps the registration for the process; registering again changes nothing.
void installSquareAccessibility();

// What one announcement told screen readers: the cells whose text changed, numbered row by row
// from 0, that the table's contents changed, that its description changed, and that the
// arrangement changed.
struct SquareAnnouncement {
    std::vector<int> cells;
    bool table = false;
    bool description = false;
    bool arrangement = false;
};

// Tells screen readers which texts of the table have changed since the last announcement, and
// shows the notification when the arrangement has; nothing, when the drawing says the same as
// before. Brings the list entries' descriptions up to date. The window calls it after every
// drawing. Qt hands the events on only while a screen reader is listening.
SquareAnnouncement announceSquare(TPaintBox& box);

// The learner's marks as the square shows them, and the cell with the keyboard focus while the
// drawing has it.
struct FindingState {
    Marking marking;
    std::optional<view::CellPosition> focus;
};

// Lets the table's cells tell what the learner does: while the drawing has the keyboard focus,
// every cell's name gives its place and its mark, "Reihe 2, Spalte 3: 11, markiert", and the
// focus cell has the accessible focus. The state is read whenever a cell is asked.
void describeFinding(TPaintBox& box, std::function<FindingState()> state);

// Gives the focus cell the accessible focus. Sent after the current event, so that it comes after
// Qt's own report of the drawing taking the keyboard focus.
void focusSquareCell(TPaintBox& box);

// Tells screen readers what finding the groups has just come to: spoken, and in braille.
void announceFinding(TPaintBox& box, const QString& text);
