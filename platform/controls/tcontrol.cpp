// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tcontrol.h"

#include "tcanvas.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <algorithm>

// Gives controls their colours and places them inside their parent. The setters pass a colour
// through screenColor and write it into the widget's own palette. For layout, alignChildren
// gathers the direct children's alignments and geometry, alignedBounds works out the rectangles
// without touching a widget, and alignChildren applies them.
QPalette designedPalette() {
    QPalette palette = QApplication::style()->standardPalette();
    // Setting each role marks it as the widget's own, so the application's palette, which a
    // theme may make dark, no longer shows through.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    return palette;
}

// The button face comes from the style's standard palette, so a theme's application palette does
// not change it.
QColor screenColor(Color color) {
    if (color == clBtnFace)
        return designedPalette().color(QPalette::Button);
    return toQColor(color);
}

void setFontColor(QWidget& widget, Color color) {
    QPalette palette = widget.palette();
    // Without a colour group, setColor sets the role for all groups, so disabled text keeps this
    // colour too.
    palette.setColor(QPalette::WindowText, screenColor(color));
    palette.setColor(QPalette::Text, screenColor(color));
    widget.setPalette(palette);
}

void setBackgroundColor(QWidget& widget, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, screenColor(color));
    widget.setPalette(palette);
    // Without this a child widget leaves its background to its parent, and the Window colour would
    // not show.
    widget.setAutoFillBackground(true);
}

// Left-aligned controls are placed first, wherever alClient stands in the list. In a client 100
// wide, alLeft 30, alClient, alLeft 20 gives x = 0, 50 and 30, with 50 left for alClient. Several
// alClient entries get the same rectangle. Needs one entry in bounds for each in aligns.
std::vector<QRect> alignedBounds(const QRect& client, const std::vector<TAlign>& aligns,
                                 const std::vector<QRect>& bounds) {
    std::vector<QRect> result = bounds;
    int left = client.left();
    for (std::size_t i = 0; i < aligns.size(); ++i) {
        if (aligns[i] != alLeft)
            continue;
        result[i] = QRect(left, client.top(), bounds[i].width(), client.height());
        left += bounds[i].width();
    }
    // QRect's right() is left + width - 1, hence the + 1. Left controls wider than the client
    // leave 0, not a negative width.
    const int rest = std::max(0, client.right() + 1 - left);
    for (std::size_t i = 0; i < aligns.size(); ++i) {
        if (aligns[i] == alClient)
            result[i] = QRect(left, client.top(), rest, client.height());
    }
    return result;
}

TAlignedControl::TAlignedControl(QWidget* parent) : QWidget(parent) {}

void TAlignedControl::setAlign(TAlign align) {
    align_ = align;
    if (parentWidget() != nullptr)
        alignChildren(*parentWidget());
}

void alignChildren(QWidget& container) {
    // The order of the parent's child list decides the order from left to right. Hidden children
    // are found too and keep their space.
    const QList<TAlignedControl*> children =
        container.findChildren<TAlignedControl*>(Qt::FindDirectChildrenOnly);
    std::vector<TAlign> aligns;
    std::vector<QRect> bounds;
    for (const TAlignedControl* child : children) {
        aligns.push_back(child->Align());
        bounds.push_back(child->geometry());
    }
    const std::vector<QRect> laidOut = alignedBounds(container.contentsRect(), aligns, bounds);
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (aligns[i] != alNone)
            children[i]->setGeometry(laidOut[i]);
    }
}
