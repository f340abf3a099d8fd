// A lock that no running reader holds never keeps the reader out; a live one does.
#include "startup/folderlock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using nurivox::FolderLock;

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

struct LockCase {
    const char* name;
    std::function<void(const QString& lock)> leave; // what a crash or a copy left
    const char* note; // part of the line that says it was taken over
};

TEST(FolderLock, ALockNoRunningReaderHoldsIsTakenOverAndSaidOnce)
{
    const LockCase cases[] = {
        {"empty", [](const QString& lock) { write(lock, ""); }, "could not be read and no reader held it"},
        {"garbage", [](const QString& lock) { write(lock, "\xff\xfe garbage\n\n\n\n"); }, "could not be read and no reader held it"},
        {"another host", [](const QString& lock) { write(lock, "4242\nnurivox\nsomewhere-else\n"); },
            "of process 4242 on host somewhere-else was left by a reader that no longer runs"},
        {"ended process of this host",
            [](const QString& lock) { write(lock, "2147483646\nnurivox\n" + QSysInfo::machineHostName().toUtf8() + "\n"); },
            "was left by a reader that no longer runs"},
        {"folder", [](const QString& lock) { ASSERT_TRUE(QDir().mkpath(lock + QStringLiteral("/inside"))); },
            "was a folder; it was moved to"},
        {"link", [](const QString& lock) { ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/elsewhere"), lock)); }, "was a link"},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Nurivox.lock"));
        c.leave(path);
        FolderLock lock(folder.path());
        EXPECT_EQ(lock.Take(), FolderLock::Outcome::TakenOver);
        EXPECT_TRUE(lock.note().contains(QLatin1String(c.note))) << lock.note().toStdString();
        EXPECT_TRUE(lock.note().contains(path)) << "it names the lock";
        // Now it is this reader's: the next one is kept out, and says nothing was taken over.
        FolderLock second(folder.path());
        EXPECT_EQ(second.Take(), FolderLock::Outcome::Held);
    }
}

TEST(FolderLock, ALiveReaderWinsAndAFreshFolderIsTakenQuietly)
{
    QTemporaryDir folder;
    FolderLock first(folder.path());
    EXPECT_EQ(first.Take(), FolderLock::Outcome::Taken);
    EXPECT_TRUE(first.note().isEmpty());

    // Another reader's lock, held by the lock file's own means, as the window holds it.
    QTemporaryDir other;
    QLockFile live(other.filePath(QStringLiteral("Nurivox.lock")));
    ASSERT_TRUE(live.tryLock(0));
    // Made to look like a copied folder's: only the system's lock tells it is live.
    write(other.filePath(QStringLiteral("Nurivox.lock")), "4242\nnurivox\nsomewhere-else\n");
    FolderLock second(other.path());
    EXPECT_EQ(second.Take(), FolderLock::Outcome::Held);
    EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("Nurivox.lock")))) << "the live lock stays";
}

} // namespace
