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
// The first line: the program, the kind of file and the version of its format, so that a file
// of another kind is never mistaken for progress, and one of a later format is known as such.
constexpr char FormatName[] = "magisches-quadrat gefundene Gruppen ";
constexpr int FormatVersion = 1;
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

// The group a line names: four numbers, one space between them.
std::optional<int> parseGroup(const QByteArray& line) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 4)
        return std::nullopt;
    NumberGroup numbers{};
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        const std::optional<std::uint8_t> value = parseNumber(fields[static_cast<qsizetype>(n)]);
        if (!value)
            return std::nullopt;
        numbers[n] = *value;
    }
    return groupIndex(numbers);
}

// The version that a first line names, if it is this format's first line at all.
std::optional<int> parseVersion(const QByteArray& line) {
    if (!line.startsWith(FormatName))
        return std::nullopt;
    const QByteArray digits = line.mid(qsizetype(sizeof FormatName) - 1);
    if (digits.isEmpty() || digits.size() > 9 || digits.startsWith('0'))
        return std::nullopt;
    int version = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        version = 10 * version + (digit - '0');
    }
    return version;
}

enum class Kind { Missing, Current, Newer, Damaged };

struct Contents {
    Kind kind = Kind::Missing;
    FoundGroups found;
};

// What the text holds. This version's format admits only group lines; a later one may hold
// lines of its own, which are passed over.
Contents parse(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // The text ends with a newline, which leaves an empty piece after it.
    if (lines.size() < 2 || !lines.last().isEmpty())
        return {Kind::Damaged, {}};
    lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    const std::optional<int> version = parseVersion(lines.first());
    if (!version || *version < FormatVersion)
        return {Kind::Damaged, {}};
    const Kind kind = *version == FormatVersion ? Kind::Current : Kind::Newer;
    FoundGroups found;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::optional<int> group = parseGroup(lines[i]);
        if (group)
            found.set(static_cast<std::size_t>(*group));
        else if (kind == Kind::Current)
            return {Kind::Damaged, {}};
    }
    return {kind, found};
}

QByteArray format(const FoundGroups& found) {
    QByteArray text = FormatName + QByteArray::number(FormatVersion) + '\n';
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

// A file that exists but cannot be read counts as damaged.
Contents read(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Kind::Damaged, {}};
    const QByteArray text = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || text.size() > MaxFileSize)
        return {Kind::Damaged, {}};
    return parse(text);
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
        if (lock_.tryLock(wait))
            return;
        if (lock_.error() == QLockFile::LockFailedError)
            throw EProgressBusy(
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

// Replaces the file whole; the reason when it cannot, the file then as it was.
QString save(const QString& path, const FoundGroups& found) {
    const QByteArray text = format(found);
    QSaveFile file(path);
    // Unbuffered, a short write on a full disk shows in write()'s count: through the buffer it
    // would be lost, and commit() would put the cut-off copy in place. Without a commit,
    // QSaveFile discards its copy and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return describe(path, file.errorString());
    if (const qint64 written = file.write(text); written != text.size())
        return describe(path, QStringLiteral("only %1 of %2 bytes written")
                                  .arg(std::max<qint64>(written, 0))
                                  .arg(text.size()));
    if (!file.commit())
        return describe(path, file.errorString());
    return {};
}

void write(const QString& path, const FoundGroups& found) {
    if (const QString failure = save(path, found); !failure.isEmpty())
        throw EProgressError(texts::finding::ProgressNotSaved, failure);
}

// Both files as read under the lock, the damaged ones set aside.
struct Gathered {
    FoundGroups found;
    bool newer = false;
    // The old place holds a file of this format, to be moved here.
    bool oldToMove = false;
    QString setAsidePath;
};

Gathered gather(const QString& path, const QString& oldPath) {
    Gathered gathered;
    const auto take = [&gathered](const QString& place) {
        const Contents contents = read(place);
        if (contents.kind == Kind::Damaged) {
            const QString aside = setAside(place);
            if (gathered.setAsidePath.isEmpty())
                gathered.setAsidePath = aside;
            return Kind::Missing;
        }
        gathered.found |= contents.found;
        gathered.newer = gathered.newer || contents.kind == Kind::Newer;
        return contents.kind;
    };
    take(path);
    const Kind oldKind = take(oldPath);
    // A newer version's file stays as it is, and with it the old one, whose groups the newer
    // version may not have taken yet.
    gathered.oldToMove = oldKind == Kind::Current && !gathered.newer;
    return gathered;
}

// The old file is removed only once its groups are here. Where it cannot be removed, it is
// read and moved again at the next start, which loses nothing.
void removeOld(const QString& oldPath) {
    QFile::remove(oldPath);
}

} // namespace

