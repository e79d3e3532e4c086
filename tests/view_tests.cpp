// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns.h"
#include "recordingsurface.h"
#include "square.h"
#include "squareview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using recording::Call;
using recording::Figure;
using recording::Font;

// The starting arrangement in storage order, column by column, each from the top down.
constexpr std::array<int, 16> StartNumbers = {16, 5,  9, 4,  3,  10, 6,  15,
                                              2,  11, 7, 14, 13, 8,  12, 1};

// The calls of one paint onto a fresh paint box.
recording::Log paintLog(int width, int height, int outerHeight, SumPattern pattern) {
    recording::PaintSurface box(width, height);
    paintSquare(box, outerHeight, pattern);
    return box.log;
}

TEST(CellSize, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        int rounded;
    };
    for (const Case& c : std::vector<Case>{{0.5, 0},
                                           {1.5, 2},
                                           {2.5, 2},
                                           {92.5, 92},
                                           {129.5, 130},
                                           {2.4999, 2},
                                           {2.5001, 3},
                                           {-0.5, 0},
                                           {-1.5, -2},
                                           {-2.6, -3}})
        EXPECT_EQ(view::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(CellSize, FollowsTheOuterWindowHeight) {
    struct Case {
        int outerHeight;
        int cellSize;
    };
    const std::vector<Case> cases = {{700, 130}, {500, 92},  {300, 56},  {900, 166},
                                     {699, 129}, {721, 133}, {722, 134}, {724, 134},
                                     {711, 132}, {716, 132}, {717, 133}, {727, 134},
                                     {728, 135}, {732, 135}, {940, 174}, {946, 175}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outerHeight);
        EXPECT_EQ(view::cellSizeForOuterHeight(c.outerHeight), c.cellSize);

        ResetSquare();
        const recording::Log log = paintLog(695, 695, c.outerHeight, 0);
        EXPECT_EQ(CellSize, c.cellSize);
        const Call first = log.only("Rectangle").front();
        EXPECT_EQ(first.args[2] - first.args[0], c.cellSize + 1);
    }
}

TEST(GridPlacement, CentresTheGridAndTruncatesTheHalvingTowardZero) {
    struct Case {
        int width, height, outerHeight;
        int left, top;
    };
    const std::vector<Case> cases = {
        {695, 695, 724, 79, 79},  // the designed size: 79 white pixels on each side
        {695, 695, 711, 83, 83},  // cell 132
        {695, 695, 728, 77, 77},  // cell 135
        {695, 695, 940, 0, 0},    // (695 - 696) / 2 is 0, not -1
        {695, 695, 946, -2, -2},  // (695 - 700) / 2 is -2, not -3
        {800, 600, 724, 132, 32}, // only the paint box changed: same cells, new position
        {696, 694, 724, 80, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " Hw " << c.outerHeight);
        ResetSquare();
        const recording::Log log = paintLog(c.width, c.height, c.outerHeight, 0);
        const int cell = view::cellSizeForOuterHeight(c.outerHeight);
        EXPECT_EQ(view::gridOrigin(c.width, cell), c.left);
        EXPECT_EQ(view::gridOrigin(c.height, cell), c.top);
        EXPECT_EQ(log.only("Rectangle").front(),
                  (Call{"Rectangle", {c.left, c.top, c.left + cell + 1, c.top + cell + 1}, {}}));
    }
}

