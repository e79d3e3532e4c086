// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"

#include <QString>

#include <stdexcept>

// Keeping a storage failure's German sentence apart from other errors lets the window say what
// went wrong without losing the groups it already shows.
class EProgressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The groups the learner has found, kept per user between starts: a small text file with a
// first line that names its format and one found group per line, its four numbers ascending,
// "1 4 13 16". Every change is made under a lock file, re-reads the file first and replaces it
// atomically, so two windows at once lose no group either found, and a crash or a full disk
// never leaves half a file.
class ProgressFile {
public:
    explicit ProgressFile(QString path);

    // The file in the user's configuration directory of this program.
    static QString defaultPath();

    const QString& path() const { return path_; }

    struct Loaded {
        FoundGroups found;
        // Set when the file was unreadable or damaged: the name it was set aside under, so the
        // learner can be told once. The program then goes on with no progress.
        QString setAsidePath;
    };

    // The groups kept so far; a missing file means none. A damaged or unreadable file is renamed
    // aside, never over an existing file. Throws EProgressError when the lock cannot be taken or
    // a damaged file cannot be set aside.
    Loaded load();

    struct Added {
        // All groups now kept, this one and any another window added meanwhile.
        FoundGroups found;
        // Whether the group was not yet in the file.
        bool isNew = false;
        // As in Loaded, when the file had been damaged meanwhile.
        QString setAsidePath;
    };

    // Adds one group (an index into SumGroups) to the file. Throws EProgressError, with the file
    // as it was, when the lock cannot be taken or the file cannot be written.
    Added add(int group);

    // Forgets all groups found. Throws EProgressError when the lock cannot be taken or the file
    // cannot be removed.
    void clear();

private:
    QString path_;
};
