// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownfolders.h"
#include "squareaccessible.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests of the main window run without a display, on Qt's offscreen platform unless the caller
// chose another, with folders of their own and with the window's accessible interfaces installed
// as the program installs them.
int main(int argc, char** argv) {
    const OwnFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAccessibility();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