// A pixel of the paint box names the cell whose figure the drawing puts there; the lines two
// cells share go to the cell right of or below them, the grid's own edges to the grid.
TEST(GridGeometry, FindsTheCellUnderAPixel) {
    const view::GridGeometry grid(695, 695, 134); // grid from 79 to 615 in each direction
    struct Case {
        int x;
        int y;
        std::optional<view::CellPosition> cell;
    };
    const std::vector<Case> cases = {
        {79, 79, view::CellPosition{0, 0}},
        {146, 146, view::CellPosition{0, 0}},
        {212, 100, view::CellPosition{0, 0}},
        {213, 100, view::CellPosition{1, 0}},
        {100, 213, view::CellPosition{0, 1}},
        {615, 615, view::CellPosition{3, 3}},
        {548, 400, view::CellPosition{3, 2}},
        {78, 300, std::nullopt},
        {300, 78, std::nullopt},
        {616, 300, std::nullopt},
        {300, 616, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(grid.cellAt(c.x, c.y), c.cell);
    }
    // Every cell's figure is found again at its own top-left and bottom-right inner pixels.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const view::CellRect rect = grid.cell(column, row);
            const view::CellPosition here{column, row};
            EXPECT_EQ(grid.cellAt(rect.x1 + 1, rect.y1 + 1), here);
            EXPECT_EQ(grid.cellAt(rect.x2 - 3, rect.y2 - 3), here);
        }
    // A grid larger than the box starts left of it; the box's first pixel still finds a cell.
    EXPECT_EQ(view::GridGeometry(695, 695, 175).cellAt(0, 0), (view::CellPosition{0, 0}));
}

// The colours of the four highlight slots, as $00BBGGRR.
constexpr std::array<int, 4> SlotColors = {0x0060FFFF, 0x00FF80FF, 0x00FFFF60, 0x00FF8080};

// A pattern's fills written as its four rows from the top, each from column 0: a slot's digit,
// or a dot for an unfilled cell.
using Fills = std::array<const char*, 4>;
constexpr Fills NoFills = {"....", "....", "....", "...."};

// The designed window (Hw 724, a 695 x 695 paint box, 71 x 65 texts) with the starting
// arrangement: cell (c, r) outlined from (79 + 134c, 79 + 134r) to (214 + 134c, 214 + 134r) with
// a 2-pixel pen, then its number centred on (146 + 134c, 146 + 134r) at (centre - 35,
// centre - 32) in bold 40-point black Verdana with nothing behind it; column by column, each
// from the top down.
std::vector<Figure> designedPicture(const Fills& fills) {
    const Font font{"Verdana", 40, static_cast<int>(view::fsBold), 0};
    std::vector<Figure> picture;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const char slot = fills[static_cast<std::size_t>(r)][c];
            const std::optional<int> fill =
                slot == '.' ? std::nullopt
                            : std::optional<int>(SlotColors[static_cast<std::size_t>(slot - '0')]);
            const int left = 79 + 134 * c;
            const int top = 79 + 134 * r;
            picture.push_back(
                {Figure::Kind::Rectangle, {left, top, left + 135, top + 135}, {}, fill, 2, {}});
            picture.push_back({Figure::Kind::Text,
                               {left + 67 - 35, top + 67 - 32},
                               std::to_string(StartNumbers[static_cast<std::size_t>(4 * c + r)]),
                               std::nullopt,
                               0,
                               font});
        }
    return picture;
}

TEST(WorkedExample, DesignedWindowDrawsSixteenOutlinedNumberedCells) {
    ResetSquare();
    const recording::Log log = paintLog(695, 695, 724, 0);
    EXPECT_EQ(recording::figures(log), designedPicture(NoFills));

    const std::vector<Call> rectangles = log.only("Rectangle");
    ASSERT_EQ(rectangles.size(), 16u);
    EXPECT_EQ(rectangles.front().args, (std::vector<int>{79, 79, 214, 214}));
    EXPECT_EQ(rectangles[4].args[0], 213); // cell (1, 0) shares the line at x = 213
    EXPECT_EQ(rectangles.back().args, (std::vector<int>{481, 481, 616, 616}));
    EXPECT_EQ(log.only("TextOut").front().args, (std::vector<int>{111, 114}));
}

