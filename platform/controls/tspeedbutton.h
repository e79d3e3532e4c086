// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"

#include <QAbstractButton>
#include <QImage>

// A flat button that shows only its glyph, centred, with the glyph's transparent pixels left
// out: a raised 1-pixel edge while the mouse is over it, a sunken one while it is held down, the
// glyph then moved 1 pixel right and down. It never takes the keyboard focus. The second press
// of a double click is a click of its own. Its shortcut (QAbstractButton::setShortcut) and a
// screen reader's press click it at once, each press once; screen readers read the shortcut as
// the key of the press.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent);

    void setGlyph(const QImage& glyph);

    TNotifyEvent OnClick;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage glyph_;
};
