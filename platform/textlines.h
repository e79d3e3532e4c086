// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QPainter;

// Lines of text, each measured and shaped once for its font and device, for a canvas to measure
// and draw again. A drawing that comes again with the same texts, as every repaint of the square
// does, then neither measures nor shapes any of them anew. A paint box keeps one set for all the
// bitmaps it makes, so that they last from one drawing to the next. At most `capacity` lines are
// kept: the one after that lets all of them go, and they are laid out again as they come.
class TextLines {
public:
    // One line of text, drawn as QPainter::drawText draws it, pixel for pixel.
    class Line {
    public:
        // For text drawn on the device, or measured for no device as QFontMetrics(font) does.
        Line(const QString& text, const QFont& font, const QPaintDevice* device);
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        // QFontMetrics::horizontalAdvance of the text.
        int width() const { return width_; }
        // Whether draw() can draw it with the painter as drawText would. Text that QTextLayout
        // would not lay out as one line, such as text with a line separator, and a painter that
        // lays text out in another direction are left to QPainter::drawText.
        bool drawable(const QPainter& painter) const;
        // Draws the text with the left end of its baseline at the point, in the painter's pen,
        // where painter.drawText(baseline, text) would draw it with the line's font.
        void draw(QPainter& painter, const QPointF& baseline) const;

    private:
        int width_ = 0;
        QTextLayout layout_;
        // Laid out as one line.
        bool whole_ = false;
    };

    explicit TextLines(std::size_t capacity = 64);
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    // The line of the UTF-8 text in the font on the device (none: measured without one), laid
    // out now if it is not kept yet. It stays valid until a later call lets all lines go.
    const Line& line(const std::string& text, const QFont& font, const QPaintDevice* device);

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
