// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tpaintbox.h"

#include <QScreen>
#include <QWidget>

// The square alone on a whole screen, for a projector: a window of its own, owned by the main
// window, with one paint box that fills it. The main window draws the box and handles its keys,
// clicks and menu, so the two drawings always show one state.
class FullScreenView : public QWidget {
    Q_OBJECT

public:
    explicit FullScreenView(QWidget* owner);

    TPaintBox* box() const { return box_; }

    // Shows the view full screen on the screen, moving it there if it is shown elsewhere.
    void showOn(QScreen* screen);
    // The next screen after the view's own, or null where there is only one.
    QScreen* otherScreen() const;

    // The outer height to draw the square for: the main window's drawing derives its cell size
    // from its outer height, and the grid then takes about three quarters of its box's height.
    // The view keeps that proportion for the height it has.
    int drawingHeight() const;
    // The size in points of the line under the grid: in proportion to the screen's height, and
    // half as large again as the window's, to be read from the back of a classroom.
    int textSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TPaintBox* box_;
};
