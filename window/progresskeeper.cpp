// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresskeeper.h"

#include <QDebug>

#include <utility>

using namespace std::chrono_literals;

namespace {

// At the end the window is gone, so the last try may wait longer than a window could.
constexpr std::chrono::milliseconds FinalLockWait = 2s;

} // namespace

ProgressKeeper::ProgressKeeper(ProgressFile file, QObject* parent)
    : QObject(parent), file_(std::move(file)) {
    retry_.setSingleShot(true);
    retry_.setInterval(RetryInterval);
    connect(&retry_, &QTimer::timeout, this, &ProgressKeeper::tryChanges);
}

ProgressKeeper::~ProgressKeeper() {
    // A read that waits has no one left to read for.
    if (!clearWaits_ && unsaved_.none())
        return;
    // No signal goes out from here: the window that would hear it is being destroyed.
    ProgressFile last(file_.path(), file_.oldPath(), FinalLockWait);
    try {
        if (clearWaits_)
            last.clear();
        if (unsaved_.any())
            last.add(unsaved_);
    } catch (const EProgressError& error) {
        qWarning().noquote() << error.what() << error.detail();
    }
}

const FoundGroups& ProgressKeeper::load() {
    try {
        const ProgressFile::Loaded loaded = file_.load();
        loadWaits_ = loaded.waiting;
        if (loadWaits_)
            retry_.start();
        take(loaded.found, loaded.setAsidePath, loaded.newer);
    } catch (const EProgressError& error) {
        // The learner goes on with no groups found; this window keeps what it finds.
        emit failed(error);
    }
    return found_;
}

void ProgressKeeper::record(int group) {
    found_.set(static_cast<std::size_t>(group));
    unsaved_.set(static_cast<std::size_t>(group));
    // While a change waits, the group joins it rather than trying the lock once more.
    if (!isWaiting())
        tryChanges();
}

bool ProgressKeeper::clear() {
    if (!isWaiting()) {
        try {
            file_.clear();
        } catch (const EProgressBusy&) {
            clearWaits_ = true;
            retry_.start();
        } catch (const EProgressError& error) {
            emit failed(error);
            return false;
        }
    } else {
        clearWaits_ = true;
    }
    found_.reset();
    unsaved_.reset();
    loadWaits_ = false;
    return true;
}

void ProgressKeeper::tryChanges() {
    try {
        if (clearWaits_) {
            file_.clear();
            clearWaits_ = false;
        }
        if (unsaved_.any()) {
            const ProgressFile::Added added = file_.add(unsaved_);
            unsaved_.reset();
            loadWaits_ = false;
            take(added.found, added.setAsidePath, added.newer);
        } else if (loadWaits_) {
            const ProgressFile::Loaded loaded = file_.load();
            loadWaits_ = loaded.waiting;
            take(loaded.found, loaded.setAsidePath, loaded.newer);
            if (loadWaits_)
                retry_.start();
        }
    } catch (const EProgressBusy&) {
        retry_.start();
    } catch (const EProgressError& error) {
        // A clear that failed is given up; groups that could not be saved stay unsaved, to be
        // tried again with the next group found.
        if (std::exchange(clearWaits_, false) || !std::exchange(notSavedTold_, true))
            emit failed(error);
    }
}

void ProgressKeeper::take(const FoundGroups& kept, const QString& setAsidePath, bool newer) {
    const FoundGroups before = found_;
    found_ |= kept;
    if (!setAsidePath.isEmpty())
        emit setAside(setAsidePath);
    if (newer) {
        // Nothing will be written over that file, so what waits is kept in this window only.
        unsaved_.reset();
        if (!std::exchange(newerTold_, true))
            emit newerVersion();
    }
    if (found_ != before)
        emit foundChanged();
}
