// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlsaccessible.h"
#include "ownfolders.h"

#include <QApplication>
#include <gtest/gtest.h>

// GUI tests run without a display: Qt's offscreen platform unless the caller chose another. The
// controls' accessible interfaces are installed as the program installs them.
int main(int argc, char** argv) {
    const OwnFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installControlsAccessibility();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
