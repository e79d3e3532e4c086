// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmappaintbox.h"
#include "gridlines.h"
#include "patterns.h"
#include "square.h"
#include "squareview.h"
#include "tbitmap.h"
#include "tcanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// $00BBGGRR decoded by hand, as the colour a pixel must show.
QRgb rgbOf(Color color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

bool isGrey(QRgb p) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

// The designed window: a 695 × 695 paint box, outer height 724, cells of 134 from 79.
constexpr int Side = 695;
constexpr int Cell = 134;
constexpr int Origin = 79;

QImage paintDesigned(SumPattern pattern) {
    ResetSquare();
    BitmapPaintBox box(Side, Side);
    paintSquare(box, 724, pattern);
    return box.image();
}

TEST(SquarePicture, BlankPatternIsBlackOnWhiteInsideTheGrid) {
    for (SumPattern pattern : {0, -1, 18}) {
        SCOPED_TRACE(pattern);
        const QImage image = paintDesigned(pattern);
        int ink = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const QRgb p = pixel(image, x, y);
                const bool inGrid = x >= Origin && x <= 615 && y >= Origin && y <= 615;
                if (!inGrid) {
                    ASSERT_EQ(p, White) << x << "," << y;
                }
                ASSERT_TRUE(isGrey(p)) << x << "," << y;
                ink += p != White;
            }
        EXPECT_GT(ink, 0);
    }
}

TEST(SquarePicture, OutlinesAreTwoPixelsOnTheCellEdges) {
    const QImage image = paintDesigned(0);
    // Along a row through the cells' upper parts, clear of the numbers.
    const int y = Origin + 10;
    for (int x = Origin - 3; x <= 615 + 3; ++x) {
        bool onLine = false;
        for (int k = 0; k <= 4; ++k) {
            const int edge = Origin + k * Cell;
            // The outer edges are drawn inside the grid; inner edges get both cells' strips.
            const int from = k == 0 ? edge : edge - 1;
            const int to = k == 4 ? edge : edge + 1;
            onLine = onLine || (x >= from && x <= to);
        }
        EXPECT_EQ(pixel(image, x, y), onLine ? Black : White) << x;
    }
}

TEST(SquarePicture, FourColumnsFillEachColumnInItsSlotColour) {
    const QImage image = paintDesigned(1);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
            const CellColorSlot slot = PatternCellSlot(1, c, r);
            ASSERT_TRUE(slot);
            const QRgb fill = rgbOf(PatternColors.at(*slot));
            const int left = Origin + c * Cell;
            const int top = Origin + r * Cell;
            // Inside the outlines every pixel is the fill or the number's ink over it: never
            // white, and no channel brighter than the fill.
            int filled = 0;
            for (int y = top + 2; y <= top + Cell - 2; ++y)
                for (int x = left + 2; x <= left + Cell - 2; ++x) {
                    const QRgb p = pixel(image, x, y);
                    ASSERT_NE(p, White) << x << "," << y;
                    ASSERT_LE(qRed(p), qRed(fill));
                    ASSERT_LE(qGreen(p), qGreen(fill));
                    ASSERT_LE(qBlue(p), qBlue(fill));
                    filled += p == fill;
                }
            EXPECT_GT(filled, (Cell - 3) * (Cell - 3) / 2);
            EXPECT_EQ(pixel(image, left + 5, top + 5), fill);
        }
    // Slot 0 is light yellow, 255, 255, 96.
    EXPECT_EQ(pixel(image, Origin + 5, Origin + 5), qRgb(255, 255, 96));
}

TEST(SquarePicture, SameInputsGiveIdenticalPixels) {
    ResetSquare();
    BitmapPaintBox box(Side, Side);
    paintSquare(box, 724, 3);
    const QImage first = box.image().copy();
    paintSquare(box, 724, 3);
    EXPECT_EQ(box.image(), first);

    // And a change of pattern does change them, so the comparison can tell.
    paintSquare(box, 724, 4);
    EXPECT_NE(box.image(), first);
}