// One bitmap of the paint box's size, white when sized, reaches the box whole at (0, 0) once,
// after everything was drawn on it, and is released afterwards.
TEST(WorkedExample, DrawsOffScreenAndCopiesOnceAtTheEnd) {
    for (const auto& [width, height] : {std::pair{695, 695}, std::pair{800, 600}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        ResetSquare();
        const recording::Log log = paintLog(width, height, 724, 1);
        EXPECT_EQ(log.only("create").size(), 1u);
        EXPECT_EQ(log.only("setWidth"), (std::vector<Call>{{"setWidth", {width}, {}}}));
        EXPECT_EQ(log.only("setHeight"), (std::vector<Call>{{"setHeight", {height}, {}}}));
        const std::vector<Call> copies = log.only("box.Draw");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies.front().args, (std::vector<int>{0, 0, 1, width, height}));

        // The canvas is taken once both sizes are set, so the bitmap is white all over first.
        const auto position = [&](const std::string& op) {
            return std::find_if(log.calls.begin(), log.calls.end(),
                                [&](const Call& call) { return call.op == op; }) -
                   log.calls.begin();
        };
        EXPECT_LT(position("setWidth"), position("canvas"));
        EXPECT_LT(position("setHeight"), position("canvas"));
        ASSERT_GE(log.calls.size(), 2u);
        EXPECT_EQ(log.calls[log.calls.size() - 2].op, "box.Draw");
        EXPECT_EQ(log.calls.back(), (Call{"release", {1}, {}}));
    }
}

TEST(WorkedExample, OddAndEvenTextSizesHalveSeparately) {
    struct Case {
        int width, height;
        int x, y;
    };
    // Cell (0, 0) at Hw 724: left = top = 79, CellSize / 2 = 67.
    for (const Case& c :
         std::vector<Case>{{71, 65, 111, 114}, {70, 64, 111, 114}, {1, 1, 146, 146}}) {
        ResetSquare();
        recording::PaintSurface box(695, 695);
        box.log.textWidth = c.width;
        box.log.textHeight = c.height;
        paintSquare(box, 724, 0);
        EXPECT_EQ(box.log.only("TextOut").front().args, (std::vector<int>{c.x, c.y}))
            << c.width << "x" << c.height;
    }
}

// Fills for patterns of each kind, written out from their descriptions: every cell, a group in
// each column or row, two diagonals, four quadrants, two rhombi, and one of the shifted ones.
TEST(Fills, EachPatternFillsItsCellsInTheirSlotsColourAndNumbersStandOnTheFill) {
    struct Case {
        SumPattern pattern;
        Fills fills;
    };
    const Case cases[] = {
        {0, NoFills},
        {-1, NoFills},
        {18, NoFills},
        {1000, NoFills},
        {1, {"0123", "0123", "0123", "0123"}},  // vier Spalten
        {2, {"0000", "1111", "2222", "3333"}},  // vier Reihen
        {3, {"0..1", ".01.", ".10.", "1..0"}},  // zwei Diagonalen
        {10, {"0011", "0011", "3322", "3322"}}, // vier Quadrate
        {7, {"0..1", ".10.", ".01.", "1..0"}},  // zwei Rhomben
        {17, {".01.", ".01.", ".10.", ".10."}}, // zwei verschobene Spalten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ResetSquare();
        EXPECT_EQ(recording::figures(paintLog(695, 695, 724, c.pattern)), designedPicture(c.fills));
    }
}

TEST(Numbers, FollowTheArrangementNotThePattern) {
    ResetSquare();
    std::swap(Square[cellIndex(0, 0)], Square[cellIndex(3, 3)]);
    const std::vector<Call> texts = paintLog(695, 695, 724, 1).only("TextOut");
    EXPECT_EQ(texts.front().text, "1");
    EXPECT_EQ(texts.back().text, "16");
    EXPECT_EQ(texts[1].text, "5");
}

// A surface operation that throws ends the call: the failure passes on, nothing reaches the
// paint box, the bitmap is released, and the next paint draws the whole picture again.
TEST(Failure, PartWayNothingReachesThePaintBoxAndTheBitmapIsReleased) {
    struct Case {
        std::string op;
        int n;
    };
    const Case cases[] = {
        {"setHeight", 1}, {"canvas", 1},     {"setFontName", 1},   {"Rectangle", 1},
        {"TextOut", 5},   {"TextWidth", 16}, {"setBrushColor", 3}, {"box.Draw", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " #" << c.n);
        ResetSquare();
        recording::PaintSurface box(695, 695);
        box.log.failAt(c.op, c.n);
        EXPECT_THROW(paintSquare(box, 724, 1), recording::DrawingFailure);
        const std::vector<Call> copies = box.log.only("box.Draw");
        EXPECT_TRUE(copies.empty() || c.op == "box.Draw") << "a picture reached the paint box";
        EXPECT_EQ(box.log.calls.back(), (Call{"release", {1}, {}}));

        const recording::Log again = paintLog(695, 695, 724, 1);
        EXPECT_EQ(recording::figures(again), designedPicture({"0123", "0123", "0123", "0123"}));
    }
}

