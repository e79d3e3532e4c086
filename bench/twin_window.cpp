// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's fair baseline: the main window as a Qt programmer would write it with
// Qt's own widgets alone. The same size, caption, fonts, texts, pictures and positions, the square
// drawn by one painter in a paint event; centred on the screen as the program stands there
// without a window manager.
#include "patterns.h"
#include "square.h"
#include "squareview.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int ClientWidth = 1008;
constexpr int ClientHeight = 695;
constexpr int PaintBoxLeft = 313;
constexpr int RowHeight = 14;

QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QFont windowFont(bool bold) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// The square: white ground, sixteen cells with 2-pixel outlines inside their figures, the
// pattern's fills and the numbers in bold 53-pixel Verdana, centred in their cells.
class SquareWidget : public QWidget {
public:
    // Through a bitmap: drawn into an off-screen image of the widget's device pixels first and
    // that copied onto the widget in one step, as the program's drawing routine draws.
    SquareWidget(QWidget* parent, bool throughBitmap)
        : QWidget(parent), throughBitmap_(throughBitmap) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        font_.setStyleHint(QFont::SansSerif);
        font_.setPixelSize(53);
        font_.setBold(true);
    }

    void setPattern(SumPattern pattern) {
        pattern_ = pattern;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const int cell = view::cellSizeForOuterHeight(window()->frameGeometry().height());
        const int left = view::gridOrigin(width(), cell);
        const int top = view::gridOrigin(height(), cell);
        QImage bitmap;
        if (throughBitmap_) {
            bitmap = QImage(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
            bitmap.setDevicePixelRatio(devicePixelRatioF());
        }
        QPainter painter;
        if (throughBitmap_)
            painter.begin(&bitmap);
        else
            painter.begin(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        const QFontMetrics metrics = painter.fontMetrics();
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                // Neighbouring cells share one line of pixels.
                const QRect figure(left + c * cell, top + r * cell, cell + 1, cell + 1);
                if (const CellColorSlot slot = PatternCellSlot(pattern_, c, r))
                    painter.fillRect(figure, toQColor(PatternColors[*slot]));
                painter.fillRect(figure.x(), figure.y(), figure.width(), 2, Qt::black);
                painter.fillRect(figure.x(), figure.bottom() - 1, figure.width(), 2, Qt::black);
                painter.fillRect(figure.x(), figure.y(), 2, figure.height(), Qt::black);
                painter.fillRect(figure.right() - 1, figure.y(), 2, figure.height(), Qt::black);
                const QString number = QString::number(CellValue(c, r));
                painter.drawText(figure.x() + cell / 2 - metrics.horizontalAdvance(number) / 2,
                                 figure.y() + cell / 2 - metrics.height() / 2 + metrics.ascent(),
                                 number);
            }
        }
        if (throughBitmap_) {
            painter.end();
            QPainter(this).drawImage(0, 0, bitmap);
        }
    }

private:
    bool throughBitmap_;
    QFont font_{QStringLiteral("Verdana")};
    SumPattern pattern_ = 0;
};

QLabel* label(QWidget* parent, int left, int top, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// A flat button with a glyph whose background, the colour of its bottom-left pixel, is left out.
QToolButton* toolButton(QWidget* parent, int left, int top, int width, int height,
                        const QString& glyph) {
    QPixmap pixmap(glyph);
    const QImage image = pixmap.toImage();
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    auto* button = new QToolButton(parent);
    button->setGeometry(left, top, width, height);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
    return button;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ResetSquare();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quembels magisches Quadrat"));
    window.setWindowIcon(QIcon(QStringLiteral(":/pictures/magisches-quadrat.png")));
    window.setFixedSize(ClientWidth, ClientHeight);
    window.setFont(windowFont(false));

    auto* side = new QWidget(&window);
    side->setGeometry(0, 0, PaintBoxLeft, ClientHeight);
    side->setAutoFillBackground(true);
    QPalette sidePalette = side->palette();
    sidePalette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    sidePalette.setColor(QPalette::WindowText, Qt::black);
    side->setPalette(sidePalette);

    auto* engraving = new QLabel(side);
    engraving->setPixmap(QPixmap(QStringLiteral(":/pictures/engraving.jpg")));
    engraving->move(32, 24);
    engraving->adjustSize();

    QLabel* heading = label(side, 40, 292,
                            QStringLiteral("Magisches Quadrat der Ordnung 4\n"
                                           "aus Quembels \"Melancholia\""));
    heading->setFont(windowFont(true));
    heading->setAlignment(Qt::AlignHCenter);
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    heading->setPalette(headingPalette);
    heading->adjustSize();

    label(side, 22, 350, QStringLiteral("Symmetrieoperationen"));
    toolButton(side, 190, 332, 23, 23, QStringLiteral(":/pictures/glyph1.bmp"));
    toolButton(side, 190, 358, 23, 23, QStringLiteral(":/pictures/glyph2.bmp"));
    toolButton(side, 220, 347, 23, 22, QStringLiteral(":/pictures/glyph3.bmp"));
    label(side, 24, 394, QStringLiteral("Die magische Summe von 34 tritt auf, in ..."));
    toolButton(side, 250, 332, 23, 23, QStringLiteral(":/pictures/glyph4.bmp"));
    toolButton(side, 250, 358, 23, 23, QStringLiteral(":/pictures/glyph5.bmp"));

    auto* square = new SquareWidget(&window, app.arguments().contains(QStringLiteral("bitmap")));
    square->setGeometry(PaintBoxLeft, 0, ClientWidth - PaintBoxLeft, ClientHeight);

    auto* list = new QListWidget(side);
    list->setGeometry(24, 420, 265, 256);
    list->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    for (int i = 0; i < PatternCount; ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(patternText(i).data()), list);
        item->setSizeHint(QSize(0, RowHeight));
    }
    QObject::connect(list, &QListWidget::currentRowChanged, square, &SquareWidget::setPattern);
    list->setCurrentRow(0);
    list->setFocus();

    // Centred on the screen; where the desktop's panels take a part of it, at the top of the
    // part they leave free, where it fits with whatever frame the window manager gives it.
    const QRect screen = window.screen()->geometry();
    const QRect free = window.screen()->availableGeometry();
    const int left = free.x() + std::max(0, (free.width() - ClientWidth) / 2);
    window.move(left,
                free == screen ? std::max(0, (screen.height() - ClientHeight) / 2) : free.y());
    window.show();
    return app.exec();
}
