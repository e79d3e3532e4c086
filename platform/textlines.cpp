// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textlines.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>
#include <QTextOption>

#include <utility>

namespace {

// Keeps laid-out lines of text for reuse, found by text, font and vertical resolution.
// TextLines::line returns a kept Line or builds one, whose constructor does all the measuring and
// shaping. A caller then asks drawable() before draw(), and may store the drawn pixels with
// keepPicture() to get them back from picture() for an equal place.
int dpiOf(const QPaintDevice* device) {
    return device != nullptr ? device->logicalDpiY() : 0;
}

QFontMetrics metricsFor(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFontMetrics(font, device) : QFontMetrics(font);
}

} // namespace

TextLines::Line::Line(const QString& text, const QFont& font, const QPaintDevice* device)
    : Line(text, font, device, metricsFor(font, device)) {}

// The public constructor delegates here so that one QFontMetrics serves all three measurements.
TextLines::Line::Line(const QString& text, const QFont& font, const QPaintDevice* device,
                      const QFontMetrics& metrics)
    : width_(metrics.horizontalAdvance(text)), height_(metrics.height()), ascent_(metrics.ascent()),
      layout_(text, font, device) {
    // The direction that drawText takes from the painter; a painter begins with Auto, the
    // direction of the text's first strong character.
    QTextOption option = layout_.textOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout_.setTextOption(option);
    // The glyphs kept after the layout, for each drawing.
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    layout_.endLayout();
    // whole_ is still false here, so drawable() refuses the line and the ink box stays empty; the
    // measurements remain usable.
    if (!line.isValid())
        return;
    // The baseline at the layout's origin, where drawText puts it at the point given.
    line.setPosition(QPointF(0, -line.ascent()));
    whole_ = line.textLength() == text.size() && layout_.lineCount() == 1;
    if (!whole_)
        return;
    // One line can hold several runs, for example where a fallback font supplies some characters,
    // so each run's glyphs are measured with its own font.
    for (const QGlyphRun& run : layout_.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            inkBox_ |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
}

// The layout was made with the Auto direction, so a painter set explicitly to left-to-right or
// right-to-left is turned down.
bool TextLines::Line::drawable(const QPainter& painter) const {
    return whole_ && painter.layoutDirection() == layout_.textOption().textDirection();
}

void TextLines::Line::draw(QPainter& painter, const QPointF& baseline) const {
    layout_.draw(&painter, baseline);
}

const QImage* TextLines::Line::picture(const Place& place) const {
    // Until a picture is kept, place_ is empty and equals no place. A difference in any field,
    // even the pen alone, counts as a miss.
    return place_ == place ? &picture_ : nullptr;
}

void TextLines::Line::keepPicture(const Place& place, QImage pixels) {
    place_ = place;
    picture_ = std::move(pixels);
}

TextLines::TextLines(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

TextLines::Line& TextLines::line(const std::string& text, const QFont& font,
                                 const QPaintDevice* device) {
    const int dpi = dpiOf(device);
    if (const auto found = lines_.find(text); found != lines_.end())
        for (const Entry& entry : found->second)
            if (entry.dpi == dpi && entry.font == font)
                return *entry.line;
    // Clearing comes before the insertion, so the line returned is never among those dropped. With
    // a capacity of 64, the 65th new line empties the map and count_ ends at 1; references handed
    // out earlier are then dangling.
    if (count_ >= capacity_) {
        lines_.clear();
        count_ = 0;
    }
    auto line = std::make_unique<Line>(QString::fromStdString(text), font, device);
    std::vector<Entry>& entries = lines_[text];
    // The Line lives on the heap, so references to it survive when the vector grows or the map
    // rehashes.
    entries.push_back(Entry{font, dpi, std::move(line)});
    // Counts lines, not texts: one text in two fonts adds two.
    ++count_;
    return *entries.back().line;
}