TEST(Failure, WhenTheBitmapCannotBeMadeNothingIsDrawn) {
    recording::PaintSurface box(695, 695);
    box.log.failAt("create", 1);
    EXPECT_THROW(paintSquare(box, 500, 1), recording::DrawingFailure);
    EXPECT_EQ(box.log.calls, (std::vector<Call>{{"create", {1}, {}}}));
}

} // namespace

namespace overlay {

using recording::Figure;

// The figures of one paint with the overlay onto a 695 × 695 box.
std::vector<Figure> paintWith(int outerHeight, const view::SquareOverlay& overlay,
                              int textHeight = 65) {
    ResetSquare();
    recording::PaintSurface box(695, 695);
    box.log.textHeight = textHeight;
    paintSquare(box, outerHeight, 1, overlay);
    return recording::figures(box.log);
}

// Whether the first figure's corners lie strictly inside the second's.
bool inside(const std::vector<int>& inner, const std::vector<int>& outer) {
    return inner[0] > outer[0] && inner[1] > outer[1] && inner[2] < outer[2] && inner[3] < outer[3];
}

// At Hw 724 the cells are 134 pixels and the grid starts at 79: the marks of 16 (cell 0, 0) and
// of 1 (cell 3, 3) in the overlay's colour, and the focus on 10 (cell 1, 1), a dark frame with a
// light one inside it, each inside its cell and drawn before the cell's number, so the number
// stays whole. Every other outline is the plain black 2-pixel one.
TEST(Overlay, MarksAndFocusAreFramesInsideTheirCellsUnderTheNumber) {
    view::SquareOverlay overlay{{16, 1}, view::CellPosition{1, 1}, ""};
    overlay.markColor = view::verdictColor(VerdictKind::NewGroup);
    const std::vector<Figure> drawn = paintWith(724, overlay);
    const auto cellOf = [](int c, int r) {
        return std::vector<int>{79 + 134 * c, 79 + 134 * r, 79 + 134 * c + 135, 79 + 134 * r + 135};
    };
    std::vector<std::pair<std::vector<int>, int>> frames;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Figure& figure = drawn[i];
        if (figure.kind != Figure::Kind::Rectangle)
            continue;
        if (figure.penColor == 0 && figure.penWidth == 2 && figure.behind != std::nullopt &&
            figure.at[2] - figure.at[0] == 135)
            continue; // a cell's own outline, filled: four columns colour every cell
        SCOPED_TRACE(testing::PrintToString(figure));
        EXPECT_EQ(figure.behind, std::nullopt) << "a frame hides the fill";
        frames.push_back({figure.at, figure.penColor});
        // The next figure is the number of the same cell, or a frame inside this one.
        ASSERT_LT(i + 1, drawn.size());
        if (drawn[i + 1].kind == Figure::Kind::Rectangle) {
            EXPECT_TRUE(inside(drawn[i + 1].at, figure.at));
        } else {
            EXPECT_EQ(drawn[i + 1].kind, Figure::Kind::Text);
        }
    }
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(inside(frames[0].first, cellOf(0, 0)));
    EXPECT_EQ(frames[0].second, static_cast<int>(overlay.markColor));
    EXPECT_TRUE(inside(frames[1].first, cellOf(1, 1)));
    EXPECT_EQ(frames[1].second, static_cast<int>(view::FocusColor));
    EXPECT_TRUE(inside(frames[2].first, frames[1].first));
    EXPECT_EQ(frames[2].second, static_cast<int>(view::FocusLightColor));
    EXPECT_TRUE(inside(frames[3].first, cellOf(3, 3)));
    EXPECT_EQ(frames[3].second, static_cast<int>(overlay.markColor));

