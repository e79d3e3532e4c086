// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tpopupmenu.h"

#include <utility>

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {}

QAction* TPopupMenu::addItem(const QString& caption, TNotifyEvent onClick) {
    QAction* item = addAction(caption);
    connect(item, &QAction::triggered, this,
            [this, onClick = std::move(onClick)] { fireEvent(onClick, this); });
    return item;
}

void TPopupMenu::setItemKey(QAction* item, const QKeySequence& key, QWidget& scope) {
    item->setShortcut(key);
    item->setShortcutContext(scope.isWindow() ? Qt::WindowShortcut : Qt::WidgetShortcut);
    // Some desktops hide the keys of context menus by default; this menu is how they are learnt.
    item->setShortcutVisibleInContextMenu(true);
    // Added again, the item would move to the end of its menu and lose its handler.
    if (!scope.actions().contains(item))
        scope.addAction(item);
}

void TPopupMenu::Popup(QWidget& control, int X, int Y) {
    fireEvent(OnPopup, this);
    popup(control.mapToGlobal(QPoint(X, Y)));
}
