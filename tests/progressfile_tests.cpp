// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groups.h"
#include "progressfile.h"
#include "progresskeeper.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <thread>
#include <vector>

// Permissions and a file size limit make reads and writes fail on Linux, where they hold for root
// as well. Windows has neither in this form, and its tests go without them.
#ifdef Q_OS_LINUX
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {

// The number at the end is the format version and the newline belongs to the line: 0, 01 and 2a
// count as damage, while 2, 3 and 12 are read as a newer version's file. Tests append group lines
// straight to this text.
const QByteArray Header = "magisches-quadrat gefundene Gruppen 1\n";

// Turns a group's numbers into the index that add() takes. Tests that use it do not depend on
// where a group stands in the fixed order.
int indexOf(NumberGroup numbers) {
    return groupIndex(numbers).value();
}

// The expected set for a comparison. The order of the list does not matter, and an index given
// twice still stands for one group.
FoundGroups foundOf(std::initializer_list<int> groups) {
    FoundGroups found;
    for (int group : groups)
        found.set(static_cast<std::size_t>(group));
    return found;
}

// An unreadable file gives a text that matches no expected content, not an empty array. Otherwise
// the "empty" case of the damaged files would pass even if the file set aside did not exist.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<" + path.toUtf8() + " cannot be read>";
    return file.readAll();
}

// Creates the directories as well, since the progress file's own directory is missing at the start
// of a test. The file is opened without text translation, so "\r\n" and zero bytes reach the disk
// as given, and it is closed on return, before ProgressFile reads it.
void put(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves only this helper, which must return void for that; the calling test
    // is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(text), text.size());
}

using Action = std::function<void()>;

// What failureOf() hands back. The default sentence is what a test sees when the action threw
// nothing, so a comparison with an expected sentence then fails with a readable message.
struct Failure {
    std::string sentence = "no error";
    QString detail;
    // Reported as another window's lock, which a later try may get.
    bool busy = false;
};

// What the action reported through EProgressError.
Failure failureOf(const Action& action) {
    try {
        // Handlers are tried in order, so the one for the busy lock has to stand before the
        // general one, or its flag could be lost. Exceptions of other types pass through and fail
        // the test.
        action();
    } catch (const EProgressBusy& error) {
        return {error.what(), error.detail(), true};
    } catch (const EProgressError& error) {
        // Names only two members, so busy keeps its default of false.
        return {error.what(), error.detail()};
    }
    return {};
}

#ifdef Q_OS_LINUX
// While it lives, the calling thread checks file permissions as any user's would, root's too:
// it gives up the capabilities to override them, from its effective set only, so that they come
// back afterwards. The raw system calls, as libcap is not needed for two bits.
class WithoutPermissionOverride {
public:
    // Keeps the old sets in saved_ and changes a copy. The permitted set stays as it was, which is
    // what allows the destructor to raise the effective bits again.
    WithoutPermissionOverride() {
        if (syscall(SYS_capget, &header_, saved_) != 0) {
            ADD_FAILURE() << "capget failed";
            // Going on would pass sets that were never read to capset. With active_ still false,
            // the destructor leaves the thread's capabilities alone too.
            return;
        }
        // Version 3 of the interface describes 64 capabilities in two 32-bit halves, so the kernel
        // expects an array of two. The bits cleared here are numbers 1 and 2, a mask of 6, and
        // both lie in the first half.
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = syscall(SYS_capset, &header_, reduced) == 0;
        EXPECT_TRUE(active_) << "capset failed";
    }
    ~WithoutPermissionOverride() {
        if (active_)
            syscall(SYS_capset, &header_, saved_);
    }
    // A copy would restore the saved sets a second time, possibly while another object still
    // relies on the reduced ones.
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    // Process id 0 means the calling thread. Capabilities belong to a thread, so the file access
    // under test has to happen on the thread that created the object.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    // True only once capset has succeeded; the destructor restores nothing otherwise.
    bool active_ = false;
};
#endif

// Every progress file lives in a directory of its own that the test removes; the file's own
// directory does not exist yet, as before the first find on a new account.
class Progress : public testing::Test {
protected:
    // Must stay above path, whose initializer calls it: members are initialized in the order they
    // are declared.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("magisches-quadrat/gefundene-gruppen.txt"));

    // The names in the file's directory besides the file itself.
    QStringList others() const {
        // Hidden entries are listed too, so that a leftover temporary file cannot escape notice
        // under a name with a leading dot. A directory that does not exist gives an empty list.
        QStringList names = QDir(QFileInfo(path).absolutePath())
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QFileInfo(path).fileName());
        return names;
    }
};

} // namespace

TEST_F(Progress, MissingFileMeansNoProgressAndCreatesNothing) {
    const ProgressFile::Loaded loaded = ProgressFile(path).load();
    EXPECT_TRUE(loaded.found.none());
    EXPECT_TRUE(loaded.setAsidePath.isEmpty());
    // Asks for the directory and not just the file: a load must not even prepare the place for a
    // later write.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));
}