    for (const Figure& figure : drawn) {
        if (figure.kind == Figure::Kind::Rectangle && figure.at[2] - figure.at[0] == 135) {
            EXPECT_EQ(figure.penColor, 0) << testing::PrintToString(figure);
            EXPECT_EQ(figure.penWidth, 2) << testing::PrintToString(figure);
        }
    }
}

// The mark is thick, and on a marked focus cell the focus frame lies inside the mark, so both
// are seen. The focus frame's light line lies right inside its dark one, the two at least 3
// pixels together, at the small cells of a low window as at the designed ones.
TEST(Overlay, FocusOnAMarkedCellLiesInsideTheMark) {
    for (const int outerHeight : {300, 724}) {
        SCOPED_TRACE(outerHeight);
        const std::vector<Figure> drawn =
            paintWith(outerHeight, {{10}, view::CellPosition{1, 1}, ""});
        const int cell = view::cellSizeForOuterHeight(outerHeight);
        std::vector<Figure> frames;
        for (const Figure& figure : drawn)
            if (figure.kind == Figure::Kind::Rectangle && figure.at[2] - figure.at[0] < cell + 1)
                frames.push_back(figure);
        ASSERT_EQ(frames.size(), 3u);
        const Figure& mark = frames[0];
        const Figure& dark = frames[1];
        const Figure& light = frames[2];
        EXPECT_GE(mark.penWidth, 3);
        EXPECT_GT(mark.penWidth, dark.penWidth);
        // The focus frame starts where the mark's pen has ended, with room between them.
        EXPECT_GT(dark.at[0], mark.at[0] + mark.penWidth);
        EXPECT_LT(dark.at[2], mark.at[2] - mark.penWidth);
        EXPECT_EQ(dark.penColor, static_cast<int>(view::FocusColor));
        EXPECT_EQ(light.penColor, static_cast<int>(view::FocusLightColor));
        EXPECT_GE(dark.penWidth + light.penWidth, 3);
        for (std::size_t side = 0; side < 2; ++side) {
            EXPECT_EQ(light.at[side], dark.at[side] + dark.penWidth);
            EXPECT_EQ(light.at[side + 2], dark.at[side + 2] - dark.penWidth);
        }
    }
}

