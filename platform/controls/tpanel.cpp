// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tpanel.h"

#include <QResizeEvent>

// Passes its colour to setBackgroundColor and, once the base class has handled a resize, has
// alignChildren place the children again.
TPanel::TPanel(QWidget* parent) : TAlignedControl(parent) {}

void TPanel::setColor(Color color) {
    setBackgroundColor(*this, color);
}

void TPanel::resizeEvent(QResizeEvent* event) {
    TAlignedControl::resizeEvent(event);
    alignChildren(*this);
}
