// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groups.h"
#include "groupsketch.h"
#include "recordingsurface.h"
#include "square.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using recording::Figure;

// The starting arrangement in storage order, column by column, each from the top down.
constexpr Arrangement Start = {16, 5, 9, 4, 3, 10, 6, 15, 2, 11, 7, 14, 13, 8, 12, 1};

// Cell (c, r) holds 4c + r + 1: every number somewhere else than in the starting arrangement.
constexpr Arrangement Counting = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

struct Sketch {
    std::vector<Figure> figures;
    recording::Log log;
};

Sketch drawn(int left, int top, int cellSize, const Arrangement& arrangement, int group,
             bool revealed) {
    Sketch sketch;
    sketch.log.textWidth = 9;
    sketch.log.textHeight = 7;
    recording::Canvas canvas(sketch.log, "");
    view::drawGroupSketch(canvas, left, top, cellSize, arrangement, group, revealed);
    sketch.figures = recording::figures(sketch.log);
    return sketch;
}

std::vector<Figure> rectangles(const std::vector<Figure>& figures) {
    std::vector<Figure> found;
    std::copy_if(figures.begin(), figures.end(), std::back_inserter(found),
                 [](const Figure& f) { return f.kind == Figure::Kind::Rectangle; });
    return found;
}

std::vector<Figure> texts(const std::vector<Figure>& figures) {
    std::vector<Figure> found;
    std::copy_if(figures.begin(), figures.end(), std::back_inserter(found),
                 [](const Figure& f) { return f.kind == Figure::Kind::Text; });
    return found;
}

struct Cell {
    int column;
    int row;
};

// The group 1 + 2 + 15 + 16 in the starting arrangement: 16 top left, 2 in the third column's
// top cell, 15 at the bottom of the second column and 1 bottom right.
TEST(GroupSketch, FillsTheGroupsCellsAndWritesTheirNumbers) {
    const int group = groupIndex({1, 2, 15, 16}).value();
    const Sketch sketch = drawn(10, 20, 18, Start, group, true);

    const std::vector<Figure> cells = rectangles(sketch.figures);
    ASSERT_EQ(cells.size(), 16u);
    const std::vector<Cell> filled = {{0, 0}, {1, 3}, {2, 0}, {3, 3}};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "(" << c << ", " << r << ")");
            const Figure& cell = cells[static_cast<std::size_t>(4 * c + r)];
            const int x = 10 + 18 * c;
            const int y = 20 + 18 * r;
            EXPECT_EQ(cell.at, (std::vector<int>{x, y, x + 19, y + 19}));
            EXPECT_EQ(cell.penWidth, 1);
            EXPECT_EQ(cell.penColor, 0);
            const bool inGroup = std::any_of(filled.begin(), filled.end(), [&](const Cell& f) {
                return f.column == c && f.row == r;
            });
            EXPECT_EQ(cell.behind,
                      inGroup ? std::optional<int>(view::GroupSketchFill) : std::nullopt);
        }

    // Each number centred in its cell on a clear brush: 9 x 7 texts in 18-pixel cells.
    struct Number {
        std::string text;
        Cell cell;
    };
    const std::vector<Number> numbers = {
        {"16", {0, 0}}, {"15", {1, 3}}, {"2", {2, 0}}, {"1", {3, 3}}};
    const std::vector<Figure> written = texts(sketch.figures);
    ASSERT_EQ(written.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(numbers[i].text);
        EXPECT_EQ(written[i].text, numbers[i].text);
        EXPECT_EQ(written[i].at, (std::vector<int>{10 + 18 * numbers[i].cell.column + 9 - 4,
                                                   20 + 18 * numbers[i].cell.row + 9 - 3}));
        EXPECT_EQ(written[i].behind, std::nullopt);
        ASSERT_TRUE(written[i].font.has_value());
        EXPECT_EQ(written[i].font->size, view::groupSketchFontSize(18));
        EXPECT_EQ(written[i].font->color, 0);
    }
}

// Every group on two arrangements: the filled cells are exactly those whose number belongs to
// the group, and the written numbers are theirs; hidden, nothing is filled or written.
TEST(GroupSketch, FollowsTheArrangementAndHidesUnrevealedGroups) {
    for (const Arrangement& arrangement : {Start, Counting}) {
        for (int group = 0; group < GroupCount; ++group) {
            SCOPED_TRACE(testing::Message() << "group " << group << ", arrangement starts with "
                                            << int(arrangement[0]));
            const NumberGroup& numbers = SumGroups()[static_cast<std::size_t>(group)];
            const Sketch revealed = drawn(0, 0, 12, arrangement, group, true);
            const std::vector<Figure> cells = rectangles(revealed.figures);
            ASSERT_EQ(cells.size(), 16u);
            std::vector<std::string> expectedTexts;
            for (std::size_t i = 0; i < 16; ++i) {
                const bool member =
                    std::find(numbers.begin(), numbers.end(), arrangement[i]) != numbers.end();
                EXPECT_EQ(cells[i].behind.has_value(), member) << "cell " << i;
                if (member)
                    expectedTexts.push_back(std::to_string(arrangement[i]));
            }
            std::vector<std::string> writtenTexts;
            for (const Figure& text : texts(revealed.figures))
                writtenTexts.push_back(text.text);
            EXPECT_EQ(writtenTexts, expectedTexts);

            const Sketch hidden = drawn(0, 0, 12, arrangement, group, false);
            const std::vector<Figure> hiddenCells = rectangles(hidden.figures);
            EXPECT_EQ(hiddenCells.size(), 16u);
            EXPECT_TRUE(std::none_of(hiddenCells.begin(), hiddenCells.end(),
                                     [](const Figure& f) { return f.behind.has_value(); }));
            EXPECT_TRUE(texts(hidden.figures).empty());
            EXPECT_TRUE(hidden.log.only("TextWidth").empty());
        }
    }
}

// The numbers shrink with the cells and never vanish, so a small sketch still has a font.
TEST(GroupSketch, FontSizeFollowsTheCellSize) {
    EXPECT_GE(view::groupSketchFontSize(1), 1);
    EXPECT_LT(view::groupSketchFontSize(12), view::groupSketchFontSize(24));
    // Two digits of about 0.7 em each and a character cell 1.2 em high fit a cell at 96 dpi.
    for (int cellSize : {10, 16, 24, 40}) {
        const double pixels = view::groupSketchFontSize(cellSize) * 96.0 / 72.0;
        EXPECT_LE(pixels * 1.2, cellSize) << cellSize;
        EXPECT_LE(pixels * 1.4, cellSize) << cellSize;
    }
}

} // namespace
