// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QTextBrowser>

#include <utility>
#include <vector>

// A short help in the window's language: what the square, the list, the buttons and the finding
// do, and the keys. The text is a QTextBrowser, which screen readers read as a document, line by
// line and heading by heading; the window stays open beside the main window until Escape or its
// button closes it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // Keys with what each does, as the main window has them: the operations' and those of the
    // menu's items that the help does not describe itself.
    using OperationKeys = std::vector<std::pair<QKeySequence, QString>>;

    // Whether the help describes the key in words of its own.
    static bool describes(const QKeySequence& key);

    HelpWindow(QWidget* owner, const OperationKeys& operations);

    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_;
};
