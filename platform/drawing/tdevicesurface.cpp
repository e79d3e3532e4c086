// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tdevicesurface.h"

#include "tcanvas.h"

#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace {

// Points are counted at 96 pixels per inch, as the screen's canvas counts them.
int pixelsForPoints(int points) {
    // Dividing by 72.0 keeps the fraction for the rounding: 8 points are 10.67, so 11 pixels; 40
    // points are 53.33, so 53.
    return qRound(points * 96 / 72.0);
}

QFont plainFont(int points) {
    QFont font(QStringLiteral("Verdana"));
    // Faces that are missing here, such as Verdana, fall back to a sans face.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelsForPoints(points));
    return font;
}

// The bitmap that paintSquare draws the square into: its canvas is the device's own. Once both
// of its sizes are set it whitens its area of the device, as a new bitmap is white.
class TDeviceBitmap : public view::Bitmap {
public:
    TDeviceBitmap(QPainter& painter, TPainterCanvas& canvas) : painter_(painter), canvas_(canvas) {}

    void setPixelFormat(view::PixelFormat) override {}
    // The two sizes may be set in either order: after the first the other side is still 0 and
    // nothing is filled. Setting a size again later whitens the area over whatever was drawn
    // there.
    void setWidth(int width) override {
        width_ = width;
        whiten();
    }
    void setHeight(int height) override {
        height_ = height;
        whiten();
    }
    view::Canvas& canvas() override { return canvas_; }
    const TPainterCanvas* owner() const { return &canvas_; }

private:
    void whiten() {
        if (width_ > 0 && height_ > 0)
            painter_.fillRect(QRectF(0, 0, width_, height_), Qt::white);
    }

    QPainter& painter_;
    TPainterCanvas& canvas_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

// Agrees with TextHeight of a TPainterCanvas at the same size as long as its font is otherwise the
// plain one it starts with.
int lineHeight(int points) {
    return QFontMetrics(plainFont(points)).height();
}

TPainterCanvas::TPainterCanvas(QPainter& painter) : painter_(painter), font_(plainFont(8)) {}

void TPainterCanvas::setFontName(const std::string& name) {
    font_.setFamilies({QString::fromStdString(name)});
    font_.setStyleHint(QFont::SansSerif);
    // The cached metrics belong to the old font; kept, they would misplace the baseline and
    // missize the text's cell. The next metrics() call measures anew.
    metrics_.reset();
}

void TPainterCanvas::setFontSize(int points) {
    font_.setPixelSize(pixelsForPoints(points));
    metrics_.reset();
}

void TPainterCanvas::setFontStyle(view::FontStyles style) {
    font_.setBold((style & view::fsBold) != 0);
    font_.setItalic((style & view::fsItalic) != 0);
    metrics_.reset();
}

void TPainterCanvas::setFontColor(Color color) {
    fontColor_ = toQColor(color);
}

void TPainterCanvas::setPenWidth(int width) {
    penWidth_ = width;
}

void TPainterCanvas::setPenColor(Color color) {
    penColor_ = toQColor(color);
}

void TPainterCanvas::setBrushStyle(view::BrushStyle style) {
    brushStyle_ = style;
    if (style == view::BrushStyle::bsClear)
        brushColor_ = Qt::white;
}

// Choosing a colour also makes the brush solid, so bsClear has to be set after the colour, not
// before it.
void TPainterCanvas::setBrushColor(Color color) {
    brushColor_ = toQColor(color);
    brushStyle_ = view::BrushStyle::bsSolid;
}

void TPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRectF figure = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    // This also keeps the clamp below valid: whole-number corners that differ are at least 1
    // apart, so its upper bound is never under 1.
    if (figure.isEmpty())
        return;
    if (brushStyle_ == view::BrushStyle::bsSolid)
        painter_.fillRect(figure, brushColor_);
    // The outline lies inside the figure, as on the screen: its centre line half a pen inside.
    const qreal pen = std::clamp<qreal>(penWidth_, 1, std::min(figure.width(), figure.height()));
    painter_.setPen(QPen(penColor_, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    // With a pen of 3, a figure from 10 to 30 has its centre line from 11.5 to 28.5, and the
    // stroke covers exactly 10 to 30.
    painter_.drawRect(figure.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

const QFontMetrics& TPainterCanvas::metrics() {
    if (!metrics_)
        metrics_.emplace(font_);
    return *metrics_;
}

int TPainterCanvas::TextHeight(const std::string&) {
    return metrics().height();
}

int TPainterCanvas::TextWidth(const std::string& text) {
    return metrics().horizontalAdvance(QString::fromStdString(text));
}

void TPainterCanvas::TextOut(int x, int y, const std::string& text) {
    const QString line = QString::fromStdString(text);
    const QFontMetrics& fontMetrics = metrics();
    if (brushStyle_ == view::BrushStyle::bsSolid)
        painter_.fillRect(QRectF(x, y, fontMetrics.horizontalAdvance(line), fontMetrics.height()),
                          brushColor_);
    painter_.setFont(font_);
    // Rectangle leaves its outline pen on the same painter, so the text colour is set again for
    // each text.
    painter_.setPen(fontColor_);
    // drawText places a text by its baseline, while y is the top of the cell; the ascent leads
    // from one to the other.
    painter_.drawText(QPointF(x, y + fontMetrics.ascent()), line);
}

// Copies nothing and ignores the position: what was drawn on the bitmap's canvas went straight to
// the device. Only a bitmap bound to this very canvas is accepted, since another's drawing would
// have gone elsewhere.
void TPainterCanvas::Draw(int, int, view::Bitmap& bitmap) {
    const auto* own = dynamic_cast<TDeviceBitmap*>(&bitmap);
    if (own == nullptr || own->owner() != this)
        throw std::invalid_argument("TPainterCanvas::Draw needs a bitmap of its own surface");
}

TDeviceSurface::TDeviceSurface(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height), canvas_(painter) {}

std::unique_ptr<view::Bitmap> TDeviceSurface::createBitmap() {
    // The bitmap only refers to the surface's painter and canvas, so it must not be used after the
    // surface is gone. Bitmaps of one surface share that canvas, and with it the font, pen and
    // brush last set.
    return std::make_unique<TDeviceBitmap>(painter_, canvas_);
}