TEST(SquarePicture, GridLargerThanTheBoxIsCutOffAtItsEdges) {
    ResetSquare();
    BitmapPaintBox box(Side, Side);
    paintSquare(box, 946, 0);
    ASSERT_EQ(CellSize, 175);
    const QImage& image = box.image();
    // The grid starts at -2: its outer outlines fall outside the box, the inner lines at
    // -2 + 175k for k = 1 to 3 are three pixels wide.
    const std::vector<int> innerLines = {173, 348, 523};
    for (int y : {0, 10, Side - 1}) {
        for (int x = 0; x < Side; ++x) {
            bool onLine = false;
            for (int line : innerLines)
                onLine = onLine || (x >= line - 1 && x <= line + 1);
            EXPECT_EQ(pixel(image, x, y), onLine ? Black : White) << x << "," << y;
        }
    }
}

// The same picture on screens of more device pixels: the bitmap has the device pixels, the
// drawing still works in logical ones.
class SquareAtRatio : public testing::TestWithParam<qreal> {
protected:
    qreal ratio() const { return GetParam(); }
    // The device pixel inside logical pixel v.
    int device(int v) const { return static_cast<int>(std::floor((v + 0.5) * ratio())); }

    QImage paint(SumPattern pattern, int outerHeight = 724) const {
        ResetSquare();
        BitmapPaintBox box(Side, Side, ratio());
        paintSquare(box, outerHeight, pattern);
        return box.image();
    }
};

TEST_P(SquareAtRatio, EveryLineOfAKindHasOneWidthWhereTheLogicalLineIs) {
    // The designed window, and the offscreen one without a frame, whose cells of an odd size
    // put every other line on half a device pixel at 1.5.
    struct Grid {
        int outerHeight, cell, origin;
    };
    for (const Grid& grid : {Grid{724, Cell, Origin}, Grid{695, 129, 89}}) {
        SCOPED_TRACE(testing::Message() << "outer height " << grid.outerHeight);
        const QImage image = paint(0, grid.outerHeight);
        EXPECT_EQ(CellSize, grid.cell) << "the cell size follows the logical outer height";
        ASSERT_GE(image.width(), Side * ratio());
        ASSERT_LT(image.width(), (Side + 1) * ratio());
        // Rows and columns through each row and column of cells, clear of the numbers.
        for (int k = 0; k < 4; ++k)
            for (bool across : {true, false}) {
                SCOPED_TRACE(testing::Message() << (across ? "row " : "column ") << k);
                const std::vector<gridlines::Run> lines =
                    gridlines::runs(image, device(grid.origin + k * grid.cell + 10), across, Black);
                ASSERT_EQ(lines.size(), 5u);
                const gridlines::Widths widths = gridlines::widths(lines);
                ASSERT_EQ(widths.outer.size(), 1u);
                ASSERT_EQ(widths.inner.size(), 1u);
                // As wide as the logical lines (2 pixels outside, 3 where two cells meet),
                // within a device pixel.
                EXPECT_LE(std::abs(*widths.outer.begin() - 2 * ratio()), 1.0);
                EXPECT_LE(std::abs(*widths.inner.begin() - 3 * ratio()), 1.0);
                for (int line = 0; line < 5; ++line) {
                    const int first = grid.origin + line * grid.cell - (line == 0 ? 0 : 1);
                    EXPECT_LE(std::abs(lines[line].start - first * ratio()), 1.0)
                        << "line " << line;
                }
            }
    }
}

TEST_P(SquareAtRatio, FillsMeetTheLinesWithoutSeams) {
    // Blank cells are white up to the lines, filled ones their colour: no pixel between.
    for (SumPattern pattern : {0, 1}) {
        const QImage image = paint(pattern);
        for (int r = 0; r < 4; ++r) {
            const int y = device(Origin + r * Cell + 10);
            const std::vector<gridlines::Run> lines = gridlines::runs(image, y, true, Black);
            ASSERT_EQ(lines.size(), 5u);
            for (int c = 0; c < 4; ++c) {
                const CellColorSlot slot = PatternCellSlot(pattern, c, r);
                const QRgb fill = slot ? rgbOf(PatternColors.at(*slot)) : White;
                for (int x = lines[c].start + lines[c].length; x < lines[c + 1].start; ++x)
                    ASSERT_EQ(pixel(image, x, y), fill)
                        << "pattern " << pattern << " cell " << c << "," << r << " x " << x;
            }
        }
    }
}

