// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's baseline: a bare Qt window of the main window's size, centred on the
// screen, whose one paint is a white ground with a black frame where the square's grid lies.
// With the argument "text" the paint also writes one line, which brings in the font system.
#include "squareview.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int ClientWidth = 1008;
constexpr int ClientHeight = 695;
constexpr int PaintBoxLeft = 313;

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool withText) : withText_(withText) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Without a window manager the outer height is the client height.
        const int cellSize = view::cellSizeForOuterHeight(ClientHeight);
        const int side = 4 * cellSize + 1;
        const int left = PaintBoxLeft + view::gridOrigin(ClientHeight, cellSize);
        const int top = view::gridOrigin(ClientHeight, cellSize);
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(left, top, side, side, Qt::black);
        painter.fillRect(left + 2, top + 2, side - 4, side - 4, Qt::white);
        if (withText_)
            painter.drawText(24, 400,
                             QStringLiteral("Die magische Summe von 34 tritt auf, in ..."));
    }

private:
    bool withText_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window(app.arguments().contains(QStringLiteral("text")));
    window.setWindowTitle("bare window");
    window.setFixedSize(ClientWidth, ClientHeight);
    const QRect screen = window.screen()->geometry();
    window.move(std::max(0, (screen.width() - ClientWidth) / 2),
                std::max(0, (screen.height() - ClientHeight) / 2));
    window.show();
    return app.exec();
}
