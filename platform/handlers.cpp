// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handlers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <cstdio>
#include <exception>

namespace {

// The dynamic property of the application object that marks a box as queued or open. It lives
// on the application object, so it ends with it.
constexpr char ErrorBoxPending[] = "handlerErrorBoxPending";

void showErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(HandlerErrorBoxName);
    box.exec();
}

} // namespace

void reportHandlerError(const QString& message) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    if (application->property(ErrorBoxPending).toBool())
        return;
    application->setProperty(ErrorBoxPending, true);
    // A modal box must not open inside a paint event: it opens after the event has returned.
    QMetaObject::invokeMethod(
        application,
        [application, message] {
            showErrorBox(message);
            application->setProperty(ErrorBoxPending, false);
        },
        Qt::QueuedConnection);
}

void runGuarded(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        reportHandlerError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportHandlerError(QStringLiteral("Unbekannter Fehler"));
    }
}

void fireEvent(const TNotifyEvent& handler, TObject* Sender) noexcept {
    if (handler)
        runGuarded([&] { handler(Sender); });
}
