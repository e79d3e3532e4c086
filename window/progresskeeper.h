// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "progressfile.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// A window's side of the kept progress: what the window knows of it, and the changes it makes,
// without ever waiting long for another window. Each change tries the lock only briefly; while
// another window holds it, the change waits here and is tried again from the event loop, and
// the groups found meanwhile count as found all along. A change that fails for good, such as a
// directory that cannot be written, is said through failed(): a group that cannot be saved once,
// anything else each time.
class ProgressKeeper : public QObject {
    Q_OBJECT

public:
    // How long to wait between tries while another window holds the lock.
    static constexpr std::chrono::milliseconds RetryInterval{100};

    ProgressKeeper(ProgressFile file, QObject* parent);
    // One last, longer try for changes still waiting, since nothing tries again after this.
    ~ProgressKeeper() override;

    // Reads the file: the groups found so far.
    const FoundGroups& load();
    // The groups found so far, in the file or in this window.
    const FoundGroups& found() const { return found_; }
    // Keeps a group the learner has found.
    void record(int group);
    // Forgets every group found; false, with nothing forgotten, when the file cannot be
    // removed.
    bool clear();
    // Whether a change waits for the lock.
    bool isWaiting() const { return retry_.isActive(); }

signals:
    // found() has grown by groups that another window kept.
    void foundChanged();
    // A damaged file was set aside under this name.
    void setAside(const QString& path);
    // The file was written by a newer version; said once. What is found is then kept only in
    // this window.
    void newerVersion();
    void failed(const EProgressError& error);

private:
    // Tries the changes that wait, and waits again while the lock is held.
    void tryChanges();
    void take(const FoundGroups& kept, const QString& setAsidePath, bool newer);

    ProgressFile file_;
    FoundGroups found_;
    // Found here and not yet in the file.
    FoundGroups unsaved_;
    bool clearWaits_ = false;
    bool loadWaits_ = false;
    bool newerTold_ = false;
    bool notSavedTold_ = false;
    QTimer retry_;
};
