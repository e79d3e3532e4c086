// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tcontrol.h"

#include <QString>
#include <QStringList>
#include <QWidget>

enum TAlignment { taLeftJustify, taCenter };

// The line height of the window's 12-pixel font.
inline constexpr int LabelLineHeight = 14;

// A caption of one or more lines, separated by CR LF, each aligned within the label's width.
// The background is the parent's. With AutoSize the label keeps its left and top edges and takes
// the width of its longest line and LabelLineHeight a line. Screen readers read it as static text,
// or as a heading, named by its caption with its lines joined by spaces.
class TLabel : public QWidget {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    void setCaption(const QString& caption);
    QString Caption() const { return lines_.join(QStringLiteral("\r\n")); }
    void setAlignment(TAlignment alignment);
    void setAutoSize(bool autoSize);
    void setFontColor(Color color);
    bool isHeading() const { return heading_; }
    void setHeading(bool heading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToCaption();

    QStringList lines_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool heading_ = false;
};
