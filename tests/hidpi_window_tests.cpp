// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen of more device pixels than logical ones, as Qt scales it for a
// desktop set to MQ_SCALE_FACTOR: the same logical window, drawn at the screen's pixels.
#include "bitmappaintbox.h"
#include "gridlines.h"
#include "mainwindow.h"
#include "ownfolders.h"
#include "squareaccessible.h"
#include "squareview.h"
#include "tcanvas.h"
#include "tform10.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

const qreal Scale = std::atof(MQ_SCALE_FACTOR);

// A part of the window as the window paints it, in device pixels. (The offscreen platform's
// screen grab does not scale.)
QImage paintedPart(TForm10& form, const QWidget& part) {
    QImage image = form.grab(QRect(part.mapTo(&form, QPoint(0, 0)), part.size()))
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The mean difference of two images of one size, over all channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

class ScaledWindow : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->devicePixelRatioF(), Scale) << "Qt's scaling is switched off";
    }

    std::unique_ptr<TForm10> form;
};

TEST_F(ScaledWindow, KeepsItsLogicalSizeOnMoreDevicePixels) {
    EXPECT_EQ(form->size(), QSize(1008, 695));
    EXPECT_EQ(form->PB4->size(), QSize(695, 695));
    const QImage box = paintedPart(*form, *form->PB4);
    EXPECT_LE(std::abs(box.width() - 695 * Scale), 1.0);
    // The cell size comes from the outer height in logical pixels.
    EXPECT_EQ(CellSize, expectedCellSize(form->Height()));
    EXPECT_LT(form->Height(), 800) << "the outer height was read in device pixels";
}

TEST_F(ScaledWindow, SquareIsDrawnAtTheScreensPixelsWithOneWidthALine) {
    for (int entry : {3, 0}) {
        SCOPED_TRACE(entry);
        QListWidgetItem* item = form->LB7->item(entry);
        QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                          form->LB7->visualItemRect(item).center());
        ASSERT_EQ(form->LB7->ItemIndex(), entry);

        // Painting the box draws the square again, as any paint does.
        const QImage screen = paintedPart(*form, *form->PB4);
        // Not a picture of logical pixels enlarged: a drawing made at the screen's ratio.
        BitmapPaintBox box(695, 695, Scale);
        paintSquare(box, form->Height(), entry);
        EXPECT_TRUE(screen == box.opaqueImage())
            << "the paint box differs from a drawing at " << Scale;

        const int cell = expectedCellSize(form->Height());
        const int grid = (695 - 4 * cell) / 2;
        for (int k = 0; k < 4; ++k)
            for (bool across : {true, false}) {
                SCOPED_TRACE(testing::Message() << (across ? "row " : "column ") << k);
                const int at = static_cast<int>((grid + k * cell + 10.5) * Scale);
                const gridlines::Widths widths =
                    gridlines::widths(gridlines::runs(screen, at, across, qRgb(0, 0, 0)));
                EXPECT_EQ(widths.outer.size(), 1u);
                EXPECT_EQ(widths.inner.size(), 1u);
            }
    }
}

// The focus frame's two lines, dark and light, are at least 3 device pixels together at this
// scale too; and the count line after a mark is drawn at the screen's pixels like the rest.
TEST_F(ScaledWindow, FocusFrameAndCountLineAtTheScreensPixels) {
    QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                      form->LB7->visualItemRect(form->LB7->item(1)).center());
    QTest::keyClick(form->LB7, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->PB4);
    QTest::keyClick(form->PB4, Qt::Key_Space);
    const QImage screen = paintedPart(*form, *form->PB4);
    BitmapPaintBox box(695, 695, Scale);
    view::SquareOverlay overlay{{16}, view::CellPosition{0, 0}, "16"};
    overlay.progress = "Gefunden: 0 von 86";
    paintSquare(box, form->Height(), 1, overlay);
    EXPECT_TRUE(screen == box.opaqueImage()) << "the paint box differs from a drawing at " << Scale;

    const int cell = expectedCellSize(form->Height());
    const int grid = (695 - 4 * cell) / 2;
    const gridlines::FocusLines lines = gridlines::focusLines(
        screen, static_cast<int>((grid + cell / 2) * Scale), static_cast<int>(grid * Scale),
        static_cast<int>((grid + cell / 4) * Scale), toQColor(view::FocusColor).rgb(),
        toQColor(view::FocusLightColor).rgb());
    EXPECT_GE(lines.dark, static_cast<int>(std::floor(Scale)));
    EXPECT_GE(lines.light, static_cast<int>(std::floor(Scale)));
    EXPECT_GE(lines.dark + lines.light, 3);
}

TEST_F(ScaledWindow, GlyphsStaySharp) {
    // Enlarged without smoothing, a glyph shows only its own 16 colours and the panel's.
    for (TSpeedButton* button : {form->S24, form->S26, form->S8, form->S9, form->S10}) {
        const QImage shown = paintedPart(*form, *button);
        std::set<QRgb> colors;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                colors.insert(shown.pixel(x, y));
        EXPECT_LE(colors.size(), 17u);
        EXPECT_GT(colors.size(), 2u) << "no glyph shown";
    }
}

TEST_F(ScaledWindow, EngravingIsSmoothed) {
    const QImage shown = paintedPart(*form, *form->I5);
    const QImage& picture = form->I5->picture()->image();
    const auto enlarged = [&](Qt::TransformationMode mode) {
        return picture.scaled(shown.size(), Qt::IgnoreAspectRatio, mode)
            .convertToFormat(QImage::Format_RGB32);
    };
    // Closer to a smooth enlargement than to one that repeats pixels.
    EXPECT_LT(meanDifference(shown, enlarged(Qt::SmoothTransformation)),
              meanDifference(shown, enlarged(Qt::FastTransformation)));
}

} // namespace

// The scale a desktop would set, fixed for this test whatever the caller's environment.
int main(int argc, char** argv) {
    const OwnFolders folders;
    qputenv("QT_SCALE_FACTOR", MQ_SCALE_FACTOR);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAccessibility();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
