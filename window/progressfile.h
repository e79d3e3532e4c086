// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"

#include <QString>

#include <chrono>
#include <stdexcept>

// The kept progress could not be read or written. what() is the German sentence for the learner,
// detail() the file and the system's reason, for the error box's technical detail.
class EProgressError : public std::runtime_error {
public:
    EProgressError(const char* sentence, QString detail);

    const QString& detail() const { return detail_; }

private:
    QString detail_;
};

// The groups the learner has found, kept per user between starts: a small text file with a
// first line that names its format and then one found group per line, its four numbers
// ascending, "1 4 13 16". Every change is made under a lock file, re-reads the file first and
// replaces it whole and atomically, so two windows at once lose no group either found, and a
// crash or a full disk never leaves half a file. The lock file is the file's name with ".lock".
class ProgressFile {
public:
    // How long to wait for another window that holds the lock; a lock left behind by a program
    // that ended without releasing it is taken over at once.
    static constexpr std::chrono::milliseconds DefaultLockWait{5000};

    explicit ProgressFile(QString path, std::chrono::milliseconds lockWait = DefaultLockWait);

    // The file in this user's configuration directory of the program.
    static QString defaultPath();

    const QString& path() const { return path_; }

    struct Loaded {
        FoundGroups found;
        // Set when the file was damaged or could not be read: the name it was set aside under,
        // so the learner can be told once. The program then goes on with no progress.
        QString setAsidePath;
    };

    // The groups kept so far; a missing file means none. A damaged or unreadable file is renamed
    // aside, never over an existing file. Reading an intact file takes no lock; throws
    // EProgressError only when a damaged file cannot be set aside.
    Loaded load();

    struct Added {
        // All groups kept now: this one and any that another window added meanwhile.
        FoundGroups found;
        // Whether the group was not yet in the file.
        bool isNew = false;
        // As in Loaded, when the file was found damaged before the group was added.
        QString setAsidePath;
    };

    // Adds one group, an index into SumGroups(), to the file, creating its directory when
    // needed. Throws EProgressError, leaving the file as it was, when another window holds the
    // lock for longer than the wait, or the file cannot be written.
    Added add(int group);

    // Forgets all groups found by removing the file. Throws EProgressError, leaving the file as
    // it was, when another window holds the lock for longer than the wait, or the file cannot be
    // removed.
    void clear();

private:
    QString path_;
    std::chrono::milliseconds lockWait_;
};