TEST_F(Progress, AddedGroupsAreWrittenOnePerLineAndReadBack) {
    ProgressFile progress(path);
    // This group is added first but comes second in the fixed order. The expected file below
    // therefore shows that lines are sorted by group and not by time of finding.
    const int cornerGroup = indexOf({1, 4, 13, 16});
    const int firstGroup = indexOf({1, 2, 15, 16});

    const ProgressFile::Added first = progress.add(cornerGroup);
    EXPECT_TRUE(first.isNew);
    EXPECT_EQ(first.found, foundOf({cornerGroup}));
    const ProgressFile::Added second = progress.add(firstGroup);
    EXPECT_TRUE(second.isNew);
    EXPECT_EQ(second.found, foundOf({cornerGroup, firstGroup}));
    // Adding a known group is no error: it returns the full set with isNew false, and the file
    // must not gain a second line for it.
    const ProgressFile::Added again = progress.add(cornerGroup);
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.found, foundOf({cornerGroup, firstGroup}));

    // The groups in their fixed order, each as its numbers ascending.
    EXPECT_EQ(contents(path), Header + "1 2 15 16\n1 4 13 16\n");
    // A new object has seen none of the calls above, so what it returns must come from the disk.
    const ProgressFile::Loaded loaded = ProgressFile(path).load();
    EXPECT_EQ(loaded.found, foundOf({cornerGroup, firstGroup}));
    EXPECT_TRUE(loaded.setAsidePath.isEmpty());
    // The lock is released after each change and nothing else is left beside the file.
    EXPECT_EQ(others(), QStringList{});
}

TEST_F(Progress, AllGroupsRoundTripAndClearForgetsThem) {
    ProgressFile progress(path);
    // Runs from the last index, 85, down to 0, so each new group has to go in front of those
    // already written.
    for (int group = GroupCount - 1; group >= 0; --group)
        progress.add(group);
    EXPECT_TRUE(ProgressFile(path).load().found.all());

    progress.clear();
    EXPECT_TRUE(ProgressFile(path).load().found.none());
    EXPECT_FALSE(QFileInfo::exists(path));
    // The file is already gone here. Clearing when there is nothing to clear counts as success.
    EXPECT_NO_THROW(progress.clear());

    const ProgressFile::Added afterwards = progress.add(7);
    EXPECT_TRUE(afterwards.isNew);
    EXPECT_EQ(afterwards.found, foundOf({7}));
}

TEST_F(Progress, ReadsAnyValidFileAsWritten) {
    struct Case {
        const char* what;
        QByteArray text;
        FoundGroups found;
    };
    // Valid files that differ from what add() would write. "16 13 4 1", for instance, is the group
    // 1 4 13 16, and a repeated group counts once.
    const std::vector<Case> cases = {
        {"no group yet", Header, {}},
        {"numbers in any order", Header + "16 13 4 1\n15 1 16 2\n",
         foundOf({indexOf({1, 4, 13, 16}), indexOf({1, 2, 15, 16})})},
        {"a group twice", Header + "7 8 9 10\n10 9 8 7\n", foundOf({indexOf({7, 8, 9, 10})})},
        {"Windows line ends", "magisches-quadrat gefundene Gruppen 1\r\n1 2 15 16\r\n",
         foundOf({indexOf({1, 2, 15, 16})})},
        {"some lines with Windows line ends", Header + "1 2 15 16\r\n7 8 9 10\n",
         foundOf({indexOf({1, 2, 15, 16}), indexOf({7, 8, 9, 10})})},
    };
    for (const Case& c : cases) {
        put(path, c.text);
        const ProgressFile::Loaded loaded = ProgressFile(path).load();
        EXPECT_EQ(loaded.found, c.found) << c.what;
        EXPECT_TRUE(loaded.setAsidePath.isEmpty()) << c.what;
        // A load must not tidy up a valid file: order, repeats and line ends stay as they were.
        EXPECT_EQ(contents(path), c.text) << c.what;
    }
}

