// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"
#include "tcontrol.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#if QT_CONFIG(xcb) && defined(MQ_X11_FRAME)
class X11FrameWatcher;
#endif

// A fixed-size top-level window with a single frame, a system menu, a minimise and a close
// button and no maximise button. Sizes are logical pixels, which Qt scales for the screen.
class TForm : public QWidget {
    Q_OBJECT

public:
    TForm();
    ~TForm() override;

    void setCaption(const QString& caption);
    // The size of the client area; the user cannot change it.
    void setClientSize(int width, int height);
    void setColor(Color color);

    // The outer height, title bar and frame included, as the window system last reported them.
    // Asks the window system nothing, so it may be read at every paint.
    int Height() const;

    // Fires when the window goes from hidden to shown, before it becomes visible.
    TNotifyEvent OnShow;
    // Fires when the outer size changes while the window is shown: the window manager has framed
    // the window or changed its frame, even where the frame alone changed and the window did not
    // move.
    TNotifyEvent OnFrameChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize outerSize() const;
    void centreOnScreen();
    void followFrame();

    bool shownBefore_ = false;
    // Centred at the first show before the window manager had framed the window: centre again
    // once the frame is known.
    bool centreWithFrame_ = false;
    // The outer size when the form last looked; a change of it raises OnFrameChange.
    std::optional<QSize> knownOuterSize_;
#if QT_CONFIG(xcb) && defined(MQ_X11_FRAME)
    // On X: the frame as the X server reported it last; null on other window systems, whose
    // frame Qt keeps itself.
    std::unique_ptr<X11FrameWatcher> x11Frame_;
#endif
};