TEST_P(SquareAtRatio, NumbersKeepTheirLogicalSize) {
    // The same number on a ground of one logical cell, at ratio 1 and at this ratio.
    const auto inkOfNumber = [](qreal ratio, int& textHeight) {
        TBitmap bitmap(120, 90, ratio);
        TCanvas& canvas = bitmap.canvas();
        canvas.setFontName("Verdana");
        canvas.setFontSize(40);
        canvas.setFontStyle(view::fsBold);
        canvas.setBrushStyle(view::BrushStyle::bsClear);
        EXPECT_EQ(canvas.font().pixelSize(), 53);
        textHeight = canvas.TextHeight("16");
        canvas.TextOut(10, 10, "16");
        bitmap.finish();
        return bitmap.image();
    };
    int logicalHeight = 0;
    int scaledHeight = 0;
    const QImage one = inkOfNumber(1.0, logicalHeight);
    const QImage scaled = inkOfNumber(ratio(), scaledHeight);
    EXPECT_EQ(scaledHeight, logicalHeight) << "measured in logical pixels at every ratio";

    const auto ink = [](const QImage& image) {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != White) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    const QRect base = ink(one);
    const QRect big = ink(scaled);
    ASSERT_FALSE(base.isEmpty());
    // Drawn at the device size, within the rounding of an edge on either side.
    const qreal slack = ratio() + 1;
    EXPECT_LE(std::abs(big.height() - base.height() * ratio()), slack);
    EXPECT_LE(std::abs(big.width() - base.width() * ratio()), slack);
    EXPECT_LE(std::abs(big.top() - base.top() * ratio()), slack);
    EXPECT_LE(std::abs(big.left() - base.left() * ratio()), slack);
}

INSTANTIATE_TEST_SUITE_P(Ratios, SquareAtRatio, testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const testing::TestParamInfo<qreal>& info) {
                             return std::to_string(static_cast<int>(info.param * 100)) + "percent";
                         });

// A white bitmap with a canvas, for the single operations.
struct Sheet {
    Sheet(int width, int height) : bitmap(width, height) {}
    TBitmap bitmap;
    TCanvas& canvas() { return bitmap.canvas(); }
    const QImage& image() const { return bitmap.image(); }
};

TEST(TBitmapSizing, IsWhiteInEveryPixelOnceBothSizesAreSet) {
    TBitmap bitmap;
    bitmap.setPixelFormat(view::PixelFormat::pf32bit);
    bitmap.setWidth(31);
    EXPECT_TRUE(bitmap.image().isNull());
    bitmap.setHeight(17);
    const QImage& image = bitmap.image();
    ASSERT_EQ(image.size(), QSize(31, 17));
    EXPECT_EQ(image.depth(), 32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 31; ++x)
            ASSERT_EQ(pixel(image, x, y), White);
}

TEST(TBitmapSizing, SizeBeyondTheRasterEngineThrowsAndLeavesNoImage) {
    TBitmap bitmap;
    bitmap.setWidth(40000);
    EXPECT_THROW(bitmap.setHeight(2), EBitmapError);
    EXPECT_TRUE(bitmap.image().isNull());
    // The same bitmap takes a size it can have afterwards.
    bitmap.setWidth(3);
    EXPECT_EQ(bitmap.image().size(), QSize(3, 2));
}

// A paint box too wide for any bitmap: the drawing ends with the failure, and nothing reaches
// the paint box.
TEST(SquarePicture, BitmapThatCannotBeHadFailsTheDrawingAndLeavesTheBoxAlone) {
    class TooWide : public BitmapPaintBox {
    public:
        TooWide() : BitmapPaintBox(20, 20) {}
        int width() const override { return 40000; }
    } box;
    ResetSquare();
    const QImage before = box.image().copy();
    EXPECT_THROW(paintSquare(box, 724, 1), EBitmapError);
    EXPECT_EQ(box.image(), before);
}

