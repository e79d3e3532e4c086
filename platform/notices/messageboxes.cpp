// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <utility>

namespace {

// More boxes than this waiting one behind the other would keep the user answering them: the
// texts past it go to standard error instead.
constexpr std::size_t MaxWaitingBoxes = 8;

void printMessage(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// One box of the queue. A notice belongs to its window; an error to whichever window is active
// when it is shown.
struct QueuedBox {
    BoxKind kind;
    QString text;
    QPointer<QWidget> owner;
    bool owned = false;

    bool sameAs(BoxKind otherKind, const QString& otherText) const {
        return kind == otherKind && text == otherText;
    }
};

void showMessageBox(const QueuedBox& queued) {
    const bool notice = queued.kind == BoxKind::Notice;
    QWidget* parent = queued.owned ? queued.owner.data() : QApplication::activeWindow();
    QMessageBox box(notice ? QMessageBox::Information : QMessageBox::Critical,
                    QGuiApplication::applicationDisplayName(), queued.text, QMessageBox::Ok,
                    parent);
    box.setObjectName(notice ? NoticeBoxName : HandlerErrorBoxName);
    box.exec();
}

// The notices and error boxes, shown one at a time. A box is modal and runs its own event loop,
// so more keep coming while it is open: each waits for the boxes before it. A child of the
// application object, so it ends with it.
class MessageBoxQueue : public QObject {
    Q_OBJECT

public:
    explicit MessageBoxQueue(QObject* application) : QObject(application) {}

    // The queue of the running application, made at its first use.
    static MessageBoxQueue& of(QCoreApplication& application) {
        auto* queue =
            application.findChild<MessageBoxQueue*>(QString(), Qt::FindDirectChildrenOnly);
        return queue != nullptr ? *queue : *new MessageBoxQueue(&application);
    }

    void add(QueuedBox box) {
        const auto same = [&](const QueuedBox& other) { return other.sameAs(box.kind, box.text); };
        if ((shown_ && same(*shown_)) || std::any_of(waiting_.begin(), waiting_.end(), same))
            return;
        if (waiting_.size() >= MaxWaitingBoxes) {
            printMessage(box.text);
            return;
        }
        waiting_.push_back(std::move(box));
        scheduleNext();
    }

    void setPresenter(std::function<void(BoxKind, const QString&)> presenter) {
        presenter_ = std::move(presenter);
    }

private:
    // A modal box must not open inside a paint event: it opens after the event has returned.
    void scheduleNext() {
        if (scheduled_)
            return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &MessageBoxQueue::showNext, Qt::QueuedConnection);
    }

    void showNext() {
        scheduled_ = false;
        if (shown_)
            return;
        // A notice about a window that has closed has no one left to tell.
        while (!waiting_.empty() && waiting_.front().owned && waiting_.front().owner.isNull())
            waiting_.pop_front();
        if (waiting_.empty())
            return;
        shown_ = std::move(waiting_.front());
        waiting_.pop_front();
        // However the box ends, even by throwing, the next one follows.
        struct Closed {
            MessageBoxQueue& queue;
            ~Closed() {
                queue.shown_.reset();
                if (!queue.waiting_.empty())
                    queue.scheduleNext();
            }
        } closed{*this};
        try {
            if (presenter_)
                presenter_(shown_->kind, shown_->text);
            else
                showMessageBox(*shown_);
        } catch (...) {
            // No box could say it: standard error does.
            printMessage(shown_->text);
        }
    }

    std::deque<QueuedBox> waiting_;
    std::optional<QueuedBox> shown_;
    bool scheduled_ = false;
    std::function<void(BoxKind, const QString&)> presenter_;
};

void enqueue(QueuedBox box) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        printMessage(box.text);
        return;
    }
    MessageBoxQueue::of(*application).add(std::move(box));
}

} // namespace

bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("messageboxes", "&Ja"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("messageboxes", "&Nein"));
    box.setDefaultButton(QMessageBox::No);
    box.setObjectName(QuestionBoxName);
    return box.exec() == QMessageBox::Yes;
}

void showNotice(QWidget* parent, const QString& text) {
    enqueue({BoxKind::Notice, text, parent, parent != nullptr});
}

void showErrorBox(const QString& text) {
    enqueue({BoxKind::Error, text, nullptr, false});
}

QString errorBoxText(const QString& sentence, const QString& detail) {
    if (detail.isEmpty())
        return sentence;
    return QCoreApplication::translate("errors", "%1\n\nTechnische Angabe: %2")
        .arg(sentence, detail);
}

void setMessageBoxPresenter(std::function<void(BoxKind kind, const QString& text)> presenter) {
    if (QCoreApplication* application = QCoreApplication::instance())
        MessageBoxQueue::of(*application).setPresenter(std::move(presenter));
}

#include "messageboxes.moc"
