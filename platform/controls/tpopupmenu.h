// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

// A context menu of plain commands. Popup shows it and returns at once; an item's handler runs
// when the user chooses it, with the mouse or the keyboard.
class TPopupMenu : public QMenu {
    Q_OBJECT

public:
    explicit TPopupMenu(QWidget* parent);

    // An & in the caption marks the item's access key. The menu owns the item.
    QAction* addItem(const QString& caption, TNotifyEvent onClick);
    // Gives the item a key, shown beside it in the menu. The key works where the scope is: a
    // window's while the window is active, a control's only while the control has the focus, so
    // that it takes no key from the other controls.
    static void setItemKey(QAction* item, const QKeySequence& key, QWidget& scope);

    // Shows the menu with its top-left corner at (X, Y) in the control's pixels; OnPopup runs
    // first, so that it can bring the items up to date.
    void Popup(QWidget& control, int X, int Y);

    TNotifyEvent OnPopup;
};
