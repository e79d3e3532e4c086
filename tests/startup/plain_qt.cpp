// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt program and nothing else: what Qt itself says and does when its application cannot
// start, for the program to be held against.
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    return 0;
}