TEST(TCanvasRectangle, CoversX1ToX2MinusOneWithTheOutlineInside) {
    const QRgb behind = qRgb(0, 0, 255);
    struct Case {
        const char* brush;
        std::function<void(TCanvas&)> set;
        QRgb inside;
    };
    const std::vector<Case> cases = {
        {"solid white", [](TCanvas& c) { c.setBrushColor(0x00FFFFFF); }, White},
        {"clear", [](TCanvas& c) { c.setBrushStyle(view::BrushStyle::bsClear); }, behind},
        {"red", [](TCanvas& c) { c.setBrushColor(0x000000FF); }, qRgb(255, 0, 0)},
        {"red made clear",
         [](TCanvas& c) {
             c.setBrushColor(0x000000FF);
             c.setBrushStyle(view::BrushStyle::bsClear);
         },
         behind},
        {"clear made solid by a colour",
         [](TCanvas& c) {
             c.setBrushStyle(view::BrushStyle::bsClear);
             c.setBrushColor(0x0000FF00);
         },
         qRgb(0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brush);
        Sheet sheet(20, 16);
        TCanvas& canvas = sheet.canvas();
        // A blue ground behind the figure, to tell a clear brush from a white fill.
        canvas.setBrushColor(0x00FF0000);
        canvas.setPenWidth(1);
        canvas.Rectangle(-1, -1, 21, 17);

        c.set(canvas);
        canvas.setPenWidth(2);
        canvas.Rectangle(3, 4, 13, 10);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inFigure = x >= 3 && x <= 12 && y >= 4 && y <= 9;
                const bool onOutline = inFigure && (x <= 4 || x >= 11 || y <= 5 || y >= 8);
                const QRgb expected = onOutline ? Black : inFigure ? c.inside : behind;
                ASSERT_EQ(pixel(sheet.image(), x, y), expected) << x << "," << y;
            }
    }
}

// Where logical pixels fall on device pixels, worked out by hand: a logical edge x lies at
// x × ratio rounded half up, a pixel is the ratio rounded up wide wherever it stands, and the
// last pixel of a surface ends with the surface, which is its length × ratio rounded up.
TEST(DevicePixelMapping, LastPixelEndsWithTheSurface) {
    struct Case {
        qreal ratio;
        int length;    // of the surface, in logical pixels
        int side;      // its device length
        int lastAt;    // where its last logical pixel begins
        int lastAfter; // and where it ends
        int pen2;      // the device width of a 2-pixel pen
    };
    const Case cases[] = {
        {1.0, 3, 3, 2, 3, 2},  {1.25, 3, 4, 3, 4, 3}, // a whole pixel from 3 would end at 5
        {1.25, 4, 5, 4, 5, 3},                        // and from 4 at 6
        {1.25, 5, 7, 5, 7, 3}, {1.5, 2, 3, 2, 3, 3},  // from 2 at 4
        {1.5, 3, 5, 3, 5, 3},  {1.5, 695, 1043, 1041, 1043, 3},
        {1.75, 3, 6, 4, 6, 4}, {1.75, 4, 7, 5, 7, 4},
        {2.0, 3, 6, 4, 6, 4},  {2.0, 695, 1390, 1388, 1390, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", length " << c.length);
        const DevicePixels scale(c.ratio);
        EXPECT_EQ(scale.side(c.length), c.side);
        EXPECT_EQ(scale.at(c.length - 1), c.lastAt);
        EXPECT_EQ(scale.after(c.length - 1, c.side), c.lastAfter);
        EXPECT_EQ(scale.pen(2), c.pen2);
    }
}

// Every pixel of a surface, at every ratio a desktop offers, lies on the surface and covers at
// least one device pixel; where the ratio is whole, pixels meet without a gap or an overlap. The
// pixel just past the surface keeps its place.
TEST(DevicePixelMapping, EveryPixelLiesOnItsSurface) {
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const DevicePixels scale(ratio);
        for (int length = 1; length <= 64; ++length) {
            const int end = scale.side(length);
            ASSERT_GE(end, length * ratio) << ratio << " " << length;
            ASSERT_LT(end, length * ratio + 1) << ratio << " " << length;
            for (int x = 0; x < length; ++x) {
                SCOPED_TRACE(testing::Message()
                             << "ratio " << ratio << ", length " << length << ", pixel " << x);
                ASSERT_GE(scale.at(x), 0);
                ASSERT_LE(scale.after(x, end), end);
                ASSERT_GT(scale.after(x, end), scale.at(x));
                if (ratio == std::floor(ratio)) {
                    ASSERT_EQ(scale.after(x, end), scale.at(x + 1));
                }
            }
            // A figure reaching past the surface is cut off at its edge, not drawn inside it.
            ASSERT_EQ(scale.after(length, end), scale.after(length)) << ratio << " " << length;
        }
    }
}

