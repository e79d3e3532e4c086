// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's built-in pictures, read through the same function with pictures that are missing
// or cut short instead of the committed ones.
#include "builtinpictures.h"
#include "pictures.h"
#include "tjpegimage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the window makes of each picture's bytes; only whether it throws matters here.
using Reader = std::function<void(const QByteArray&)>;

struct Picture {
    QString resource;
    Reader read;
};

const std::vector<Picture> Pictures = {
    {":/pictures/engraving.jpg", [](const QByteArray& bytes) { TJPEGImage picture(bytes); }},
    {":/pictures/glyph1.bmp", [](const QByteArray& bytes) { loadGlyph(bytes); }},
    {":/pictures/magisches-quadrat.png",
     [](const QByteArray& bytes) { readPicture(bytes, "PNG"); }},
};

// The message of the error that reading the picture at path throws; empty if it throws none.
std::string failure(const QString& path, const Reader& read) {
    try {
        builtInPicture(path, [&](const QByteArray& bytes) {
            read(bytes);
            return true;
        });
    } catch (const EBuiltInPicture& error) {
        return error.what();
    }
    return {};
}

TEST(BuiltInPicture, TheCommittedPicturesRead) {
    for (const Picture& picture : Pictures)
        EXPECT_EQ(failure(picture.resource, picture.read), "") << picture.resource.toStdString();
}

TEST(BuiltInPicture, AMissingPictureIsNamed) {
    for (const Picture& picture : Pictures) {
        const QString absent = picture.resource + QStringLiteral(".absent");
        EXPECT_EQ(failure(absent, picture.read),
                  "built-in picture " + absent.toStdString() + " is missing");
    }
}

TEST(BuiltInPicture, ADamagedPictureIsNamedWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Picture& picture : Pictures) {
        QFile original(picture.resource);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // Cut short inside the header: not even the size can be read.
        const QString damaged = dir.filePath(QFileInfo(picture.resource).fileName());
        QFile copy(damaged);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(original.read(20));
        copy.close();

        const std::string message = failure(damaged, picture.read);
        const std::string named = "built-in picture " + damaged.toStdString() + " cannot be read: ";
        EXPECT_EQ(message.substr(0, named.size()), named) << message;
        EXPECT_GT(message.size(), named.size()) << "no reason given";
    }
}

} // namespace
