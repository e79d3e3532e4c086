// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

// A built-in picture that is missing or cannot be read: the window cannot be made without it.
class EBuiltInPicture : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture stored at path (a resource path such as ":/pictures/glyph1.bmp"), made into what
// read makes of its bytes. Throws EBuiltInPicture naming the picture when it is missing, or when
// read throws, with read's reason.
template <class Read> auto builtInPicture(const QString& path, Read read) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EBuiltInPicture("built-in picture " + path.toStdString() + " is missing");
    const QByteArray bytes = file.readAll();
    try {
        return read(bytes);
    } catch (const std::exception& error) {
        throw EBuiltInPicture("built-in picture " + path.toStdString() +
                              " cannot be read: " + error.what());
    }
}