TEST_F(Progress, DamagedFileIsSetAsideWhole) {
    // Made of valid lines, so that size is the only fault; repeats alone are allowed. The first
    // line has 38 bytes and each group 10, so the loop stops after 1635 groups at 16388 bytes,
    // just past 16 KiB.
    QByteArray tooLarge = Header;
    while (tooLarge.size() <= 16 * 1024)
        tooLarge += "1 2 15 16\n";
    // Where a case is about the count or range of the numbers, their sum is kept at 34, so that
    // the sum is not what rejects them: 1+2+31, 1+2+15+16+0, 0+3+15+16 and 17+1+2+14 all give 34,
    // as does 1+1+16+16.
    struct Case {
        const char* what;
        QByteArray text;
    };
    // The zero byte case passes its length, 9 characters plus the zero and the newline making 11;
    // without it the array would end at the zero and merely repeat the case of the missing
    // newline. The newer version cut off shows that even a file whose unknown lines are tolerated
    // must end in a newline.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no first line", "1 2 15 16\n"},
        {"another program's file", "magisches-quadrat gefundene Zahlen 1\n1 2 15 16\n"},
        {"a version before the first", "magisches-quadrat gefundene Gruppen 0\n1 2 15 16\n"},
        {"a version with a leading zero", "magisches-quadrat gefundene Gruppen 01\n"},
        {"a version that is no number", "magisches-quadrat gefundene Gruppen 2a\n"},
        {"a newer version cut off", "magisches-quadrat gefundene Gruppen 2\n1 2 15 16"},
        {"a carriage return inside a line", Header + "1 2\r15 16\n"},
        {"carriage returns without newlines", "magisches-quadrat gefundene Gruppen 1\r1 2 15 16\r"},
        {"cut off in the first line", "magisches-quadrat gefund"},
        {"cut off in a group", Header + "1 2 15"},
        {"last line without its newline", Header + "1 2 15 16"},
        {"not 34", Header + "1 2 3 4\n"},
        {"a number twice", Header + "1 1 16 16\n"},
        {"three numbers", Header + "1 2 31\n"},
        {"five numbers", Header + "1 2 15 16 0\n"},
        {"zero", Header + "0 3 15 16\n"},
        {"above 16", Header + "17 1 2 14\n"},
        {"letters", Header + "a b c d\n"},
        {"a sign", Header + "+1 2 15 16\n"},
        {"two spaces", Header + "1  2 15 16\n"},
        {"a trailing space", Header + "1 2 15 16 \n"},
        {"an empty line", Header + "\n1 2 15 16\n"},
        {"a zero byte", Header + QByteArray("1 2 15 16\0\n", 11)},
        {"far too large", tooLarge},
    };
    for (const Case& c : cases) {
        // A directory for each case, so that files set aside by earlier cases cannot influence the
        // name chosen or the result.
        QTemporaryDir caseDir;
        const QString casePath = caseDir.filePath(QStringLiteral("gefundene-gruppen.txt"));
        put(casePath, c.text);
        const ProgressFile::Loaded loaded = ProgressFile(casePath).load();
        // One bad line discards the whole file: valid groups beside it, as in "an empty line", do
        // not count either.
        EXPECT_TRUE(loaded.found.none()) << c.what;
        EXPECT_TRUE(loaded.setAsidePath.startsWith(casePath + ".beschaedigt-"))
            << c.what << ": " << loaded.setAsidePath.toStdString();
        EXPECT_EQ(contents(loaded.setAsidePath), c.text) << c.what;
        EXPECT_FALSE(QFileInfo::exists(casePath)) << c.what;
    }
}

