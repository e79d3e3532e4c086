// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language.h"
#include "patterns.h"
#include "square.h"

#include <string>
#include <string_view>
#include <vector>

// What a screen reader says about the drawing of the square, so that the highlighted groups can
// be followed without seeing their colours, UTF-8, in the language given (the examples are
// German, the default). A group is numbered from 1: its slot + 1.
namespace view {

// The cell's place, its number and, when the pattern highlights the cell, its group: "Reihe 1,
// Spalte 4: 13 in Gruppe 2". Each cell names its place first, so that cells read one after the
// other, as in a screen reader's review of a line, never run one's group into the next's number.
std::string cellText(const Arrangement& square, SumPattern pattern, int column, int row,
                     const Language& language = {});

// The sum of each group of the pattern, group 1 first; empty when the pattern highlights nothing.
std::vector<int> groupSums(const Arrangement& square, SumPattern pattern);

// The selected pattern's list entry and the sums of its groups as they stand in the square:
// "zwei Diagonalen: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34"; without a pattern, says so.
std::string patternDescription(const Arrangement& square, SumPattern pattern,
                               const Language& language = {});

// The numbers row by row from the top, each row from the left:
// "Reihe 1: 16, 3, 2, 13, Reihe 2: 5, 10, 11, 8, ...".
std::string arrangementText(const Arrangement& square, const Language& language = {});

// What a list entry says about the square besides its own text: each group of the pattern with
// its numbers in reading order and their sum, "Gruppe 1: 16, 5, 9, 4, Summe 34, Gruppe 2: ...";
// for an entry that highlights nothing, the arrangement row by row.
std::string entryDescription(const Arrangement& square, SumPattern pattern,
                             const Language& language = {});

// What a symmetry operation did, told as it is done: the operation, the new arrangement row by
// row and, while a pattern is selected, its groups as they stand now: "Vierteldrehung gegen den
// Uhrzeigersinn. Neue Anordnung: Reihe 1: 13, 8, 12, 1, ... Reihe 4: 16, 5, 9, 4. zwei
// Diagonalen: Gruppe 1: 13, 11, 6, 4, Summe 34, Gruppe 2: ...". `operation` is already in the
// language given.
std::string operationAnnouncement(std::string_view operation, const Arrangement& square,
                                  SumPattern pattern, const Language& language = {});

} // namespace view
