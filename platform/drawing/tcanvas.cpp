// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tcanvas.h"

#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// Points are counted at 96 pixels per inch: points × 4 / 3 never ends in an exact half.
constexpr int PixelsPerInch = 96;

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

DevicePixels::DevicePixels(qreal ratio)
    : ratio_(ratio > 0 ? ratio : 1.0), pixel_(static_cast<int>(std::ceil(ratio_))) {}

int DevicePixels::at(int x) const {
    // Rounded the same way on both sides of zero, so a shift moves every edge alike.
    return static_cast<int>(std::floor(x * ratio_ + 0.5));
}

int DevicePixels::after(int x, int end) const {
    // The surface's length in logical pixels: the most whose device side fits in it.
    const int length = static_cast<int>(std::floor(end / ratio_ + 1e-9));
    return x < length ? std::min(after(x), end) : after(x);
}

int DevicePixels::pen(int width) const {
    return std::max(pixel_, static_cast<int>(std::floor(width * ratio_ + 0.5)));
}

int DevicePixels::side(int length) const {
    // A product meant to be whole may come out a trace above it.
    return length > 0 ? static_cast<int>(std::ceil(length * ratio_ - 1e-9)) : 0;
}

TCanvas::TCanvas(QImage& target, qreal devicePixelRatio)
    : target_(target), scale_(devicePixelRatio) {
    // Faces that are missing here, such as Verdana, fall back to a sans face.
    font_.setStyleHint(QFont::SansSerif);
}

TCanvas::~TCanvas() = default;

void TCanvas::setDevicePixelRatio(qreal ratio) {
    finish();
    scale_ = DevicePixels(ratio);
}

void TCanvas::setDeviceSize(const QSize& size) {
    finish();
    emptySize_ = size;
    if (target_.size() != size)
        target_ = QImage();
}

void TCanvas::finish() {
    painter_.reset();
    shaped_.reset();
}

QSize TCanvas::size() const {
    return target_.isNull() ? emptySize_ : target_.size();
}

bool TCanvas::makeTarget() {
    if (target_.isNull() && !emptySize_.isEmpty()) {
        target_ = QImage(emptySize_, QImage::Format_ARGB32_Premultiplied);
        target_.fill(Qt::transparent);
    }
    return !target_.isNull();
}

QPainter& TCanvas::painter(Units units) {
    if (!painter_) {
        painter_.emplace(&target_);
        units_ = Units::Device;
        painterHasFont_ = false;
    }
    if (units != units_) {
        units_ = units;
        painter_->setTransform(units == Units::Logical
                                   ? QTransform::fromScale(scale_.ratio(), scale_.ratio())
                                   : QTransform());
    }
    return *painter_;
}

void TCanvas::fontChanged() {
    metrics_.reset();
    shaped_.reset();
    painterHasFont_ = false;
}

void TCanvas::setFontName(const std::string& name) {
    font_.setFamilies({toQString(name)});
    font_.setStyleHint(QFont::SansSerif);
    fontChanged();
}

void TCanvas::setFontSize(int points) {
    font_.setPixelSize(qRound(points * PixelsPerInch / 72.0));
    fontChanged();
}

void TCanvas::setFontStyle(view::FontStyles style) {
    font_.setBold((style & view::fsBold) != 0);
    font_.setItalic((style & view::fsItalic) != 0);
    fontChanged();
}

void TCanvas::setFontColor(Color color) {
    fontColor_ = toQColor(color);
    painterHasFont_ = false;
}

void TCanvas::setPenWidth(int width) {
    penWidth_ = width;
}

