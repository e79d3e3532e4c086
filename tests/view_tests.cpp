// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns.h"
#include "recordingsurface.h"
#include "square.h"
#include "squareview.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using recording::Call;

// Read before main runs, so no test can have painted yet: CellSize is constant-initialised.
const int CellSizeAtStart = CellSize;

// The starting arrangement in storage order, column by column, each from the top down.
constexpr std::array<int, 16> StartNumbers = {16, 5,  9, 4,  3,  10, 6,  15,
                                              2,  11, 7, 14, 13, 8,  12, 1};

constexpr int Clear = static_cast<int>(view::BrushStyle::bsClear);

// The calls of one paint onto a fresh paint box.
recording::Log paintLog(int width, int height, int outerHeight, SumPattern pattern) {
    recording::PaintSurface box(width, height);
    paintSquare(box, outerHeight, pattern);
    return box.log;
}

TEST(CellSize, HoldsItsStartValueUntilTheFirstPaint) {
    EXPECT_EQ(CellSizeAtStart, 124);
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

TEST(WorkedExample, DesignedWindowPlacesCellsAndNumbers) {
    ResetSquare();
    const recording::Log log = paintLog(695, 695, 724, 0);
    const std::vector<Call> rectangles = log.only("Rectangle");
    const std::vector<Call> texts = log.only("TextOut");
    ASSERT_EQ(rectangles.size(), 16u);
    ASSERT_EQ(texts.size(), 16u);

    EXPECT_EQ(rectangles.front(), (Call{"Rectangle", {79, 79, 214, 214}, {}}));
    EXPECT_EQ(rectangles[4].args[0], 213); // cell (1, 0) shares the line at x = 213
    EXPECT_EQ(rectangles.back(), (Call{"Rectangle", {481, 481, 616, 616}, {}}));

    // A 71 × 65 text is centred on (146 + 134c, 146 + 134r) as (centre - 35, centre - 32).
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const int i = 4 * c + r;
            EXPECT_EQ(texts[i], (Call{"TextOut",
                                      {146 + 134 * c - 35, 146 + 134 * r - 32},
                                      std::to_string(StartNumbers[i])}))
                << "cell " << c << "," << r;
        }
    EXPECT_EQ(texts.front().args, (std::vector<int>{111, 114}));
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

// The calls of one whole paint, written out from the order the drawing must keep.
std::vector<Call> expectedCalls(SumPattern pattern) {
    std::vector<Call> calls = {
        {"create", {1}, {}},
        {"setPixelFormat", {static_cast<int>(view::PixelFormat::pf32bit)}, {}},
        {"setWidth", {695}, {}},
        {"setHeight", {695}, {}},
        {"canvas", {}, {}},
        {"setFontName", {}, "Verdana"},
        {"setFontSize", {40}, {}},
        {"setFontStyle", {static_cast<int>(view::fsBold)}, {}},
        {"setFontColor", {0}, {}},
        {"setPenWidth", {2}, {}},
    };
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const int left = 79 + 134 * c;
            const int top = 79 + 134 * r;
            const std::string number = std::to_string(StartNumbers[4 * c + r]);
            calls.push_back({"setBrushStyle", {Clear}, {}});
            if (const CellColorSlot slot = PatternCellSlot(pattern, c, r))
                calls.push_back({"setBrushColor", {static_cast<int>(PatternColors.at(*slot))}, {}});
            calls.push_back({"Rectangle", {left, top, left + 135, top + 135}, {}});
            calls.push_back({"setBrushStyle", {Clear}, {}});
            calls.push_back({"TextHeight", {}, number});
            calls.push_back({"TextWidth", {}, number});
            calls.push_back({"TextOut", {left + 67 - 35, top + 67 - 32}, number});
        }
    calls.push_back({"box.Draw", {0, 0, 1, 695, 695}, {}});
    calls.push_back({"release", {1}, {}});
    return calls;
}

TEST(CallSequence, WholePaintInOrderForEveryPattern) {
    for (SumPattern pattern = -1; pattern <= PatternCount + 1; ++pattern) {
        SCOPED_TRACE(pattern);
        ResetSquare();
        const recording::Log log = paintLog(695, 695, 724, pattern);
        EXPECT_EQ(log.calls, expectedCalls(pattern));
    }
}

