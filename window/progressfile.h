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

// Another window held the lock for longer than the wait; the same change may well work a moment
// later.
class EProgressBusy : public EProgressError {
public:
    explicit EProgressBusy(QString detail);
};

// The groups the learner has found, kept per user between starts: a small text file with a
// first line that names its format and then one found group per line, its four numbers
// ascending, "1 4 13 16". Every change is made under a lock file, re-reads the file first and
// replaces it whole and atomically, so two windows at once lose no group either found, and a
// crash or a full disk never leaves half a file. The lock file is the file's name with ".lock".
//
// A file whose first line names a later version of the format was written by a newer program:
// the groups in it that this version understands are read, and it is never set aside, replaced
// or removed. Lines may end in CR LF, as a file copied from Windows does.
//
// Earlier versions kept the file in another place. Where a file is still there, the next change
// under the lock moves its groups here: the file here is written with both files' groups and
// only then the old one removed, so a crash at any moment leaves every group in one of them.
class ProgressFile {
public:
    // How long a change waits for another window that holds the lock. It is short, so that a
    // window never stops answering for it: a window tries again later instead. A lock left
    // behind by a program that ended without releasing it is taken over at once.
    static constexpr std::chrono::milliseconds DefaultLockWait{40};

    // The file at path; oldPath, where set, is where an earlier version kept it.
    explicit ProgressFile(QString path, QString oldPath = {},
                          std::chrono::milliseconds lockWait = DefaultLockWait);

    // The file in this user's data directory of the program.
    static QString defaultPath();
    // Where earlier versions kept it: the program's configuration directory.
    static QString oldDefaultPath();

    const QString& path() const { return path_; }
    const QString& oldPath() const { return oldPath_; }

    struct Loaded {
        FoundGroups found;
        // Set when the file was damaged or could not be read: the name it was set aside under,
        // so the learner can be told once. The program then goes on with no progress.
        QString setAsidePath;
        // The file was written by a newer version and is only read.
        bool newer = false;
        // Another window held the lock when the file had to be set aside or moved: found holds
        // what could be read without it, and a later load() makes the change.
        bool waiting = false;
    };

    // The groups kept so far, here and in the old place; no file means none. A damaged or
    // unreadable file is renamed aside, never over an existing file, and a file in the old
    // place is moved here. Reading intact files takes no lock. Throws EProgressError only when
    // a damaged file cannot be set aside.
    Loaded load();

    struct Added {
        // All groups kept now: these and any that another window added meanwhile.
        FoundGroups found;
        // Whether any of the groups was not yet in the file.
        bool isNew = false;
        // As in Loaded, when the file was found damaged before the groups were added.
        QString setAsidePath;
        // As in Loaded: the groups count for found, but the file was left as it was.
        bool newer = false;
    };

    // Adds groups to the file, creating its directory when needed. Throws EProgressBusy when
    // another window holds the lock for longer than the wait and EProgressError when the file
    // cannot be written, each leaving the file as it was.
    Added add(const FoundGroups& groups);
    // Adds one group, an index into SumGroups().
    Added add(int group);

    // Forgets all groups found by removing the file, in the old place as well. Throws
    // EProgressBusy as add() does, and EProgressError, leaving the files as they were, when one
    // cannot be removed or was written by a newer version.
    void clear();

private:
    QString path_;
    QString oldPath_;
    std::chrono::milliseconds lockWait_;
};
