// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"
#include "surface.h"
#include "tcanvas.h"
#include "tcontrol.h"

#include <QImage>

#include <memory>

// A surface that the program draws on: OnPaint runs whenever the platform repaints it. What its
// canvas draws is held as a picture until a paint has put it on the screen; drawn outside a
// paint event, it is shown at once by a synchronous repaint that does not run OnPaint again.
// The picture and the bitmaps it makes have the box's device pixel ratio, so a drawing is as
// sharp as the screen.
//
// A box that is given a focus policy takes the keyboard focus like any control and reports keys,
// mouse presses, its focus and requests for its context menu to the program.
class TPaintBox : public TAlignedControl, public view::PaintSurface {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent);
    ~TPaintBox() override;

    int width() const override { return QWidget::width(); }
    int height() const override { return QWidget::height(); }
    std::unique_ptr<view::Bitmap> createBitmap() override;
    TCanvas& canvas() override;

    TNotifyEvent OnPaint;
    // A press of any mouse button. A double click is one press: its second press is not
    // reported, so that a quick second click undoes nothing the first did.
    TMouseEvent OnMouseDown;
    TKeyEvent OnKeyDown;
    // The box has taken or lost the keyboard focus.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // The context menu is asked for: at (X, Y) in the box's pixels by the mouse, or at -1, -1 by
    // the keyboard (the Menu key, Shift+F10), where the program knows best where it belongs.
    TContextPopupEvent OnContextPopup;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class BoxCanvas;

    void showDrawnPicture();
    // The canvas at the box's size and device pixel ratio; a picture made for another is let go.
    void fitPicture();

    QImage picture_;
    std::unique_ptr<BoxCanvas> canvas_;
    bool inPaintEvent_ = false;
    bool showOnly_ = false;
};
