// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressfile.h"

#include <utility>

ProgressFile::ProgressFile(QString path) : path_(std::move(path)) {}

QString ProgressFile::defaultPath() {
    return {};
}

ProgressFile::Loaded ProgressFile::load() {
    return {};
}

ProgressFile::Added ProgressFile::add(int) {
    return {};
}

void ProgressFile::clear() {}