void TCanvas::setPenColor(Color color) {
    penColor_ = toQColor(color);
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
    if (x1 == x2 || y1 == y2 || !makeTarget())
        return;
    // Each edge placed on its own, so that cells sharing an edge share its device pixels.
    const QSize surface = size();
    const int left = scale_.at(std::min(x1, x2));
    const int top = scale_.at(std::min(y1, y2));
    const int width = scale_.after(std::max(x1, x2) - 1, surface.width()) - left;
    const int height = scale_.after(std::max(y1, y2) - 1, surface.height()) - top;
    if (width <= 0 || height <= 0)
        return;
    // The outline lies inside the figure; filled strips keep it pixel-exact.
    const int pen = std::clamp(scale_.pen(penWidth_), 1, std::min(width, height));

    QPainter& device = painter(Units::Device);
    if (brushStyle_ == view::BrushStyle::bsSolid)
        device.fillRect(left, top, width, height, brushColor_);
    device.fillRect(left, top, width, pen, penColor_);
    device.fillRect(left, top + height - pen, width, pen, penColor_);
    device.fillRect(left, top, pen, height, penColor_);
    device.fillRect(left + width - pen, top, pen, height, penColor_);
}

const QFontMetrics& TCanvas::metrics() {
    // Measured for the image the text goes to; an image not yet sized has no resolution.
    if (!metrics_)
        metrics_.emplace(target_.isNull() ? QFontMetrics(font_) : QFontMetrics(font_, &target_));
    return *metrics_;
}

int TCanvas::TextHeight(const std::string&) {
    return metrics().height();
}

const TCanvas::ShapedText& TCanvas::shaped(const std::string& text) {
    if (!shaped_ || shaped_->text != text) {
        shaped_.emplace();
        shaped_->text = text;
        shaped_->layout = std::make_unique<QTextLayout>(toQString(text), font_,
                                                        target_.isNull() ? nullptr : &target_);
        QTextLayout& layout = *shaped_->layout;
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            // Placed by its baseline, as drawText places a text.
            line.setPosition(QPointF(0, -line.ascent()));
            shaped_->width = qRound(line.horizontalAdvance());
        }
    }
    return *shaped_;
}

int TCanvas::TextWidth(const std::string& text) {
    return shaped(text).width;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!makeTarget())
        return;
    const QFontMetrics& fontMetrics = metrics();
    const ShapedText& shape = shaped(text);

    if (brushStyle_ == view::BrushStyle::bsSolid) {
        const int left = scale_.at(x);
        const int top = scale_.at(y);
        const int right = scale_.after(x + shape.width - 1);
        const int bottom = scale_.after(y + fontMetrics.height() - 1);
        painter(Units::Device).fillRect(left, top, right - left, bottom - top, brushColor_);
    }
    QPainter& logical = painter(Units::Logical);
    if (!painterHasFont_) {
        logical.setFont(font_);
        logical.setPen(fontColor_);
        painterHasFont_ = true;
    }
    const QPointF baseline(x, y + fontMetrics.ascent());
    shape.layout->draw(&logical, baseline);
}

void TCanvas::Draw(int x, int y, view::Bitmap& bitmap) {
    auto* source = dynamic_cast<TRaster*>(&bitmap);
    if (source == nullptr)
        throw std::invalid_argument("TCanvas::Draw needs a bitmap of the platform layer");
    const QImage& image = source->finishedImage();
    if (image.isNull())
        return;
    if (x == 0 && y == 0 && image.size() == size() &&
        (target_.isNull() || image.format() == target_.format()) &&
        source->devicePixels() == scale_) {
        // Covering the whole target, the bitmap's pixels are taken over by Qt's implicit
        // sharing instead of copied; whichever image is drawn on next detaches.
        finish();
        target_ = image;
        return;
    }
    if (!makeTarget())
        return;
    QPainter& device = painter(Units::Device);
    device.setCompositionMode(QPainter::CompositionMode_Source);
    // Logical pixel for logical pixel, each from the position of its first device pixel.
    const qreal stretch = scale_.ratio() / source->devicePixels().ratio();
    device.drawImage(
        QRectF(scale_.at(x), scale_.at(y), image.width() * stretch, image.height() * stretch),
        image);
    device.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
