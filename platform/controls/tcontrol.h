// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <vector>

// No fixed colour: it stands for the system's button face.
inline constexpr Color clBtnFace = 0xFF00000F;

// The window's colours whatever the desktop's theme: the style's own light palette with every
// role set, so that no theme's colour reaches a control that inherits them.
QPalette designedPalette();

// The colour on screen, system colours taken from the designed palette.
QColor screenColor(Color color);

// The colour of the widget's texts, and of those of its children that inherit it.
void setFontColor(QWidget& widget, Color color);

// Fills the widget's background with the colour.
void setBackgroundColor(QWidget& widget, Color color);

// How a control fills its parent: alLeft takes its own width at the left edge and the full
// height; alClient takes what the alLeft controls leave.
enum TAlign { alNone, alLeft, alClient };

// The bounds of aligned children inside a client rectangle: alLeft children first, left to right
// in the given order, then alClient children in what is left; alNone children keep theirs.
std::vector<QRect> alignedBounds(const QRect& client, const std::vector<TAlign>& aligns,
                                 const std::vector<QRect>& bounds);

// A control that can be aligned in its parent.
class TAlignedControl : public QWidget {
    Q_OBJECT

public:
    explicit TAlignedControl(QWidget* parent);

    TAlign Align() const { return align_; }
    // Lays out the parent's aligned children again.
    void setAlign(TAlign align);

private:
    TAlign align_ = alNone;
};

// Lays out the container's aligned direct children; containers call it when they are resized.
void alignChildren(QWidget& container);