TEST(CallSequence, FillsFollowThePatternTable) {
    struct Case {
        SumPattern pattern;
        std::size_t filled;
    };
    const std::vector<Case> cases = {{0, 0},  {-1, 0},  {18, 0}, {1000, 0}, {1, 16},
                                     {2, 16}, {10, 16}, {3, 8},  {7, 8},    {17, 8}};
    for (const Case& c : cases) {
        ResetSquare();
        const recording::Log log = paintLog(695, 695, 724, c.pattern);
        EXPECT_EQ(log.only("setBrushColor").size(), c.filled) << c.pattern;
    }

    // "vier Spalten": column c in the colour of slot c, four cells each.
    ResetSquare();
    const std::vector<Call> fills = paintLog(695, 695, 724, 1).only("setBrushColor");
    ASSERT_EQ(fills.size(), 16u);
    for (std::size_t i = 0; i < fills.size(); ++i)
        EXPECT_EQ(fills[i].args.front(), static_cast<int>(PatternColors.at(i / 4))) << i;
}

TEST(CallSequence, NumbersFollowTheArrangementNotThePattern) {
    ResetSquare();
    std::swap(Square[cellIndex(0, 0)], Square[cellIndex(3, 3)]);
    const std::vector<Call> texts = paintLog(695, 695, 724, 1).only("TextOut");
    EXPECT_EQ(texts.front().text, "1");
    EXPECT_EQ(texts.back().text, "16");
    EXPECT_EQ(texts[1].text, "5");
}

// A surface operation that throws ends the call where it is.
class Failure : public testing::Test {
protected:
    void SetUp() override { paintOnceAt724(); }

    // A good call first, so CellSize holds 134 and a failing call at Hw 500 shows whether it
    // got as far as computing 92.
    static void paintOnceAt724() {
        ResetSquare();
        paintLog(695, 695, 724, 0);
        ASSERT_EQ(CellSize, 134);
    }

    recording::PaintSurface box{695, 695};
};

TEST_F(Failure, PartWayNothingReachesThePaintBoxAndTheBitmapIsReleased) {
    struct Case {
        std::string op;
        int n;
        int cellSize;           // 134 where the call failed before computing the cell size
        std::size_t textsDrawn; // TextOut calls recorded, the failing one included
    };
    const std::vector<Case> cases = {
        {"TextOut", 5, 92, 5},       {"Rectangle", 1, 92, 0}, {"TextWidth", 16, 92, 15},
        {"setHeight", 1, 134, 0},    {"canvas", 1, 134, 0},   {"setFontName", 1, 92, 0},
        {"setBrushColor", 3, 92, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " #" << c.n);
        paintOnceAt724();
        recording::PaintSurface failing(695, 695);
        failing.log.failAt(c.op, c.n);
        EXPECT_THROW(paintSquare(failing, 500, 1), recording::DrawingFailure);

        const std::vector<Call>& calls = failing.log.calls;
        EXPECT_TRUE(failing.log.only("box.Draw").empty());
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back(), (Call{"release", {1}, {}}));
        EXPECT_EQ(calls[calls.size() - 2].op, c.op); // nothing after the failing operation
        EXPECT_EQ(failing.log.only("TextOut").size(), c.textsDrawn);
        EXPECT_EQ(CellSize, c.cellSize);
    }
}

TEST_F(Failure, WhenTheBitmapCannotBeMadeNothingElseHappens) {
    box.log.failAt("create", 1);
    EXPECT_THROW(paintSquare(box, 500, 1), recording::DrawingFailure);
    EXPECT_EQ(box.log.calls, (std::vector<Call>{{"create", {1}, {}}}));
    EXPECT_EQ(CellSize, 134);
}

TEST_F(Failure, TheCopyOntoThePaintBoxFailingStillReleasesTheBitmap) {
    box.log.failAt("box.Draw", 1);
    EXPECT_THROW(paintSquare(box, 500, 0), recording::DrawingFailure);
    EXPECT_EQ(box.log.only("TextOut").size(), 16u);
    EXPECT_EQ(box.log.calls.back(), (Call{"release", {1}, {}}));
    EXPECT_EQ(CellSize, 92);
}

} // namespace
