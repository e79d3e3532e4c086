// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QFontMetrics;
class QPaintDevice;
class QPainter;

// Lines of text, each measured and shaped once for its font and device, for a canvas to measure
// and draw again. A drawing that comes again with the same texts, as every repaint of the square
// does, then neither measures nor shapes any of them anew. A line also keeps the pixels it last
// left on a plain ground, so that a canvas can copy them where the same line goes again onto the
// same ground at the same place, instead of drawing its glyphs once more. A paint box keeps one set
// for all the bitmaps it makes, so that they last from one drawing to the next. At most `capacity`
// lines are kept: the one after that lets all of them go, and they are laid out again as they come.
class TextLines {
public:
    // One line of text, drawn as QPainter::drawText draws it, pixel for pixel.
    class Line {
    public:
        // For text drawn on the device, or measured for no device as QFontMetrics(font) does.
        Line(const QString& text, const QFont& font, const QPaintDevice* device);
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        // QFontMetrics::horizontalAdvance of the text, and its font's height and ascent.
        int width() const { return width_; }
        int height() const { return height_; }
        int ascent() const { return ascent_; }
        // Whether draw() can draw it with the painter as drawText would. Text that QTextLayout
        // would not lay out as one line, such as text with a line separator, and a painter that
        // lays text out in another direction are left to QPainter::drawText.
        bool drawable(const QPainter& painter) const;
        // Draws the text with the left end of its baseline at the point, in the painter's pen,
        // where painter.drawText(baseline, text) would draw it with the line's font.
        void draw(QPainter& painter, const QPointF& baseline) const;
        // The rectangle that the glyphs' outlines fill, from the left end of the baseline; empty
        // for a line that draw() cannot draw or that has no glyphs.
        const QRectF& inkBox() const { return inkBox_; }

        // Where and how the line was drawn onto a device: onto the area of its pixels, all of
        // them the ground colour before, at a device pixel ratio, in a pen colour.
        struct Place {
            QRect area;
            qreal ratio = 1.0;
            QRgb pen = 0;
            QRgb ground = 0;
            QImage::Format format = QImage::Format_Invalid;
            bool operator==(const Place&) const = default;
        };
        // The area's pixels as the line's drawing at that place left them, if they are kept.
        const QImage* picture(const Place& place) const;
        // Keeps those pixels, instead of any kept before.
        void keepPicture(const Place& place, QImage pixels);

    private:
        Line(const QString& text, const QFont& font, const QPaintDevice* device,
             const QFontMetrics& metrics);

        int width_ = 0;
        int height_ = 0;
        int ascent_ = 0;
        QTextLayout layout_;
        // Laid out as one line.
        bool whole_ = false;
        QRectF inkBox_;
        std::optional<Place> place_;
        QImage picture_;
    };

    explicit TextLines(std::size_t capacity = 64);
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    // The line of the UTF-8 text in the font on the device (none: measured without one), laid
    // out now if it is not kept yet. It stays valid until a later call lets all lines go.
    Line& line(const std::string& text, const QFont& font, const QPaintDevice* device);

private:
    struct Entry {
        QFont font;
        // The device's vertical resolution, which the font is resolved for; 0 without a device.
        int dpi = 0;
        std::unique_ptr<Line> line;
    };

    std::size_t capacity_;
    std::size_t count_ = 0;
    // By text, then by font and resolution.
    std::unordered_map<std::string, std::vector<Entry>> lines_;
};