// An outline along the edges of its bitmap keeps its width on all four sides, at every ratio a
// desktop offers, whether or not the bitmap's last pixel is a whole device width.
TEST(TCanvasRectangle, OutlineAlongTheBitmapsEdgesIsEquallyWideOnAllSides) {
    // The run of black device pixels from one end of a row or column of the image inwards.
    const auto run = [](const QImage& image, int at, bool across, bool fromEnd) {
        const int length = across ? image.width() : image.height();
        int black = 0;
        for (int i = 0; i < length; ++i) {
            const int p = fromEnd ? length - 1 - i : i;
            if (pixel(image, across ? p : at, across ? at : p) != Black)
                break;
            ++black;
        }
        return black;
    };
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (int penWidth : {1, 2})
            for (int side = 8; side <= 16; ++side) {
                SCOPED_TRACE(testing::Message()
                             << "ratio " << ratio << ", pen " << penWidth << ", side " << side);
                TBitmap bitmap(side, side, ratio);
                TCanvas& canvas = bitmap.canvas();
                canvas.setBrushStyle(view::BrushStyle::bsClear);
                canvas.setPenWidth(penWidth);
                canvas.Rectangle(0, 0, side, side);
                bitmap.finish();
                const QImage& image = bitmap.image();
                const int width = run(image, image.height() / 2, true, false);
                ASSERT_GE(width, penWidth * ratio);
                EXPECT_EQ(run(image, image.height() / 2, true, true), width) << "right";
                EXPECT_EQ(run(image, image.width() / 2, false, false), width) << "top";
                EXPECT_EQ(run(image, image.width() / 2, false, true), width) << "bottom";
            }
}

TEST(TCanvasRectangle, ClearBrushResetsItsColourToWhite) {
    Sheet sheet(8, 8);
    TCanvas& canvas = sheet.canvas();
    canvas.setBrushColor(0x000000FF);
    canvas.setBrushStyle(view::BrushStyle::bsClear);
    canvas.setBrushStyle(view::BrushStyle::bsSolid);
    canvas.Rectangle(0, 0, 8, 8);
    EXPECT_EQ(pixel(sheet.image(), 4, 4), White);
    EXPECT_EQ(pixel(sheet.image(), 0, 0), Black);
}

// The program's font: Verdana, 40 points, bold.
void setProgramFont(TCanvas& canvas) {
    canvas.setFontName("Verdana");
    canvas.setFontSize(40);
    canvas.setFontStyle(view::fsBold);
    canvas.setFontColor(0x00000000);
}

struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, count = 0;
};

