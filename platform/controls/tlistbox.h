// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"

#include <QElapsedTimer>
#include <QListWidget>

// A list of text entries, one of which can be selected. OnClick fires for every selection the
// user makes, with the mouse, with the keyboard (arrows, Home, End, the page keys, typing the
// start of an entry) or through a screen reader, and for a click on the selected entry; setting
// ItemIndex from code fires nothing. The current entry, which has the keyboard focus, follows the
// selection. Once an entry is selected, the user cannot clear the selection. Space keeps the
// current entry: it starts no search, and only joins one that has begun. Whenever the list gets
// the keyboard focus, screen readers hear of the current entry. Rows have ItemHeight pixels; with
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

    void keyboardSearch(const QString& search) override;

signals:
    // The user has chosen an entry, as OnClick tells, once its handler has run: for those who
    // follow the user's choices beside the handler, such as what screen readers are told.
    void chosen();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class RowDelegate;

    void fitHeight();
    void followSelection();
    // Tells of a choice of the user's: OnClick, then chosen().
    void choose();
    void keepSelection();
    void tellCurrentEntry();

    int itemHeight_ = 14;
    bool integralHeight_ = false;
    // True while ItemIndex is being set from code.
    bool settingFromCode_ = false;
    // The entry selected last, and how many selections the user has made.
    int lastSelected_ = -1;
    int selections_ = 0;
    // Since the last key that went into a search.
    QElapsedTimer searchTime_;
};