TEST_F(Progress, ASecondDamagedFileNeverReplacesTheFirst) {
    // Three in quick succession, so that names which differ only by a coarse time would collide.
    // The texts differ to show which file ended up where.
    const QByteArray damaged[] = {"first damage\n", "second damage\n", "third damage\n"};
    QStringList setAside;
    for (const QByteArray& text : damaged) {
        put(path, text);
        setAside << ProgressFile(path).load().setAsidePath;
    }
    ASSERT_EQ(setAside.size(), 3);
    for (int i = 0; i < setAside.size(); ++i)
        EXPECT_EQ(contents(setAside[i]), damaged[i]) << setAside[i].toStdString();
    // Comes after the comparison by index, as it shortens the list. Three names left means that no
    // two were equal.
    setAside.removeDuplicates();
    EXPECT_EQ(setAside.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(Progress, AFileThatCannotBeOpenedIsSetAside) {
    // A directory where the file should be cannot be read, even by root.
    QDir().mkpath(path);
    const ProgressFile::Loaded loaded = ProgressFile(path).load();
    EXPECT_TRUE(loaded.found.none());
    // What was set aside is still a directory: it was moved as it is, not read and copied.
    EXPECT_TRUE(QFileInfo(loaded.setAsidePath).isDir()) << loaded.setAsidePath.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

#ifdef Q_OS_LINUX
TEST_F(Progress, AFileWithoutReadPermissionIsSetAside) {
    // Declared first and so in force for the whole test. Without it root could read the file in
    // spite of its permissions, and nothing would be set aside.
    const WithoutPermissionOverride asAnyUser;
    put(path, Header + "1 2 15 16\n");
    // Not even the owner may read now. Renaming still works, because it needs write permission on
    // the directory and not on the file. The contents are not compared afterwards, since the moved
    // file stays unreadable.
    QFile::setPermissions(path, QFileDevice::Permissions{});
    const ProgressFile::Loaded loaded = ProgressFile(path).load();
    EXPECT_TRUE(loaded.found.none());
    EXPECT_TRUE(loaded.setAsidePath.startsWith(path + ".beschaedigt-"));
    EXPECT_FALSE(QFileInfo::exists(path));
}
#endif

TEST_F(Progress, AddingToADamagedFileSetsItAsideAndStartsAfresh) {
    put(path, "damaged\n");
    // A single add() does both steps, and its result carries the path set aside, so a caller that
    // never loads still learns of the damage.
    const ProgressFile::Added added = ProgressFile(path).add(5);
    EXPECT_TRUE(added.isNew);
    EXPECT_EQ(added.found, foundOf({5}));
    EXPECT_EQ(contents(added.setAsidePath), "damaged\n");
    EXPECT_EQ(ProgressFile(path).load().found, foundOf({5}));
}

TEST_F(Progress, TwoWindowsOnOneFileLoseNoGroup) {
    // Two objects that know nothing of each other. Each add() has to start from the file as it is
    // now, not from what its object saw last: first has only added 1 when it adds 3, yet gets 1, 2
    // and 3 back.
    ProgressFile first(path);
    ProgressFile second(path);
    EXPECT_EQ(first.add(1).found, foundOf({1}));
    EXPECT_EQ(second.add(2).found, foundOf({1, 2}));
    const ProgressFile::Added third = first.add(3);
    EXPECT_EQ(third.found, foundOf({1, 2, 3}));
    // A group the other window found counts as found before.
    EXPECT_FALSE(first.add(2).isNew);
}

TEST_F(Progress, TwoThreadsAddingAtOnceLoseNoGroup) {
    // An exception that leaves a thread's function ends the program, so each thread stores its own
    // here. Each writes only its own element, and they are read after both joins, so no mutex is
    // needed.
    std::exception_ptr failures[2];
    // Parity 0 adds 0, 2, up to 84 and parity 1 adds 1, 3, up to 85. The threads share no group,
    // so a lost update shows up as a gap in the final set.
    const auto addEvery = [&](int parity) {
        try {
            // Not windows: each waits for the other as long as that one takes.
            ProgressFile progress(path, {}, 30s);
            for (int group = parity; group < GroupCount; group += 2)
                progress.add(group);
        } catch (...) {
            failures[parity] = std::current_exception();
        }
    };
    std::thread even(addEvery, 0);
    std::thread odd(addEvery, 1);
    even.join();
    odd.join();
    for (const std::exception_ptr& failure : failures)
        EXPECT_FALSE(failure);
    EXPECT_TRUE(ProgressFile(path).load().found.all());
}

TEST_F(Progress, TwoProcessesAddingAtOnceLoseNoGroup) {
    // Both are started before either is waited for, or they would run one after the other. Their
    // ranges, 0 to 42 and 43 to 85, together cover every group. Forwarded channels put a writer's
    // error message into the test's output.
    QProcess lower, upper;
    lower.setProcessChannelMode(QProcess::ForwardedChannels);
    upper.setProcessChannelMode(QProcess::ForwardedChannels);
    lower.start(QStringLiteral(MQ_PROGRESS_WRITER),
                {path, QStringLiteral("0"), QStringLiteral("42")});
    upper.start(QStringLiteral(MQ_PROGRESS_WRITER),
                {path, QStringLiteral("43"), QStringLiteral("85")});
    for (QProcess* writer : {&lower, &upper}) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        // Checked besides the exit code, which says nothing useful after a crash.
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0);
    }
    EXPECT_TRUE(ProgressFile(path).load().found.all());
}

TEST_F(Progress, ALockLeftByAnEndedProgramIsTakenOver) {
    // Also creates the directory, which QLockFile does not do for its lock file; the writer would
    // otherwise fail to lock and return 1.
    ProgressFile(path).add(0);
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedChannels);
    writer.start(QStringLiteral(MQ_PROGRESS_WRITER), {path, QStringLiteral("--die-locked")});
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(writer.exitCode(), 0);
    // Proves that the writer really left its lock behind. Without the file the add() below would
    // succeed trivially.
    ASSERT_TRUE(QFileInfo::exists(path + ".lock"));

    // Far shorter than the age at which a lock counts as stale: the ended owner is what counts.
    ProgressFile progress(path, {}, 500ms);
    EXPECT_EQ(progress.add(1).found, foundOf({0, 1}));
}

TEST_F(Progress, ALockHeldByAnotherWindowIsReportedAndChangesNothing) {
    ProgressFile(path).add(0);
    // A separate lock object on the same file stands in for the other window; it works within one
    // process, too. The add() above has made the directory it needs.
    QLockFile other(path + ".lock");
    ASSERT_TRUE(other.lock());
    ProgressFile progress(path, {}, 100ms);

    // Both changing operations must fail alike, with the busy error, once the 100 ms are over.
    for (const auto& [what, action] : std::vector<std::pair<const char*, Action>>{
             {"add", [&] { progress.add(1); }}, {"clear", [&] { progress.clear(); }}}) {
        const Failure failure = failureOf(action);
        EXPECT_EQ(failure.sentence, texts::finding::ProgressLocked) << what;
        EXPECT_TRUE(failure.busy) << what;
        EXPECT_TRUE(failure.detail.contains(QDir::toNativeSeparators(path + ".lock")))
            << failure.detail.toStdString();
    }
    EXPECT_EQ(contents(path), Header + "1 2 15 16\n");
    // Reading needs no lock: the file is only ever replaced whole.
    EXPECT_EQ(progress.load().found, foundOf({0}));
}