// The line of text stays inside the box at every cell size: centred in the free margin under
// the grid while it fits there, else at the box's bottom edge on a white ground of its own.
TEST(Overlay, TextStaysInsideTheBoxUnderTheGridOrOnAGroundOfItsOwn) {
    struct Case {
        int outerHeight;
        int textHeight;
        bool underGrid;
    };
    const std::vector<Case> cases = {
        {724, 65, true},  {724, 19, true}, {695, 65, true},  {500, 65, true},
        {800, 65, false}, {800, 19, true}, {900, 19, false}, {1200, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Hw " << c.outerHeight << ", text " << c.textHeight);
        const std::vector<Figure> drawn =
            paintWith(c.outerHeight, {{}, std::nullopt, "16 + 3 = 19"}, c.textHeight);
        ASSERT_FALSE(drawn.empty());
        const Figure& text = drawn.back();
        ASSERT_EQ(text.text, "16 + 3 = 19");
        const int cell = view::cellSizeForOuterHeight(c.outerHeight);
        const int gridEnd = (695 - 4 * cell) / 2 + 4 * cell + 1;
        const int y = text.at[1];
        EXPECT_GE(y, 0);
        EXPECT_LE(y + c.textHeight, 695);
        // Where it fits nowhere under the grid it covers as little of it as it can.
        EXPECT_EQ(text.font->size, c.underGrid ? view::OverlayFontSize : view::MinOverlayFontSize);
        EXPECT_EQ(text.font->style, 0);
        if (c.underGrid) {
            EXPECT_GE(y, gridEnd);
            // As far from the grid as from the box's edge, to the pixel.
            EXPECT_LE(std::abs((y - gridEnd) - (695 - y - c.textHeight)), 1);
            EXPECT_EQ(text.behind, std::nullopt);
        } else {
            EXPECT_LT(y, gridEnd);
            EXPECT_EQ(text.behind, 0xFFFFFF);
        }
        // Centred across the box; the recording's texts are 71 pixels wide.
        EXPECT_EQ(text.at[0], (695 - 71) / 2);
    }
}

// A stand-in for a font: every character 12 pixels wide at 14 points, lines 4/3 of the size
// high, as at 96 pixels per inch.
view::TextExtent measured(const std::string& text, int points) {
    // Characters, not bytes: the separator's dot takes two.
    const auto characters = static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    return {characters * 12 * points / 14, (points * 4 + 2) / 3};
}

// The lines stand in the box, under the grid without touching it or each other while there is
// room, each no wider than the box, and together say all of each paragraph in order; they break
// between parts only, and get smaller only as far as they must.
TEST(Overlay, LinesBreakBetweenPartsAndShrinkToFitTheMargin) {
    const std::string verdict =
        "16 + 3 + 2 + 13 = 34 · neu gefunden, 12 von 86 · eine der vier Reihen";
    const std::string count = "Gefunden: 12 von 86";
    struct Case {
        int side;
        int cellSize;
        int fontSize;
        std::vector<std::string> paragraphs;
        std::size_t lines;
        int shownSize;
        bool overGrid;
    };
    const std::vector<Case> cases = {
        // The designed window: the verdict in two lines, the count in a third.
        {695, 134, 14, {verdict, count}, 3, 14, false},
        {695, 134, 14, {"16 + 3 = 19", count}, 2, 14, false},
        {695, 134, 14, {"", count}, 1, 14, false},
        // A small window: a smaller size where the margin is low.
        {400, 77, 14, {verdict, count}, 3, 10, false},
        // A view for a whole class, large text on a large box.
        {1400, 270, 28, {verdict, count}, 3, 28, false},
        // No room at all: at the smallest size, on the grid at the box's bottom.
        {695, 170, 14, {verdict, count}, 2, view::MinOverlayFontSize, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " px, cells " << c.cellSize << ", "
                                        << c.fontSize << " pt, " << c.paragraphs[0]);
        const view::GridGeometry grid(c.side, c.side, c.cellSize);
        const view::OverlayLayout layout =
            view::overlayLayout(grid, c.side, c.side, c.paragraphs, c.fontSize, measured);
        EXPECT_EQ(layout.fontSize, c.shownSize);
        EXPECT_EQ(layout.overGrid, c.overGrid);
        ASSERT_EQ(layout.lines.size(), c.lines);
        const int height = measured("", layout.fontSize).height;
        const int gridEnd = grid.top() + 4 * c.cellSize + 1;
        std::string said;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const view::OverlayLine& line = layout.lines[i];
            SCOPED_TRACE(line.text);
            const int width = measured(line.text, layout.fontSize).width;
            if (!c.overGrid) {
                EXPECT_LE(width, c.side);
                EXPECT_GE(line.y, gridEnd);
                EXPECT_EQ(line.x, (c.side - width) / 2);
            }
            EXPECT_LE(line.y + height, c.side);
            if (i > 0) {
                EXPECT_EQ(line.y, layout.lines[i - 1].y + height);
            }
            said += (said.empty() ? "" : " · ") + line.text;
        }
        std::string whole;
        for (const std::string& paragraph : c.paragraphs)
            if (!paragraph.empty())
                whole += (whole.empty() ? "" : " · ") + paragraph;
        EXPECT_EQ(said, whole);
        // One point larger would not have fitted.
        if (layout.fontSize < c.fontSize && !c.overGrid) {
            const view::OverlayLayout larger = view::overlayLayout(
                grid, c.side, c.side, c.paragraphs, layout.fontSize + 1, measured);
            EXPECT_EQ(larger.fontSize, layout.fontSize);
        }
    }
}

} // namespace overlay
