// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// The program's own questions and notices, captioned with the application's display name.

// Asks a question with Yes and No, No the default; true when the user answered Yes. Waits for
// the answer.
bool askYesNo(QWidget* parent, const QString& question);

// Shows a notice with an OK button once the current event has been handled, so that it never
// interrupts what the user is doing.
void showNotice(QWidget* parent, const QString& text);

// The object names of those boxes, for finding them among the top-level widgets.
inline constexpr char QuestionBoxName[] = "questionBox";
inline constexpr char NoticeBoxName[] = "noticeBox";