#ifdef Q_OS_LINUX
TEST_F(Progress, AFailedWriteKeepsTheOldFile) {
    ProgressFile progress(path);
    // Enough groups to give the old file some length, so that a partial write would be visible.
    for (int group = 0; group < 20; ++group)
        progress.add(group);
    const QByteArray before = contents(path);

    // A file size limit makes every write past the old file's length fail, as a full disk
    // would, and holds for root too. Writes then fail with EFBIG instead of a signal.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Has to come before the lower limit: by default this signal ends the process at the first
    // write past it.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // The old contents would just fit, and one more group's line does not. Only the soft limit is
    // lowered, as a process may raise that again up to the unchanged hard limit without
    // privileges.
    limited.rlim_cur = static_cast<rlim_t>(before.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const Failure failure = failureOf([&] { progress.add(GroupCount - 1); });
    // Both settings hold for the whole process, so they are restored before the checks, whose own
    // output may go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_EQ(failure.sentence, texts::finding::ProgressNotSaved);
    EXPECT_TRUE(failure.detail.contains(QDir::toNativeSeparators(path)))
        << failure.detail.toStdString();
    EXPECT_EQ(contents(path), before);
    // Neither a half-written copy nor the lock is left behind, so the next try works.
    EXPECT_EQ(others(), QStringList{});
    // The same object is used again, and the group counts as new: the failed attempt left no trace
    // in it either.
    EXPECT_TRUE(progress.add(GroupCount - 1).isNew);
}
#endif

TEST_F(Progress, ADirectoryThatCannotBeMadeIsReported) {
    // An ordinary file takes the directory's place, so creating the directory fails for root as
    // well.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    put(blocker, "a file where the directory should be\n");
    ProgressFile progress(blocker + QStringLiteral("/gefundene-gruppen.txt"));
    const Failure failure = failureOf([&] { progress.add(0); });
    EXPECT_EQ(failure.sentence, texts::finding::ProgressNotSaved);
    EXPECT_TRUE(failure.detail.contains(QDir::toNativeSeparators(blocker)))
        << failure.detail.toStdString();
    // For a load the unreachable file is the same as a missing one: no groups and no exception.
    // Only the change reports a failure.
    EXPECT_TRUE(progress.load().found.none());
    EXPECT_EQ(contents(blocker), "a file where the directory should be\n");
}

#ifdef Q_OS_LINUX
TEST_F(Progress, AReadOnlyDirectoryKeepsTheOldFile) {
    const WithoutPermissionOverride asAnyUser;
    ProgressFile progress(path);
    progress.add(0);
    const QString directory = QFileInfo(path).absolutePath();
    // Without write permission no lock, copy or removal is possible in the directory. The execute
    // bit stays, since opening the file by its path needs it and the load below must still work.
    QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(failureOf([&] { progress.add(1); }).sentence, texts::finding::ProgressNotSaved);
    EXPECT_EQ(failureOf([&] { progress.clear(); }).sentence, texts::finding::ProgressNotCleared);
    EXPECT_EQ(progress.load().found, foundOf({0}));
    // Write permission must come back before the fixture is destroyed, or the temporary directory
    // could not be removed.
    QFile::setPermissions(directory,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(contents(path), Header + "1 2 15 16\n");
}
#endif

// A file that a newer version wrote: the groups this version understands count, and neither
// reading, adding nor clearing changes the file.
TEST_F(Progress, ANewerVersionsFileIsReadAndNeverChanged) {
    struct Case {
        const char* what;
        QByteArray text;
        FoundGroups found;
    };
    // Unlike in a file of this version, a line that is no group is skipped here instead of
    // spoiling the file. "1 2 15 16 rot" is such a line and does not count as the group it begins
    // with. Version 12 shows that the whole number is read, not one digit.
    const std::vector<Case> cases = {
        {"the next version", "magisches-quadrat gefundene Gruppen 2\n1 2 15 16\n",
         foundOf({indexOf({1, 2, 15, 16})})},
        {"lines of its own between the groups",
         "magisches-quadrat gefundene Gruppen 2\nzuletzt 2031-05-01\n7 8 9 10\n1 2 15 16 rot\n"
         "\n16 13 4 1\n",
         foundOf({indexOf({7, 8, 9, 10}), indexOf({1, 4, 13, 16})})},
        {"a far later version from Windows",
         "magisches-quadrat gefundene Gruppen 12\r\n7 8 9 10\r\n",
         foundOf({indexOf({7, 8, 9, 10})})},
        {"no group this version knows", "magisches-quadrat gefundene Gruppen 3\n1 2 3 4 5 6\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseDir;
        const QString casePath = caseDir.filePath(QStringLiteral("gefundene-gruppen.txt"));
        put(casePath, c.text);
        ProgressFile progress(casePath);

        const ProgressFile::Loaded loaded = progress.load();
        EXPECT_EQ(loaded.found, c.found);
        EXPECT_TRUE(loaded.newer);
        EXPECT_TRUE(loaded.setAsidePath.isEmpty());

        // In none of the cases, so isNew must be true each time.
        const int fresh = indexOf({2, 3, 13, 16});
        const ProgressFile::Added added = progress.add(fresh);
        EXPECT_TRUE(added.newer);
        EXPECT_TRUE(added.isNew);
        // The result includes the new group although it is not written. A caller that wants to
        // keep it has to hold on to this set itself.
        EXPECT_EQ(added.found, c.found | foundOf({fresh}));

        const Failure cleared = failureOf([&] { progress.clear(); });
        EXPECT_EQ(cleared.sentence, texts::finding::ProgressNotCleared);
        EXPECT_TRUE(cleared.detail.contains(QDir::toNativeSeparators(casePath)))
            << cleared.detail.toStdString();

        EXPECT_EQ(contents(casePath), c.text);
        // A lock, a copy or a file set aside would show up as a second name.
        EXPECT_EQ(QDir(caseDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("gefundene-gruppen.txt")});
    }
}

// Earlier versions kept the file in the configuration directory: a load or a change moves its
// groups here, together with any found here already, and only then removes it.
class OldPlace : public Progress {
protected:
    // Under the same temporary directory as path, so it is removed along with it, but in another
    // subdirectory, which lets the tests look at each place separately.
    QString oldPath =
        dir.filePath(QStringLiteral("config/magisches-quadrat/gefundene-gruppen.txt"));

    QStringList oldDirectory() const {
        return QDir(QFileInfo(oldPath).absolutePath())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(OldPlace, ItsGroupsAreMovedHereOnceAndMergedWithThese) {
    const int a = indexOf({1, 2, 15, 16});
    const int b = indexOf({1, 4, 13, 16});
    const int c = indexOf({7, 8, 9, 10});
    struct Case {
        const char* what;
        // No value means that there is no file here. An empty array would instead create an empty
        // file, which counts as damaged.
        std::optional<QByteArray> here;
        QByteArray old;
        std::function<FoundGroups(ProgressFile&)> act;
        FoundGroups found;
    };
    const auto load = [](ProgressFile& progress) { return progress.load().found; };
    const auto addC = [c](ProgressFile& progress) { return progress.add(c).found; };
    const std::vector<Case> cases = {
        {"only the old file, loaded", std::nullopt, Header + "1 2 15 16\n", load, foundOf({a})},
        {"both, loaded", Header + "1 4 13 16\n", Header + "1 2 15 16\n", load, foundOf({a, b})},
        {"the same group in both", Header + "1 2 15 16\n", Header + "1 2 15 16\n", load,
         foundOf({a})},
        {"an old file from Windows", std::nullopt,
         "magisches-quadrat gefundene Gruppen 1\r\n1 2 15 16\r\n", load, foundOf({a})},
        {"only the old file, a group added", std::nullopt, Header + "1 2 15 16\n", addC,
         foundOf({a, c})},
        {"both, a group added", Header + "1 4 13 16\n", Header + "1 2 15 16\n", addC,
         foundOf({a, b, c})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Removes what the case before moved here; its groups would otherwise be merged into this
        // case's result.
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        if (k.here)
            put(path, *k.here);
        put(oldPath, k.old);
        ProgressFile progress(path, oldPath);
        EXPECT_EQ(k.act(progress), k.found);

        // Opened without the old path, so the groups can only come from the new place.
        EXPECT_EQ(ProgressFile(path).load().found, k.found) << "here alone holds every group";
        EXPECT_FALSE(QFileInfo::exists(oldPath));
        EXPECT_EQ(oldDirectory(), QStringList{});
        EXPECT_EQ(others(), QStringList{});
        // Once moved, nothing is moved again.
        EXPECT_EQ(ProgressFile(path, oldPath).load().found, k.found);
    }
}

TEST_F(OldPlace, ADamagedOldFileIsSetAsideWhereItIs) {
    put(path, Header + "1 2 15 16\n");
    put(oldPath, "damaged\n");
    const ProgressFile::Loaded loaded = ProgressFile(path, oldPath).load();
    EXPECT_EQ(loaded.found, foundOf({indexOf({1, 2, 15, 16})}));
    // The path reported lies beside the old file, so a load can name a damaged file in either
    // place. The valid file here keeps its groups and its contents.
    EXPECT_TRUE(loaded.setAsidePath.startsWith(oldPath + ".beschaedigt-"))
        << loaded.setAsidePath.toStdString();
    EXPECT_EQ(contents(loaded.setAsidePath), "damaged\n");
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_EQ(contents(path), Header + "1 2 15 16\n");
}

// Where a newer version's file is in either place, neither is changed: the newer version may
// not have taken the old file's groups yet.
TEST_F(OldPlace, NothingMovesBesideANewerVersionsFile) {
    const QByteArray newer = "magisches-quadrat gefundene Gruppen 2\n1 4 13 16\n";
    const QByteArray current = Header + "1 2 15 16\n";
    // The same two files in both arrangements. The groups of both are reported together each time,
    // even though they are not merged on disk.
    for (const auto& [what, here, old] :
         std::vector<std::tuple<const char*, QByteArray, QByteArray>>{
             {"newer here", newer, current}, {"newer in the old place", current, newer}}) {
        SCOPED_TRACE(what);
        put(path, here);
        put(oldPath, old);
        ProgressFile progress(path, oldPath);
        const ProgressFile::Loaded loaded = progress.load();
        EXPECT_TRUE(loaded.newer);
        EXPECT_EQ(loaded.found, foundOf({indexOf({1, 2, 15, 16}), indexOf({1, 4, 13, 16})}));
        EXPECT_TRUE(progress.add(indexOf({7, 8, 9, 10})).newer);
        EXPECT_EQ(contents(path), here);
        EXPECT_EQ(contents(oldPath), old);
    }
}

TEST_F(OldPlace, WhereNothingCanBeWrittenHereTheOldFileStays) {
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    put(blocker, "a file where the directory should be\n");
    put(oldPath, Header + "1 2 15 16\n");
    // The new place cannot be written, so the old file is the only copy of its groups. Removing it
    // before the write had succeeded would lose them.
    ProgressFile progress(blocker + QStringLiteral("/gefundene-gruppen.txt"), oldPath);

    const ProgressFile::Loaded loaded = progress.load();
    EXPECT_EQ(loaded.found, foundOf({indexOf({1, 2, 15, 16})}));
    // Waiting stands for a lock that is busy, not for a write that failed.
    EXPECT_FALSE(loaded.waiting);
    EXPECT_EQ(failureOf([&] { progress.add(0); }).sentence, texts::finding::ProgressNotSaved);
    EXPECT_EQ(contents(oldPath), Header + "1 2 15 16\n");
}

TEST_F(OldPlace, ClearForgetsBothPlaces) {
    put(path, Header + "1 4 13 16\n");
    put(oldPath, Header + "1 2 15 16\n");
    // Were only the new place cleared, the next load would move the old file's groups back in.
    ProgressFile(path, oldPath).clear();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_TRUE(ProgressFile(path, oldPath).load().found.none());
}

// While another window holds the lock, a load reads both places without it and leaves the
// move for later; nothing is changed meanwhile.
TEST_F(OldPlace, ABusyLockPutsTheMoveOff) {
    put(path, Header + "1 4 13 16\n");
    put(oldPath, Header + "1 2 15 16\n");
    const FoundGroups both = foundOf({indexOf({1, 2, 15, 16}), indexOf({1, 4, 13, 16})});
    // With no time to wait, the load gives up on the lock at once and the test does not stall.
    ProgressFile progress(path, oldPath, 0ms);
    {
        // Released by its destructor at the end of the block, so the load after it finds the lock
        // free and completes the move.
        QLockFile other(path + ".lock");
        ASSERT_TRUE(other.lock());
        const ProgressFile::Loaded loaded = progress.load();
        EXPECT_TRUE(loaded.waiting);
        EXPECT_EQ(loaded.found, both);
        EXPECT_EQ(contents(oldPath), Header + "1 2 15 16\n");
        EXPECT_EQ(contents(path), Header + "1 4 13 16\n");
    }
    const ProgressFile::Loaded later = progress.load();
    EXPECT_FALSE(later.waiting);
    EXPECT_EQ(later.found, both);
    EXPECT_FALSE(QFileInfo::exists(oldPath));
}

// A window's keeper: while another window holds the lock, what the learner finds counts at
// once, and is written from the event loop once the lock is free.
class Keeper : public OldPlace {
protected:
    // The lock as another window holds it, until released.
    std::optional<QLockFile> other{std::in_place, path + ".lock"};

    // A test calls this when the lock should become busy. The directory has to be made first, as
    // QLockFile only creates the file itself.
    void holdLock() {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(other->lock());
    }

    // Built with the fixture, before a test has put its files in place, so each test calls load()
    // itself afterwards. Being declared after the lock, it is also destroyed before it.
    ProgressKeeper keeper{ProgressFile(path, oldPath), nullptr};
};

TEST_F(Keeper, GroupsFoundWhileTheLockIsBusyAreWrittenOnceItIsFree) {
    put(oldPath, Header + "1 2 15 16\n");
    holdLock();
    // The old file's groups are known at once, but its move needs the lock, so the keeper is
    // already waiting before a group is recorded.
    EXPECT_EQ(keeper.load(), foundOf({indexOf({1, 2, 15, 16})}));
    EXPECT_TRUE(keeper.isWaiting());

    const int b = indexOf({1, 4, 13, 16});
    const int c = indexOf({7, 8, 9, 10});
    keeper.record(b);
    keeper.record(c);
    EXPECT_EQ(keeper.found(), foundOf({indexOf({1, 2, 15, 16}), b, c}));
    EXPECT_FALSE(QFileInfo::exists(path));
    // The window holding the lock adds a group of its own before it lets go.
    const int d = indexOf({2, 3, 13, 16});
    // Written directly, without ProgressFile, which would itself have to wait for the lock held
    // here.
    put(path, Header + "2 3 13 16\n");
    // Created after the two record() calls, so it counts only what the delayed write brings: one
    // signal, for the other window's group.
    QSignalSpy grown(&keeper, &ProgressKeeper::foundChanged);
    other->unlock();

    // Keeps the event loop running while it waits, which the keeper needs for its next try; a
    // plain sleep would block it. It returns as soon as the condition holds, at the latest after
    // 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !keeper.isWaiting(); }, 10000));
    const FoundGroups all = foundOf({indexOf({1, 2, 15, 16}), b, c, d});
    EXPECT_EQ(keeper.found(), all);
    EXPECT_EQ(grown.count(), 1);
    EXPECT_EQ(ProgressFile(path).load().found, all);
    EXPECT_FALSE(QFileInfo::exists(oldPath));
}

TEST_F(Keeper, AClearWhileTheLockIsBusyHappensBeforeTheGroupsFoundAfterIt) {
    put(path, Header + "1 2 15 16\n");
    // Loaded while the lock is still free, so nothing is waiting before the clear.
    keeper.load();
    holdLock();
    // Succeeds although the file cannot be removed yet: the clear is remembered and the set in
    // memory is empty at once.
    EXPECT_TRUE(keeper.clear());
    EXPECT_TRUE(keeper.found().none());
    const int b = indexOf({1, 4, 13, 16});
    keeper.record(b);
    EXPECT_EQ(contents(path), Header + "1 2 15 16\n");
    other->unlock();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !keeper.isWaiting(); }, 10000));
    // Shows the order of the delayed work. Writing the group first and clearing then would leave
    // no file, and forgetting the clear would leave two lines.
    EXPECT_EQ(contents(path), Header + "1 4 13 16\n");
    EXPECT_EQ(keeper.found(), foundOf({b}));
}

// Groups still waiting when the window closes are written on the way out.
TEST_F(Keeper, WaitingGroupsAreWrittenWhenTheWindowCloses) {
    holdLock();
    {
        // A keeper of its own, because the fixture's lives until after the test body and could not
        // be seen closing.
        ProgressKeeper closing(ProgressFile(path), nullptr);
        closing.load();
        closing.record(3);
        EXPECT_TRUE(closing.isWaiting());
        // No event loop runs between this and the end of the block, so only the keeper's
        // destructor can write group 3.
        other->unlock();
    }
    EXPECT_EQ(ProgressFile(path).load().found, foundOf({3}));
}

TEST_F(Keeper, ANewerVersionIsToldOnceAndItsFileKept) {
    const QByteArray newer = "magisches-quadrat gefundene Gruppen 2\n1 2 15 16\n";
    put(path, newer);
    // Connected before the load, so that a signal sent during it is counted as well.
    QSignalSpy told(&keeper, &ProgressKeeper::newerVersion);
    keeper.load();
    keeper.record(indexOf({1, 4, 13, 16}));
    keeper.record(indexOf({7, 8, 9, 10}));
    EXPECT_EQ(told.count(), 1);
    // One group from the file and two recorded, which exist only in memory.
    EXPECT_EQ(keeper.found().count(), 3u);
    // Nothing is left to write: a newer version's file is not something to try again later, as a
    // busy lock is.
    EXPECT_FALSE(keeper.isWaiting());
    EXPECT_EQ(contents(path), newer);
}

// A file that cannot be saved is said once, and every group found still counts.
TEST_F(Keeper, FailuresAreSaidWithoutLosingTheGroups) {
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    put(blocker, "a file where the directory should be\n");
    ProgressKeeper blocked(ProgressFile(blocker + QStringLiteral("/gefundene-gruppen.txt")),
                           nullptr);
    // Holds copies of the sentences, which stay valid after the error passed to the handler is
    // gone.
    std::vector<std::string> said;
    QObject::connect(&blocked, &ProgressKeeper::failed,
                     [&](const EProgressError& error) { said.emplace_back(error.what()); });
    blocked.load();
    // Three groups, none of which can be saved, must lead to a single message.
    for (int group : {0, 1, 2})
        blocked.record(group);
    EXPECT_EQ(said, std::vector<std::string>{texts::finding::ProgressNotSaved});
    EXPECT_EQ(blocked.found(), foundOf({0, 1, 2}));
    // A failed write does not leave the keeper waiting; that state is kept for a busy lock.
    EXPECT_FALSE(blocked.isWaiting());
}
