// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

// A box of the queue as it was shown.
struct SeenErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool okOnly;
    // The box's object name: which kind of box it was.
    QString name;
};

// Whether a box is waited for before the events that the cause queued are handled: for a box
// that is expected, or not at all, to show that none comes.
enum class FirstBox { Awaited, NotAwaited };

// Runs the cause and answers every box with one of those object names that follows with OK,
// noting what each showed; beforeOk runs while a box is open. Waits until the first box has been
// answered, for at most 5 seconds unless told not to wait, then handles the events queued by
// then, again and again until a round of them brings no further box, so that every box the cause
// brought about has been answered too: no fixed wait decides how many were seen. A box runs its
// own event loop, so the boxes are looked for from a timer.
inline std::vector<SeenErrorBox> answerBoxes(const QStringList& names,
                                             const std::function<void()>& cause,
                                             const std::function<void()>& beforeOk = {},
                                             FirstBox first = FirstBox::Awaited) {
    std::vector<SeenErrorBox> seen;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() || !names.contains(box->objectName()))
                continue;
            if (beforeOk)
                beforeOk();
            seen.push_back({box->windowTitle(), box->text(), box->icon(),
                            box->standardButtons() == QMessageBox::Ok, box->objectName()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        }
    });
    answerer.start(10);
    cause();
    if (first == FirstBox::NotAwaited || QTest::qWaitFor([&] { return !seen.empty(); }, 5000)) {
        std::size_t before = 0;
        do {
            before = seen.size();
            QCoreApplication::processEvents();
        } while (seen.size() != before);
    }
    return seen;
}

// The same for the handlers' error boxes alone.
inline std::vector<SeenErrorBox> answerErrorBoxes(const std::function<void()>& cause,
                                                  const std::function<void()>& beforeOk = {},
                                                  FirstBox first = FirstBox::Awaited) {
    return answerBoxes({QString::fromLatin1(HandlerErrorBoxName)}, cause, beforeOk, first);
}
