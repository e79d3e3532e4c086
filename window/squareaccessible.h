// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tpaintbox.h"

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
// before. Brings the list entries' descriptions up to date while an assistive client listens.
// The window calls it after every drawing. Qt hands the events on only while a screen reader is
// listening.
SquareAnnouncement announceSquare(TPaintBox& box);