InkBox inkOf(const QImage& image, QRgb ground) {
    InkBox ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

TEST(TCanvasText, FallbackFaceHasA53PixelCharacterCell) {
    Sheet sheet(200, 120);
    TCanvas& canvas = sheet.canvas();
    setProgramFont(canvas);
    EXPECT_EQ(canvas.font().pixelSize(), 53);
    EXPECT_TRUE(canvas.font().bold());
    // The full cell, internal leading included, is at least the character height.
    EXPECT_GE(canvas.TextHeight("16"), 53);
    EXPECT_LT(canvas.TextHeight("16"), 2 * 53);
    EXPECT_GT(canvas.TextWidth("16"), canvas.TextWidth("1"));
    EXPECT_GT(canvas.TextWidth("1"), 10);
}

TEST(TCanvasText, TextOutPutsTheCellsTopLeftAtTheGivenPoint) {
    Sheet sheet(240, 160);
    TCanvas& canvas = sheet.canvas();
    setProgramFont(canvas);
    canvas.setBrushStyle(view::BrushStyle::bsClear);
    const int x = 40, y = 30;
    const int width = canvas.TextWidth("16");
    const int height = canvas.TextHeight("16");
    canvas.TextOut(x, y, "16");

    const InkBox ink = inkOf(sheet.image(), White);
    ASSERT_GT(ink.count, 100) << "the fallback face drew nothing";
    EXPECT_GE(ink.left, x);
    EXPECT_GE(ink.top, y);
    EXPECT_LT(ink.right, x + width + 2);
    EXPECT_LT(ink.bottom, y + height);
    // The ink begins near the cell's top-left corner, not shifted by a baseline's height.
    EXPECT_LT(ink.top, y + height / 2);
    EXPECT_LE(ink.left, x + width / 4);
}

TEST(TCanvasText, ClearBrushPaintsNothingBehindTheTextSolidFillsTheCell) {
    struct Case {
        bool solid;
        QRgb corner;
    };
    for (const Case& c : std::vector<Case>{{false, qRgb(0, 0, 255)}, {true, qRgb(255, 0, 0)}}) {
        SCOPED_TRACE(c.solid ? "solid" : "clear");
        Sheet sheet(240, 160);
        TCanvas& canvas = sheet.canvas();
        canvas.setBrushColor(0x00FF0000); // blue ground
        canvas.setPenWidth(1);
        canvas.Rectangle(-1, -1, 241, 161);
        setProgramFont(canvas);
        if (c.solid)
            canvas.setBrushColor(0x000000FF);
        else
            canvas.setBrushStyle(view::BrushStyle::bsClear);
        const int x = 40, y = 30;
        const int width = canvas.TextWidth("16");
        const int height = canvas.TextHeight("16");
        canvas.TextOut(x, y, "16");

        // The cell's corners carry no ink: they show what is behind the text.
        EXPECT_EQ(pixel(sheet.image(), x, y), c.corner);
        EXPECT_EQ(pixel(sheet.image(), x + width - 1, y + height - 1), c.corner);
        // Outside the cell the ground is untouched.
        EXPECT_EQ(pixel(sheet.image(), x - 1, y - 1), qRgb(0, 0, 255));
        EXPECT_EQ(pixel(sheet.image(), x + width, y + height), qRgb(0, 0, 255));
    }
}

// A text is shaped once for its measuring and its drawing; what lands on the image is still
// exactly what Qt's own drawText puts there from the cell's baseline, at every ratio.
TEST(TCanvasText, DrawsWhatQtsDrawTextDraws) {
    struct Font {
        int points;
        view::FontStyles style;
    };
    const std::vector<std::string> texts{"", "16", "7",
                                         "16 + 3 + 2 + 13 = 34 · neu gefunden, 12 von 86"};
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (const Font font : {Font{40, view::fsBold}, Font{14, 0}})
            for (const std::string& text : texts)
                for (const bool measuredFirst : {true, false}) {
                    SCOPED_TRACE(testing::Message() << ratio << " " << font.points << " " << text
                                                    << (measuredFirst ? " measured" : ""));
                    TBitmap bitmap(460, 90, ratio);
                    TCanvas& canvas = bitmap.canvas();
                    canvas.setFontName("Verdana");
                    canvas.setFontSize(font.points);
                    canvas.setFontStyle(font.style);
                    canvas.setFontColor(0x00000000);
                    canvas.setBrushStyle(view::BrushStyle::bsClear);
                    QImage expected = bitmap.image().copy();
                    const QString string = QString::fromStdString(text);
                    const QFontMetrics metrics(canvas.font(), &expected);
                    // Another text measured in between must not be drawn in its place.
                    canvas.TextWidth("1");
                    if (measuredFirst) {
                        EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(string));
                    }
                    canvas.TextOut(7, 11, text);
                    bitmap.finish();

                    QPainter painter(&expected);
                    painter.setTransform(QTransform::fromScale(ratio, ratio));
                    painter.setFont(canvas.font());
                    painter.setPen(Qt::black);
                    painter.drawText(7, 11 + metrics.ascent(), string);
                    painter.end();
                    EXPECT_TRUE(bitmap.image() == expected);
                }
}

TEST(TCanvasDraw, CopiesTheBitmapOneToOneClippedToTheTarget) {
    Sheet source(6, 4);
    source.canvas().setBrushColor(0x000000FF);
    source.canvas().setPenWidth(1);
    source.canvas().Rectangle(0, 0, 6, 4); // black frame, red inside

    struct Case {
        int x, y;
    };
    for (const Case& c : std::vector<Case>{{3, 5}, {17, -2}, {-4, 14}, {30, 30}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Sheet target(20, 16);
        target.canvas().Draw(c.x, c.y, source.bitmap);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                const int sx = x - c.x, sy = y - c.y;
                const bool covered = sx >= 0 && sx < 6 && sy >= 0 && sy < 4;
                ASSERT_EQ(pixel(target.image(), x, y),
                          covered ? pixel(source.image(), sx, sy) : White)
                    << x << "," << y;
            }
    }
}

