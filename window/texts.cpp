// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "patterns.h"

#include <QCoreApplication>

namespace texts {

namespace {

// The dots with which MagicSumIn points to the list under it, in every language.
constexpr QStringView Ellipsis = u" ...";

} // namespace

QString translated(const char* text) {
    return QCoreApplication::translate("texts", text);
}

QString patternListName() {
    QString name = translated(MagicSumIn);
    if (name.endsWith(Ellipsis))
        name.chop(Ellipsis.size());
    return name;
}

QString patternEntry(int index) {
    return QCoreApplication::translate("patterns", patternText(index).data());
}

std::string translatedText(const char* context, const char* german) {
    return QCoreApplication::translate(context, german).toStdString();
}

} // namespace texts
