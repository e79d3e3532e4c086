// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handlers.h"

#include "bitmaperror.h"
#include "tjpegimage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace {

// More boxes than this waiting one behind the other would keep the user answering them: the
// messages past it go to standard error instead.
constexpr std::size_t MaxWaitingBoxes = 8;

void showMessageBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(HandlerErrorBoxName);
    box.exec();
}

void printMessage(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The error boxes of the handlers, shown one at a time. A box is modal and runs its own event
// loop, so errors keep coming while it is open: each is shown after the boxes before it, and a
// message that is already open or waiting is not shown twice, so a paint that keeps failing
// cannot stack boxes. A child of the application object, so it ends with it.
class ErrorBoxQueue : public QObject {
    Q_OBJECT

public:
    explicit ErrorBoxQueue(QObject* application) : QObject(application) {}

    // The queue of the running application, made at its first use.
    static ErrorBoxQueue& of(QCoreApplication& application) {
        auto* queue = application.findChild<ErrorBoxQueue*>(QString(), Qt::FindDirectChildrenOnly);
        return queue != nullptr ? *queue : *new ErrorBoxQueue(&application);
    }

    void add(const QString& message) {
        if (shown_ == message ||
            std::find(waiting_.begin(), waiting_.end(), message) != waiting_.end())
            return;
        if (waiting_.size() >= MaxWaitingBoxes) {
            printMessage(message);
            return;
        }
        waiting_.push_back(message);
        scheduleNext();
    }

    void setPresenter(std::function<void(const QString&)> presenter) {
        presenter_ = std::move(presenter);
    }

private:
    // A modal box must not open inside a paint event: it opens after the event has returned.
    void scheduleNext() {
        if (scheduled_)
            return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &ErrorBoxQueue::showNext, Qt::QueuedConnection);
    }

    void showNext() {
        scheduled_ = false;
        if (shown_ || waiting_.empty())
            return;
        shown_ = waiting_.front();
        waiting_.pop_front();
        // However the box ends, even by throwing, the next one follows.
        struct Closed {
            ErrorBoxQueue& queue;
            ~Closed() {
                queue.shown_.reset();
                if (!queue.waiting_.empty())
                    queue.scheduleNext();
            }
        } closed{*this};
        try {
            if (presenter_)
                presenter_(*shown_);
            else
                showMessageBox(*shown_);
        } catch (...) {
            // No box could say it: standard error does.
            printMessage(*shown_);
        }
    }

    std::deque<QString> waiting_;
    std::optional<QString> shown_;
    bool scheduled_ = false;
    std::function<void(const QString&)> presenter_;
};

} // namespace

QString errorBoxText(const QString& sentence, const QString& detail) {
    if (detail.isEmpty())
        return sentence;
    return QCoreApplication::translate("errors", "%1\n\nTechnische Angabe: %2")
        .arg(sentence, detail);
}

void reportHandlerError(const QString& sentence, const QString& detail) {
    const QString message = errorBoxText(sentence, detail);
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        printMessage(message);
        return;
    }
    ErrorBoxQueue::of(*application).add(message);
}

void setErrorBoxPresenter(std::function<void(const QString& message)> presenter) {
    if (QCoreApplication* application = QCoreApplication::instance())
        ErrorBoxQueue::of(*application).setPresenter(std::move(presenter));
}

void runGuarded(const std::function<void()>& action) noexcept {
    // The box speaks the user's language; what the error itself says, often a library's English,
    // follows.
    try {
        action();
    } catch (const EBitmapError& error) {
        reportHandlerError(
            QCoreApplication::translate("errors", "Eine Bitmap kann nicht angelegt werden."),
            QString::fromUtf8(error.what()));
    } catch (const EJPEGError& error) {
        reportHandlerError(
            QCoreApplication::translate("errors", "Ein JPEG-Bild kann nicht entpackt werden."),
            QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        reportHandlerError(
            QCoreApplication::translate("errors", "Der Arbeitsspeicher reicht nicht aus."));
    } catch (const std::exception& error) {
        reportHandlerError(
            QCoreApplication::translate("errors", "Ein unerwarteter Fehler ist aufgetreten."),
            QString::fromUtf8(error.what()));
    } catch (...) {
        reportHandlerError(
            QCoreApplication::translate("errors", "Ein unbekannter Fehler ist aufgetreten."));
    }
}

void fireEvent(const TNotifyEvent& handler, TObject* Sender) noexcept {
    if (handler)
        runGuarded([&] { handler(Sender); });
}

#include "handlers.moc"
