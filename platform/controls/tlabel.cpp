// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Splits a caption at CR LF and draws each line in its own row. A new caption, a call to
// setAutoSize or a font change runs fitToCaption, which resizes the label while AutoSize is on;
// painting reads the same stored lines.
TLabel::TLabel(QWidget* parent) : QWidget(parent) {}

void TLabel::setCaption(const QString& caption) {
    lines_ = caption.split(QStringLiteral("\r\n"));
    fitToCaption();
    // A caption that leaves the size unchanged causes no resize, so the repaint is asked for here.
    update();
}

void TLabel::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    update();
}

void TLabel::setHeading(bool heading) {
    heading_ = heading;
}

void TLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToCaption();
}

void TLabel::setFontColor(Color color) {
    ::setFontColor(*this, color);
}

void TLabel::fitToCaption() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString& line : lines_)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Three lines give 3 * 14 = 42 pixels. An empty caption still splits into one empty line:
    // width 0, height 14.
    resize(width, LabelLineHeight * static_cast<int>(lines_.size()));
}

void TLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment horizontal = alignment_ == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QRect line(0, static_cast<int>(i) * LabelLineHeight, width(), LabelLineHeight);
        painter.drawText(line, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, lines_[i]);
    }
}
