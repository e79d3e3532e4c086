// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressfile.h"

#include "texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr char FileName[] = "gefundene-gruppen.txt";
// The first line: the program and the version of the format, so that a file of another kind or
// of a later format is never mistaken for progress.
constexpr char FormatLine[] = "magisches-quadrat gefundene Gruppen 1";
// All 86 groups take under a kilobyte; anything much larger is not this file.
constexpr qint64 MaxFileSize = 16 * 1024;
// A damaged file is renamed to "<name>.beschaedigt-<date and time>", with "-2", "-3" ... after it
// when that name is taken.
constexpr char SetAsideSuffix[] = ".beschaedigt-";
constexpr int MaxSetAsideTries = 1000;

// One or two decimal digits, nothing else: whether the number belongs to a group is the
// group's question.
std::optional<std::uint8_t> parseNumber(const QByteArray& field) {
    if (field.isEmpty() || field.size() > 2)
        return std::nullopt;
    std::uint8_t value = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = static_cast<std::uint8_t>(10 * value + (digit - '0'));
    }
    return value;
}

// The groups the text names; none when the first line is not this format's or any other line
// is not the four numbers of a group.
std::optional<FoundGroups> parse(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // The text ends with a newline, which leaves an empty piece after it.
    if (lines.size() < 2 || !lines.last().isEmpty() || lines.first() != FormatLine)
        return std::nullopt;
    lines.removeLast();
    FoundGroups found;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != 4)
            return std::nullopt;
        NumberGroup numbers{};
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            const std::optional<std::uint8_t> value =
                parseNumber(fields[static_cast<qsizetype>(n)]);
            if (!value)
                return std::nullopt;
            numbers[n] = *value;
        }
        const std::optional<int> group = groupIndex(numbers);
        if (!group)
            return std::nullopt;
        found.set(static_cast<std::size_t>(*group));
    }
    return found;
}

QByteArray format(const FoundGroups& found) {
    QByteArray text = QByteArray(FormatLine) + '\n';
    for (int group = 0; group < GroupCount; ++group) {
        if (!found.test(static_cast<std::size_t>(group)))
            continue;
        const NumberGroup& numbers = SumGroups()[static_cast<std::size_t>(group)];
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            text += QByteArray::number(numbers[n]);
            text += n + 1 < numbers.size() ? ' ' : '\n';
        }
    }
    return text;
}

QString describe(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

struct Contents {
    bool exists = false;
    // Empty when the file exists but is damaged or cannot be read.
    std::optional<FoundGroups> found;
};

Contents read(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {true, std::nullopt};
    const QByteArray text = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || text.size() > MaxFileSize)
        return {true, std::nullopt};
    return {true, parse(text)};
}

// Renames the damaged file to a name not yet taken and returns that name. The rename itself
// refuses to replace an existing file, so a file set aside before is never lost, even when
// another window picks the same name at the same moment.
QString setAside(const QString& path) {
    const QString stem = path + QLatin1String(SetAsideSuffix) +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString reason;
    for (int attempt = 1; attempt <= MaxSetAsideTries; ++attempt) {
        const QString candidate =
            attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        QFile file(path);
        if (file.rename(candidate))
            return candidate;
        reason = file.errorString();
        if (!QFileInfo::exists(candidate))
            break;
    }
    throw EProgressError(texts::finding::ProgressNotSetAside, describe(path, reason));
}

// Holds the lock of the progress file for as long as it lives. Another window holding it is
// said so; any other failure to take it, such as a directory without write permission, is a
// failure of the change that needed it.
class Lock {
public:
    Lock(const QString& path, std::chrono::milliseconds wait, const char* sentence)
        : lock_(path + QStringLiteral(".lock")) {
        if (lock_.tryLock(static_cast<int>(wait.count())))
            return;
        if (lock_.error() == QLockFile::LockFailedError)
            throw EProgressError(
                texts::finding::ProgressLocked,
                describe(lock_.fileName(), QStringLiteral("held by another process")));
        throw EProgressError(sentence,
                             describe(lock_.fileName(), QStringLiteral("cannot be created")));
    }

private:
    QLockFile lock_;
};

void makeDirectory(const QString& path) {
    const QString directory = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(directory))
        throw EProgressError(texts::finding::ProgressNotSaved,
                             describe(directory, QStringLiteral("cannot create")));
}

void write(const QString& path, const FoundGroups& found) {
    const QByteArray text = format(found);
    QSaveFile file(path);
    // Unbuffered, a short write on a full disk shows in write()'s count: through the buffer it
    // would be lost, and commit() would put the cut-off copy in place. Without a commit,
    // QSaveFile discards its copy and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EProgressError(texts::finding::ProgressNotSaved, describe(path, file.errorString()));
    if (const qint64 written = file.write(text); written != text.size())
        throw EProgressError(texts::finding::ProgressNotSaved,
                             describe(path, QStringLiteral("only %1 of %2 bytes written")
                                                .arg(std::max<qint64>(written, 0))
                                                .arg(text.size())));
    if (!file.commit())
        throw EProgressError(texts::finding::ProgressNotSaved, describe(path, file.errorString()));
}

} // namespace

EProgressError::EProgressError(const char* sentence, QString detail)
    : std::runtime_error(sentence), detail_(std::move(detail)) {}

ProgressFile::ProgressFile(QString path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {}

QString ProgressFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
           QLatin1String(FileName);
}

ProgressFile::Loaded ProgressFile::load() {
    // Every change replaces the file whole, so reading needs no lock: it sees the old file or
    // the new one. Only setting a damaged file aside does, and it reads again under the lock,
    // in case another window has replaced the file meanwhile.
    const Contents first = read(path_);
    if (!first.exists || first.found)
        return {first.found.value_or(FoundGroups{}), {}};
    const Lock lock(path_, lockWait_, texts::finding::ProgressNotSetAside);
    const Contents again = read(path_);
    if (!again.exists || again.found)
        return {again.found.value_or(FoundGroups{}), {}};
    return {FoundGroups{}, setAside(path_)};
}

ProgressFile::Added ProgressFile::add(int group) {
    makeDirectory(path_);
    const Lock lock(path_, lockWait_, texts::finding::ProgressNotSaved);
    const Contents contents = read(path_);
    Added added;
    if (contents.exists && !contents.found)
        added.setAsidePath = setAside(path_);
    added.found = contents.found.value_or(FoundGroups{});
    added.isNew = !added.found.test(static_cast<std::size_t>(group));
    if (!added.isNew)
        return added;
    added.found.set(static_cast<std::size_t>(group));
    write(path_, added.found);
    return added;
}

void ProgressFile::clear() {
    if (!QFileInfo::exists(path_))
        return;
    const Lock lock(path_, lockWait_, texts::finding::ProgressNotCleared);
    QFile file(path_);
    if (file.exists() && !file.remove())
        throw EProgressError(texts::finding::ProgressNotCleared,
                             describe(path_, file.errorString()));
}