TEST(TCanvasDraw, WholeTargetDrawKeepsBothImagesIndependent) {
    Sheet source(12, 10);
    source.canvas().setBrushColor(0x000000FF);
    source.canvas().Rectangle(2, 2, 9, 8);
    const QImage drawn = source.image().copy();

    Sheet target(12, 10);
    target.canvas().Draw(0, 0, source.bitmap);
    EXPECT_EQ(target.image(), drawn);

    // Drawing on either afterwards leaves the other as it was.
    source.canvas().setBrushColor(0x0000FF00);
    source.canvas().Rectangle(0, 0, 12, 10);
    EXPECT_EQ(target.image(), drawn);
    const QImage redrawnSource = source.image().copy();
    target.canvas().setBrushColor(0x00FF0000);
    target.canvas().Rectangle(4, 4, 6, 6);
    EXPECT_EQ(source.image(), redrawnSource);
    EXPECT_EQ(pixel(target.image(), 3, 3), pixel(drawn, 3, 3));
    EXPECT_EQ(pixel(target.image(), 5, 5), Black);
}

// A picture that holds pixels only from a drawing until it is shown, as a paint box's does.
TEST(TCanvasDraw, EmptyTargetOfASetSizeIsMadeOnlyByDrawing) {
    Sheet source(12, 10);
    source.canvas().setBrushColor(0x000000FF);
    source.canvas().Rectangle(2, 2, 9, 8);
    const QImage drawn = source.image().copy();

    QImage picture;
    TCanvas canvas(picture);
    canvas.setDeviceSize(QSize(12, 10));
    EXPECT_TRUE(picture.isNull());
    // A whole bitmap of that size becomes the picture, without a copy of its pixels.
    canvas.Draw(0, 0, source.bitmap);
    EXPECT_EQ(picture, drawn);
    EXPECT_EQ(picture.constBits(), source.image().constBits());

    // Another size lets that picture go; a part drawn then lands on a clear one of the new size.
    canvas.setDeviceSize(QSize(15, 10));
    EXPECT_TRUE(picture.isNull());
    canvas.Draw(3, 0, source.bitmap);
    ASSERT_EQ(picture.size(), QSize(15, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(pixel(picture, x, y), x < 3 ? qRgba(0, 0, 0, 0) : pixel(drawn, x - 3, y))
                << x << "," << y;
}

TEST(TCanvasDraw, OntoAnImageOfAnotherFormatConvertsThePixels) {
    Sheet source(12, 10);
    source.canvas().setBrushColor(0x0060FFFF);
    source.canvas().Rectangle(2, 2, 9, 8);

    QImage screen(12, 10, QImage::Format_RGB32);
    screen.fill(Qt::black);
    TCanvas canvas(screen);
    canvas.Draw(0, 0, source.bitmap);
    EXPECT_EQ(screen.format(), QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(pixel(screen, x, y), pixel(source.image(), x, y)) << x << "," << y;
    EXPECT_EQ(pixel(screen, 5, 5), qRgb(255, 255, 96));
}

TEST(TCanvasDraw, ABitmapFromElsewhereIsRefusedAndTheTargetKeepsItsPixels) {
    // A bitmap of another surface, such as a test double, has no pixels the canvas could copy.
    class ForeignBitmap : public view::Bitmap {
    public:
        void setPixelFormat(view::PixelFormat) override {}
        void setWidth(int) override {}
        void setHeight(int) override {}
        view::Canvas& canvas() override { return sheet.canvas(); }
        Sheet sheet{4, 4};
    } foreign;

    QImage screen(4, 4, QImage::Format_RGB32);
    screen.fill(Qt::black);
    TCanvas canvas(screen);
    EXPECT_THROW(canvas.Draw(0, 0, foreign), std::invalid_argument);
    canvas.finish();
    EXPECT_EQ(pixel(screen, 2, 2), qRgb(0, 0, 0));
}

} // namespace
