// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"

#include <QListWidget>

// A list of text entries, one of which can be selected. OnClick fires for every selection the
// user makes, with the mouse or with the keyboard (arrows, Home, End, the page keys, typing the
// start of an entry); setting ItemIndex from code fires nothing. Rows have ItemHeight pixels; with
// IntegralHeight the list shows whole rows only. Its edge is sunken, 2 pixels wide.
class TListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent);

    // The selected entry, or -1.
    int ItemIndex() const;
    void setItemIndex(int index);

    int ItemHeight() const { return itemHeight_; }
    void setItemHeight(int height);
    void setIntegralHeight(bool integral);

    TNotifyEvent OnClick;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class RowDelegate;

    void fitHeight();

    int itemHeight_ = 14;
    bool integralHeight_ = false;
};
