// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program at the same progress file as the test:
//   progress_writer PATH FIRST LAST  adds the groups FIRST to LAST one by one, so that two of them
//                                    at once show that two processes lose nothing;
//   progress_writer PATH --die-locked takes the file's lock and ends without releasing it, as a
//                                    window killed while writing would.

#include "progressfile.h"

#include <QLockFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[2], "--die-locked") == 0) {
        QLockFile lock(QString::fromLocal8Bit(argv[1]) + QStringLiteral(".lock"));
        if (!lock.lock())
            return 1;
        std::_Exit(0);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: progress_writer PATH FIRST LAST | PATH --die-locked\n");
        return 2;
    }
    // Not a window: it may wait for the other writer as long as that one takes.
    ProgressFile progress(QString::fromLocal8Bit(argv[1]), {}, std::chrono::seconds(30));
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    try {
        for (int group = first; group <= last; ++group)
            progress.add(group);
    } catch (const EProgressError& error) {
        std::fprintf(stderr, "%s %s\n", error.what(), qPrintable(error.detail()));
        return 1;
    }
    return 0;
}
