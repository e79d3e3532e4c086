// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setObjectName(QuestionBoxName);
    return box.exec() == QMessageBox::Yes;
}

void showNotice(QWidget* parent, const QString& text) {
    QPointer<QWidget> owner(parent);
    QMetaObject::invokeMethod(
        parent,
        [owner, text] {
            QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                            text, QMessageBox::Ok, owner);
            box.setObjectName(NoticeBoxName);
            box.exec();
        },
        Qt::QueuedConnection);
}
