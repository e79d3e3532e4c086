// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <gtest/gtest.h>

#include <set>

// Every item of the menu that is not a separator has an access key, as QMenu reads it from the
// & in the item's text, and no two items share one.
inline void expectOwnAccessKeys(const QMenu& menu) {
    std::set<QString> keys;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty()) << "no access key: " << action->text().toStdString();
        EXPECT_TRUE(keys.insert(key.toString()).second)
            << "access key taken twice: " << action->text().toStdString();
    }
    EXPECT_FALSE(keys.empty()) << "a menu of no items";
}
