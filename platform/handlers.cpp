// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handlers.h"

#include "bitmaperror.h"
#include "tjpegimage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <cstdio>
#include <exception>
#include <new>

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

QString errorBoxText(const QString& sentence, const QString& detail) {
    if (detail.isEmpty())
        return sentence;
    return sentence + QStringLiteral("\n\nTechnische Angabe: ") + detail;
}

void reportHandlerError(const QString& sentence, const QString& detail) {
    const QString message = errorBoxText(sentence, detail);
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
    // The box speaks German; what the error itself says, often a library's English, follows.
    try {
        action();
    } catch (const EBitmapError& error) {
        reportHandlerError(QStringLiteral("Eine Bitmap kann nicht angelegt werden."),
                           QString::fromUtf8(error.what()));
    } catch (const EJPEGError& error) {
        reportHandlerError(QStringLiteral("Ein JPEG-Bild kann nicht entpackt werden."),
                           QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        reportHandlerError(QStringLiteral("Der Arbeitsspeicher reicht nicht aus."));
    } catch (const std::exception& error) {
        reportHandlerError(QStringLiteral("Ein unerwarteter Fehler ist aufgetreten."),
                           QString::fromUtf8(error.what()));
    } catch (...) {
        reportHandlerError(QStringLiteral("Ein unbekannter Fehler ist aufgetreten."));
    }
}

void fireEvent(const TNotifyEvent& handler, TObject* Sender) noexcept {
    if (handler)
        runGuarded([&] { handler(Sender); });
}