EProgressError::EProgressError(const char* sentence, QString detail)
    : std::runtime_error(sentence), detail_(std::move(detail)) {}

EProgressBusy::EProgressBusy(QString detail)
    : EProgressError(texts::finding::ProgressLocked, std::move(detail)) {}

ProgressFile::ProgressFile(QString path, QString oldPath, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), oldPath_(std::move(oldPath)), lockWait_(lockWait) {}

QString ProgressFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(FileName);
}

QString ProgressFile::oldDefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
           QLatin1String(FileName);
}

ProgressFile::Loaded ProgressFile::load() {
    // Every change replaces a file whole, so reading needs no lock: it sees the old file or
    // the new one. Setting a damaged file aside and moving the old one do, and they read again
    // under the lock, in case another window has changed the files meanwhile.
    const Contents here = read(path_);
    const Contents old = read(oldPath_);
    const bool damaged = here.kind == Kind::Damaged || old.kind == Kind::Damaged;
    const bool newer = here.kind == Kind::Newer || old.kind == Kind::Newer;
    Loaded loaded{here.found | old.found, {}, newer, false};
    if (!damaged && (old.kind != Kind::Current || newer))
        return loaded;
    // A move that cannot be made leaves the old file where it is, to be read again; the first
    // group found then tells why nothing can be kept here.
    const bool haveDirectory = QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!damaged && !haveDirectory)
        return loaded;
    try {
        const Lock lock(path_, lockWait_, texts::finding::ProgressNotSetAside);
        const Gathered now = gather(path_, oldPath_);
        if (now.oldToMove && save(path_, now.found).isEmpty())
            removeOld(oldPath_);
        return {now.found, now.setAsidePath, now.newer, false};
    } catch (const EProgressBusy&) {
        loaded.waiting = true;
        return loaded;
    } catch (const EProgressError&) {
        if (damaged)
            throw;
        return loaded;
    }
}

ProgressFile::Added ProgressFile::add(const FoundGroups& groups) {
    makeDirectory(path_);
    const Lock lock(path_, lockWait_, texts::finding::ProgressNotSaved);
    const Gathered now = gather(path_, oldPath_);
    Added added{now.found | groups, (groups & ~now.found).any(), now.setAsidePath, now.newer};
    if (now.newer)
        return added;
    if (added.isNew || now.oldToMove)
        write(path_, added.found);
    if (now.oldToMove)
        removeOld(oldPath_);
    return added;
}

ProgressFile::Added ProgressFile::add(int group) {
    FoundGroups groups;
    groups.set(static_cast<std::size_t>(group));
    return add(groups);
}

void ProgressFile::clear() {
    const QString places[] = {path_, oldPath_};
    if (std::none_of(std::begin(places), std::end(places), [](const QString& place) {
            return !place.isEmpty() && QFileInfo::exists(place);
        }))
        return;
    // The lock lives beside the file here, even when only the old place holds one.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const Lock lock(path_, lockWait_, texts::finding::ProgressNotCleared);
    for (const QString& place : places)
        if (read(place).kind == Kind::Newer)
            throw EProgressError(texts::finding::ProgressNotCleared,
                                 describe(place, QStringLiteral("written by a newer version")));
    for (const QString& place : places) {
        QFile file(place);
        if (!place.isEmpty() && file.exists() && !file.remove())
            throw EProgressError(texts::finding::ProgressNotCleared,
                                 describe(place, file.errorString()));
    }
}
