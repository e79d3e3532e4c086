// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmappaintbox.h"
#include "patterns.h"
#include "squareview.h"
#include "texts.h"
#include "tform10.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main window as the program shows it: created, shown and active, with the application's
// title set as the start routine sets it. Null if the platform never showed it.
inline std::unique_ptr<TForm10> showMainWindow() {
    QApplication::setApplicationDisplayName(QString::fromUtf8(texts::Title));
    auto form = std::make_unique<TForm10>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

// The paint box as the screen shows it now; reading it processes no events.
inline QImage shownPaintBox(const TForm10& form) {
    const TPaintBox& box = *form.PB4;
    const QPoint at = box.mapTo(&form, QPoint(0, 0));
    return form.screen()
        ->grabWindow(form.winId(), at.x(), at.y(), box.width(), box.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A fresh drawing of the current arrangement with the pattern, for the window's paint box size
// and outer height.
inline QImage freshDrawing(const TForm10& form, SumPattern pattern) {
    BitmapPaintBox box(form.PB4->width(), form.PB4->height());
    paintSquare(box, form.Height(), pattern);
    return box.opaqueImage();
}

// Hw × 37 / 200 rounded half to even, in integers: worked out apart from the program's own
// floating-point way.
inline int expectedCellSize(int outerHeight) {
    const int numerator = outerHeight * 37;
    int quotient = numerator / 200;
    const int remainder = numerator % 200;
    if (remainder > 100 || (remainder == 100 && quotient % 2 == 1))
        ++quotient;
    return quotient;
}

// Ways in which the square is painted again without any action of the user's: the square
// repainted, the panel under it repainted and the square exposed.
struct SquareRepaint {
    std::string what;
    std::function<void()> paint;
};

inline std::vector<SquareRepaint> squareRepaints(TForm10& form) {
    return {
        {"the square repainted", [&form] { form.PB4->repaint(); }},
        {"the panel under it repainted", [&form] { form.quembel->repaint(); }},
        {"the square exposed",
         [&form] {
             form.PB4->update();
             QApplication::processEvents();
         }},
    };
}
