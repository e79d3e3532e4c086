// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns.h"

#include "translatable.h"

namespace {

// Holds the pattern list as small text pictures of the square and reads a cell's highlight
// straight from them. The pictures describe places, not numbers, so a pattern stays put while the
// square is rearranged. The selected pattern picks the entry, then row and column pick the
// character.
struct Pattern {
    std::string_view text;
    // Screen rows from the top, each row's cells from the left: a digit is the slot, a dot none.
    std::array<std::string_view, 4> rows;
};

// The position in this table is the pattern's number, so moving an entry changes what a SumPattern
// means. Each row needs four characters, and each digit used stands in exactly four cells, which
// make up one group.
constexpr std::array<Pattern, PatternCount> patterns = {{
    {" ", {"....", "....", "....", "...."}},
    {MQ_TEXT("patterns", "vier Spalten"), {"0123", "0123", "0123", "0123"}},
    {MQ_TEXT("patterns", "vier Reihen"), {"0000", "1111", "2222", "3333"}},
    {MQ_TEXT("patterns", "zwei Diagonalen"), {"0..1", ".01.", ".10.", "1..0"}},
    {MQ_TEXT("patterns", "zwei Quadraten"), {"0..0", ".11.", ".11.", "0..0"}},
    {MQ_TEXT("patterns", "zwei Rechtecken"), {".11.", "0..0", "0..0", ".11."}},
    {MQ_TEXT("patterns", "zwei schrägen Rechtecken"), {".01.", "0..1", "1..0", ".10."}},
    {MQ_TEXT("patterns", "zwei Rhomben"), {"0..1", ".10.", ".01.", "1..0"}},
    {MQ_TEXT("patterns", "zwei rechtsverschobene Quadrate"), {".1.1", "0.0.", ".1.1", "0.0."}},
    {MQ_TEXT("patterns", "zwei linksverschobene Quadrate"), {"0.0.", ".1.1", "0.0.", ".1.1"}},
    {MQ_TEXT("patterns", "vier Quadrate"), {"0011", "0011", "3322", "3322"}},
    {MQ_TEXT("patterns", "zwei Parallelogramme"), {"0..1", "0..1", "1..0", "1..0"}},
    {MQ_TEXT("patterns", "zwei gedrehte Parallelogramme"), {"0011", "....", "....", "1100"}},
    {MQ_TEXT("patterns", "zwei gedrehte Quadrate"), {".10.", "0..1", "1..0", ".01."}},
    {MQ_TEXT("patterns", "zwei links gedrehte Parallelogramme"), {"1.10", "0...", "...0", "01.1"}},
    {MQ_TEXT("patterns", "zwei rechts gedrehte Parallelogramme"), {"01.1", "...0", "0...", "1.10"}},
    {MQ_TEXT("patterns", "zwei verschobene Zeilen"), {"....", "0011", "1100", "...."}},
    {MQ_TEXT("patterns", "zwei verschobene Spalten"), {".01.", ".01.", ".10.", ".10."}},
}};

} // namespace

CellColorSlot PatternCellSlot(SumPattern pattern, int column, int row) {
    if (pattern < 1 || pattern >= PatternCount)
        return std::nullopt;
    // The row comes first here, unlike in the parameters: pattern 3 at column 3, row 0 reads the
    // last character of "0..1" and gives slot 1. Column and row must be 0 to 3.
    const char mark = patterns[pattern].rows[row][column];
    if (mark == '.')
        return std::nullopt;
    return mark - '0';
}

std::string_view patternText(int index) {
    // Index 0 is valid here, unlike for a highlight; at() throws std::out_of_range outside 0 to
    // 17.
    return patterns.at(index).text;
}
