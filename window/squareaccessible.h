// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "squareview.h"
#include "tlistbox.h"
#include "tpaintbox.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// Screen readers read the drawing of the square as a table of four rows and four columns. Each
// cell's text is its number and, while a pattern is selected, its group; the table's description
// names the pattern and the sum of each group, followed by the paint box's tool tip. The texts are
// read from the square and the list's selection whenever they are asked for, so they always match
// the drawing. Each entry of the list describes the groups of its pattern with their numbers and
// sums, which screen readers speak as the entry gets the focus.
//
// The main window is a frame that can announce: an announcement is a notification, the frame's
// last child, with the text as a label inside it. Screen readers such as Orca speak a
// notification as it is shown, while the keyboard focus stays where it is, and put its labels on
// the braille display.

// The learner's marks as the square shows them, and the cell with the keyboard focus while the
// drawing has it.
struct FindingState {
    Marking marking;
    std::optional<view::CellPosition> focus;
};

// What a main window tells its accessible interfaces. The window that implements it is a frame
// that can announce, its paint box is the table, and the table reads the pattern from the list's
// selection and the marks from the finding state. A marked number's cell says so after its text,
// "Reihe 2, Spalte 3: 11, markiert", and while the drawing has the keyboard focus the focus cell
// has the accessible focus. Everything is read whenever it is asked for.
class SquareWindow {
public:
    virtual ~SquareWindow() = default;

    // The list of sum patterns; null until the window has made it.
    virtual TListBox* patternList() const = 0;
    virtual FindingState findingState() const = 0;
    // Where the window's last drawing put the cells.
    virtual view::GridGeometry squareGrid() const = 0;
};
Q_DECLARE_INTERFACE(SquareWindow, "de.quembel.magischesquadrat.SquareWindow")

// Installs the one factory of every accessible interface of the program: its controls', the
// announcing frame of a SquareWindow and the table of the paint box in it. Call it once at start,
// before the main window is made: Qt keeps the first interface made for an object.
void installAccessibility();

// Tells screen readers the text at once: spoken and shown in braille. The text is taken as it is
// now, so an announcement that a screen reader reads late still tells what was true when it was
// made. Nothing happens for a window that is no SquareWindow.
void announce(QWidget& window, const QString& text);

// What one report of the drawing told screen readers: the cells whose text changed, numbered row
// by row from 0, that the table's contents changed, and that its description changed.
struct SquareAnnouncement {
    std::vector<int> cells;
    bool table = false;
    bool description = false;
};

// Tells screen readers which texts of the table have changed since the last report; nothing,
// when the drawing says the same as before. Brings the list entries' descriptions up to date
// while an assistive client listens. The window calls it after each action that may change what
// the square says: never from a paint, so that a repaint tells nothing. Qt hands the events on
// only while a screen reader is listening.
SquareAnnouncement announceSquare(TPaintBox& drawing);

// Gives the focus cell the accessible focus. Sent after the current event, so that it comes after
// Qt's own report of the drawing taking the keyboard focus.
void focusSquareCell(TPaintBox& drawing);
