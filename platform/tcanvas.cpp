// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tcanvas.h"

#include "squareview.h"
#include "tbitmap.h"

#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int PixelsPerInch = 96;

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TCanvas::TCanvas(QImage& target) : target_(target) {
    // Faces that are missing here, such as Verdana, fall back to a sans face.
    font_.setStyleHint(QFont::SansSerif);
}

void TCanvas::setFontName(const std::string& name) {
    font_.setFamilies({toQString(name)});
    font_.setStyleHint(QFont::SansSerif);
}

void TCanvas::setFontSize(int points) {
    font_.setPixelSize(view::roundHalfEven(points * PixelsPerInch / 72.0));
}

void TCanvas::setFontStyle(view::FontStyles style) {
    font_.setBold((style & view::fsBold) != 0);
    font_.setItalic((style & view::fsItalic) != 0);
}

void TCanvas::setFontColor(Color color) {
    fontColor_ = toQColor(color);
}

void TCanvas::setPenWidth(int width) {
    penWidth_ = width;
}

void TCanvas::setBrushStyle(view::BrushStyle style) {
    brushStyle_ = style;
    if (style == view::BrushStyle::bsClear)
        brushColor_ = Qt::white;
}

void TCanvas::setBrushColor(Color color) {
    brushColor_ = toQColor(color);
    brushStyle_ = view::BrushStyle::bsSolid;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (target_.isNull())
        return;
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    if (width == 0 || height == 0)
        return;
    // The outline lies inside the figure; filled strips keep it pixel-exact.
    const int pen = std::clamp(penWidth_, 1, std::min(width, height));

    QPainter painter(&target_);
    if (brushStyle_ == view::BrushStyle::bsSolid)
        painter.fillRect(left, top, width, height, brushColor_);
    painter.fillRect(left, top, width, pen, penColor_);
    painter.fillRect(left, top + height - pen, width, pen, penColor_);
    painter.fillRect(left, top, pen, height, penColor_);
    painter.fillRect(left + width - pen, top, pen, height, penColor_);
}

QFontMetrics TCanvas::metrics() const {
    // Measured for the image the text goes to; an image not yet sized has no resolution.
    return target_.isNull() ? QFontMetrics(font_) : QFontMetrics(font_, &target_);
}

int TCanvas::TextHeight(const std::string&) {
    return metrics().height();
}

int TCanvas::TextWidth(const std::string& text) {
    return metrics().horizontalAdvance(toQString(text));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (target_.isNull())
        return;
    const QString string = toQString(text);
    const QFontMetrics fontMetrics = metrics();

    QPainter painter(&target_);
    if (brushStyle_ == view::BrushStyle::bsSolid)
        painter.fillRect(x, y, fontMetrics.horizontalAdvance(string), fontMetrics.height(),
                         brushColor_);
    painter.setFont(font_);
    painter.setPen(fontColor_);
    painter.drawText(x, y + fontMetrics.ascent(), string);
}

void TCanvas::Draw(int x, int y, view::Bitmap& bitmap) {
    auto* source = dynamic_cast<TBitmap*>(&bitmap);
    if (source == nullptr)
        throw std::invalid_argument("TCanvas::Draw needs a TBitmap");
    const QImage& image = source->image();
    if (target_.isNull() || image.isNull())
        return;
    if (x == 0 && y == 0 && image.size() == target_.size() && image.format() == target_.format()) {
        // Covering the whole target, the bitmap's pixels are taken over by Qt's implicit
        // sharing instead of copied; whichever image is drawn on next detaches.
        target_ = image;
        return;
    }
    QPainter painter(&target_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, image);
}
