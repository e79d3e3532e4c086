// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The program's own questions, notices and error boxes, captioned with the application's
// display name.

// Asks a question with Yes and No, No the default; true when the user answered Yes. Waits for
// the answer. The buttons carry the program's own texts, so they speak the window's language
// even where the system has no translation of Qt's.
bool askYesNo(QWidget* parent, const QString& question);

// The two kinds of box that wait in one queue: a notice, with an information icon, and an error,
// with a critical one. Both have an OK button only.
enum class BoxKind { Notice, Error };

// Shows a notice over its window once the current event has been handled, so that it never
// interrupts what the user is doing. It waits in the queue described at showErrorBox; a notice
// whose window has closed meanwhile is not shown.
void showNotice(QWidget* parent, const QString& text);

// Shows an error box over the active window once the current event has been handled. Notices
// and errors are shown one at a time, in the order they came: one that comes while a box is
// open waits for it and follows. A text whose box of the same kind is open or waiting already is
// not shown twice, so a paint that keeps failing cannot stack boxes; past a few waiting, the
// texts go to standard error instead. A box that fails to show neither stops the ones behind it
// nor mutes later ones: its text goes to standard error.
void showErrorBox(const QString& text);

// The text of an error box: the German sentence and, where there is one, the technical detail
// after it, "Technische Angabe: ...".
QString errorBoxText(const QString& sentence, const QString& detail = {});

// What shows one box of the queue and returns once it has been answered, in place of the message
// box; an empty one puts the message box back. For trying out a box that cannot be shown.
void setMessageBoxPresenter(std::function<void(BoxKind kind, const QString& text)> presenter);

// The object names of those boxes, for finding them among the top-level widgets.
inline constexpr char QuestionBoxName[] = "questionBox";
inline constexpr char NoticeBoxName[] = "noticeBox";
inline constexpr char HandlerErrorBoxName[] = "handlerErrorBox";
